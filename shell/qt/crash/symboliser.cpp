// SPDX-License-Identifier: MIT
#include "shell/qt/crash/symboliser.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/qt/crash/report_texts.h"
#include "shell/qt/crash/signal_safe_io.h"

namespace plinvor {
namespace {

// How long the symboliser may take to name the frames.
constexpr int kSymboliserBudgetMs = 10000;

// "--pid=N -f -C -i --pretty-print -a ADDR...": the symboliser reads the
// process's mappings itself. A return address is looked up one byte back,
// inside the call that it returns from.
char** Arguments(const char* symboliser, const std::uintptr_t* frames, std::size_t count) {
  static char args[kSymboliserMaxFrames + 1][24];
  static char* argv[kSymboliserMaxFrames + 8];
  std::size_t argc = 0;
  argv[argc++] = const_cast<char*>(symboliser);  // execve does not write its arguments
  FixedText<24> pid;
  pid << "--pid=";
  pid.Number(static_cast<unsigned long long>(getpid()));
  CopyText(args[0], sizeof args[0], pid.view());
  argv[argc++] = args[0];
  static char f[] = "-f", c[] = "-C", i[] = "-i", pretty[] = "--pretty-print", a[] = "-a";
  for (char* option : {f, c, i, pretty, a}) argv[argc++] = option;
  for (std::size_t k = 0; k < count && k < kSymboliserMaxFrames; ++k) {
    FixedText<24> addr;
    addr << "0x";
    addr.Number(frames[k] - (k > 0 ? 1 : 0), 16);
    CopyText(args[k + 1], sizeof args[k + 1], addr.view());
    argv[argc++] = args[k + 1];
  }
  argv[argc] = nullptr;
  return argv;
}

// Starts `argv` in a child with its standard output on `out` and /dev/null
// for the rest; the child's id, or -1.
pid_t Start(char** argv, int out) {
  static char* envp[] = {nullptr};
  const pid_t child = _Fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execve(argv[0], argv, envp);
    _exit(127);
  }
  return child;
}

}  // namespace

std::string FindSymboliser() {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    if (dir.empty() || dir[0] != '/') continue;
    const std::string path = std::string(dir) + "/eu-addr2line";
    if (path.size() < kPathMax && access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

long Symbolise(const char* symboliser, const std::uintptr_t* frames, std::size_t count, char* out,
               std::size_t size, const char*& why) {
  if (symboliser[0] == '\0') {
    why = Text(ReportText::kNoSymboliser).data();
    return -1;
  }
  char** argv = Arguments(symboliser, frames, count);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    why = Text(ReportText::kNoPipe).data();
    return -1;
  }
  const pid_t child = Start(argv, fds[1]);
  close(fds[1]);
  if (child < 0) {
    close(fds[0]);
    why = Text(ReportText::kSymboliserNotStarted).data();
    return -1;
  }
  bool timedOut = false;
  const std::size_t len = ReadBefore(fds[0], out, size, NowMs() + kSymboliserBudgetMs, timedOut);
  close(fds[0]);
  if (timedOut) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (timedOut) {
    why = Text(ReportText::kSymboliserTooLong).data();
    return -1;
  }
  if (len == 0) {
    why = Text(ReportText::kSymboliserNoAnswer).data();
    return -1;
  }
  return static_cast<long>(len);
}

}  // namespace plinvor
