// SPDX-License-Identifier: MIT
#include "shell/qt/crash/signal_safe_io.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plinvor {

long long NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // For example, tv_sec 5 and tv_nsec 250000000 give 5250.
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::time_t TimeNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return ts.tv_sec;
}

// H. Hinnant's days-to-civil algorithm.
UtcTime ToUtc(std::time_t t) {
  long long days = t / 86400;
  long long secs = t % 86400;
  // Division truncates toward zero, so for t = -1 days is 0 and secs is -1; this makes them 86399
  // and -1, which is 1969-12-31 23:59:59.
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const auto doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  UtcTime u{};
  u.day = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so mp 10 and 11 are January and February, which belong to the
  // following year (hence the +1 below).
  u.month = mp < 10 ? mp + 3 : mp - 9;
  u.year = static_cast<long long>(yoe) + era * 400 + (u.month <= 2 ? 1 : 0);
  u.hour = static_cast<unsigned>(secs / 3600);
  u.minute = static_cast<unsigned>(secs / 60 % 60);
  u.second = static_cast<unsigned>(secs % 60);
  return u;
}

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure, so the loop cannot spin forever.
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteBefore(int fd, std::string_view text, long long deadline) {
  constexpr std::size_t kPiece = 512;  // at most PIPE_BUF: never half-taken
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const long long wait = deadline - NowMs();
    // The deadline is checked before every poll, so all pieces of the text share one time budget.
    if (wait <= 0) return false;
    pollfd pfd{fd, POLLOUT, 0};
    const int ready = poll(&pfd, 1, static_cast<int>(wait));
    if (ready < 0 && errno == EINTR) continue;
    // An error or hang-up on the descriptor means no reader is left, so nothing more is tried.
    if (ready <= 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
    const ssize_t n = write(fd, p, left < kPiece ? left : kPiece);
    // EAGAIN on a non-blocking descriptor whose room was taken since the poll goes back to poll.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::size_t ReadBefore(int fd, char* buf, std::size_t size, long long deadline, bool& timedOut) {
  std::size_t len = 0;
  timedOut = false;
  for (;;) {
    const long long wait = deadline - NowMs();
    if (wait <= 0) {
      timedOut = true;
      break;
    }
    pollfd pfd{fd, POLLIN, 0};
    const int ready = poll(&pfd, 1, static_cast<int>(wait));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      timedOut = ready == 0;
      break;
    }
    // When the buffer is full, the loop stops without reading, and timedOut stays false.
    if (len == size) break;
    const ssize_t n = read(fd, buf + len, size - len);
    if (n < 0 && errno == EINTR) continue;
    // A read of 0 is end of file: the writing side has closed.
    if (n <= 0) break;
    len += static_cast<std::size_t>(n);
  }
  return len;
}

void CopyText(char* to, std::size_t size, std::string_view from) {
  // size must be at least 1; with size 4 and "hello", "hel" and a NUL are stored.
  const std::size_t n = from.size() < size ? from.size() : size - 1;
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

void MakeFolder(const char* folder) {
  char path[kPathMax];
  CopyText(path, sizeof path, folder);
  // The walk starts past the leading slash and makes each parent in turn; mkdir failures, such as
  // a folder that already exists, are ignored.
  for (char* p = path + 1; *p; ++p) {
    if (*p != '/') continue;
    *p = '\0';
    mkdir(path, 0700);
    *p = '/';
  }
  mkdir(path, 0700);
}

// O_EXCL makes the open fail when the path already exists.
int CreateNewFile(const char* path) { return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }

}  // namespace plinvor
