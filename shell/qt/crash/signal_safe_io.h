// SPDX-License-Identifier: MIT
// Text and file helpers that a signal handler may call: nothing here
// allocates, takes a lock or goes through stdio. Text is built in fixed
// buffers, numbers and times are formatted by hand, and files are reached
// with plain system calls.
#pragma once

#include <cstddef>
#include <ctime>
#include <string_view>

namespace plinvor {

constexpr std::size_t kPathMax = 4096;

// Text in a fixed buffer, built without allocating. What does not fit is
// cut off.
template <std::size_t N>
class FixedText {
 public:
  FixedText& operator<<(std::string_view s) {
    for (char c : s) {
      if (len_ + 1 >= N) break;
      buf_[len_++] = c;
    }
    buf_[len_] = '\0';
    return *this;
  }
  FixedText& Number(unsigned long long value, unsigned base = 10, int width = 1) {
    char digits[32];
    int n = 0;
    do {
      digits[n++] = "0123456789abcdef"[value % base];
      value /= base;
    } while (value != 0 && n < 32);
    while (n < width && n < 32) digits[n++] = '0';
    while (n > 0) *this << std::string_view(&digits[--n], 1);
    return *this;
  }
  const char* c_str() const { return buf_; }
  std::string_view view() const { return {buf_, len_}; }

 private:
  char buf_[N] = {};
  std::size_t len_ = 0;
};

// A path, with room for a file name after a folder of kPathMax.
using PathText = FixedText<kPathMax + 128>;

// Milliseconds on the monotonic clock: for deadlines.
long long NowMs();

// Seconds since 1970 on the real-time clock (time() is not async-signal-safe).
std::time_t TimeNow();

struct UtcTime {
  long long year;
  unsigned month, day, hour, minute, second;
};

// The civil date and time (UTC) of a count of seconds since 1970, without
// the C library.
UtcTime ToUtc(std::time_t t);

// "2024-06-01T12:34:56Z", or "20240601T123456Z" when `compact`.
template <std::size_t N>
void AppendTime(FixedText<N>& out, std::time_t t, bool compact) {
  const UtcTime u = ToUtc(t);
  const std::string_view dash = compact ? "" : "-";
  const std::string_view colon = compact ? "" : ":";
  out.Number(static_cast<unsigned long long>(u.year), 10, 4) << dash;
  out.Number(u.month, 10, 2) << dash;
  out.Number(u.day, 10, 2) << "T";
  out.Number(u.hour, 10, 2) << colon;
  out.Number(u.minute, 10, 2) << colon;
  out.Number(u.second, 10, 2) << "Z";
}

// Writes all of `text`; false when a write falls short (full disk, file size
// limit, closed pipe...).
bool WriteAll(int fd, std::string_view text);

// Writes `text` to `fd` unless the deadline (NowMs) passes first: waits
// with poll and writes in pieces that a pipe with room takes whole, so that
// no write blocks on a pipe that nobody reads. False when it gave up.
bool WriteBefore(int fd, std::string_view text, long long deadline);

// Reads `fd` into `buf` until its end, a full buffer (the rest is cut off)
// or the deadline (NowMs); the length read. `timedOut` says whether the
// deadline ended it.
std::size_t ReadBefore(int fd, char* buf, std::size_t size, long long deadline, bool& timedOut);

// `from` into `to`, cut to fit, always with its terminating NUL.
void CopyText(char* to, std::size_t size, std::string_view from);

// mkdir -p of an absolute `folder`, private to the user.
void MakeFolder(const char* folder);

// Creates the file `path`, which must not exist yet, for writing, private to
// the user; its descriptor (closed on exec), or -1.
int CreateNewFile(const char* path);

}  // namespace plinvor
