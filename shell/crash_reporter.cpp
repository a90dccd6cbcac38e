#include "shell/crash_reporter.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <backward.hpp>

#include "shell/crash_report.h"
#include "shell/exception_info.h"
#include "shell/signal_safe_io.h"

namespace plinvor {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kSignalCount = std::size(kFatalSignals);
constexpr std::size_t kMaxFrames = 64;
constexpr std::size_t kAltStackSize = 256 * 1024;
// How long the symboliser may take to name a fatal signal's frames.
constexpr int kSymboliserBudgetMs = 10000;
constexpr std::size_t kSymbolsMax = 64 * 1024;

// Everything the handlers need, made when the reporter is installed.
struct Installed {
  ReportSettings settings;
  struct sigaction previous[kSignalCount] = {};
  std::terminate_handler previousTerminate = nullptr;
  stack_t previousAltStack{};
  std::unique_ptr<char[]> altStack;
  // Room for the frames is reserved at installation: loading a trace in the
  // signal handler allocates nothing.
  backward::StackTrace signalTrace;
  // eu-addr2line's absolute path, "" when it is not installed.
  char symboliser[kPathMax] = {};
  char symbols[kSymbolsMax] = {};  // its answer, read in the signal handler
};

Installed* installed = nullptr;
std::atomic_flag ending = ATOMIC_FLAG_INIT;  // a fatal report is under way

std::string FolderFromEnvironment() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/plinvor";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/plinvor";
  return {};
}

// eu-addr2line on PATH (/usr/bin:/bin when PATH is not set), or "".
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

std::string ExceptionTrace() {
  backward::StackTrace trace;
  trace.load_here(kMaxFrames);
  trace.skip_n_firsts(2);  // this function and the reporter's entry
  backward::Printer printer;
  printer.snippet = false;
  printer.color_mode = backward::ColorMode::never;
  printer.address = true;
  printer.object = true;
  std::ostringstream text;
  printer.print(trace, text);
  return text.str();
}

std::string_view SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (invalid memory reference)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic exception)";
    case SIGABRT: return "SIGABRT (abort)";
    default: return "fatal signal";
  }
}

// The executable mappings of /proc/self/maps: with them, the raw addresses
// of a signal's stack trace resolve offline (addr2line -e <file> <offset>).
void WriteExecutableMappings(CrashReport& out) {
  const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (maps < 0) return;
  out << "Executable mappings (a frame's file offset is address - start + offset; "
         "addr2line -f -C -e <file> <file offset> names it):\n";
  char chunk[4096];
  char line[1024];
  std::size_t len = 0;
  ssize_t n;
  while ((n = read(maps, chunk, sizeof chunk)) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (len < sizeof line - 1) line[len++] = chunk[i];
      if (chunk[i] != '\n') continue;
      if (line[len - 1] != '\n') line[len++] = '\n';
      // "start-end perms offset dev inode path": perms is "r-xp" and the like.
      const char* perms = static_cast<const char*>(std::memchr(line, ' ', len));
      if (perms && perms + 4 < line + len && perms[3] == 'x') out << std::string_view(line, len);
      len = 0;
    }
  }
  close(maps);
}

void WriteSignalTrace(CrashReport& out, siginfo_t* info, void* context) {
  backward::StackTrace& trace = installed->signalTrace;
#ifdef REG_RIP
  auto* uc = static_cast<ucontext_t*>(context);
  trace.load_from(reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]), kMaxFrames, context,
                  info->si_addr);
#else
  trace.load_here(kMaxFrames, context, info->si_addr);
#endif
  out << "Stack trace (most recent call first; raw addresses):\n";
  for (std::size_t i = 0; i < trace.size(); ++i) {
    FixedText<64> frame;
    frame << "#";
    frame.Number(i) << " 0x";
    frame.Number(reinterpret_cast<std::uintptr_t>(trace[i].addr), 16, 16) << "\n";
    out << frame.view();
  }
}

// The symboliser's answer for the frames of `trace`, read into
// installed->symbols within kSymboliserBudgetMs; its length, or -1 with
// `why` saying what went wrong. Runs in the signal handler: the child is made
// with _Fork (no fork handlers run) and does nothing but exec.
long RunSymboliser(const backward::StackTrace& trace, const char*& why) {
  if (installed->symboliser[0] == '\0') {
    why = "eu-addr2line (elfutils) is not installed";
    return -1;
  }
  // "--pid=N -f -C -i --pretty-print -a ADDR...": the symboliser reads the
  // dying process's mappings itself. A return address is looked up one byte
  // back, inside the call that it returns from.
  static char args[kMaxFrames + 1][24];
  static char* argv[kMaxFrames + 8];
  std::size_t argc = 0;
  argv[argc++] = installed->symboliser;
  FixedText<24> pid;
  pid << "--pid=";
  pid.Number(static_cast<unsigned long long>(getpid()));
  CopyText(args[0], sizeof args[0], pid.view());
  argv[argc++] = args[0];
  static char f[] = "-f", c[] = "-C", i[] = "-i", pretty[] = "--pretty-print", a[] = "-a";
  for (char* option : {f, c, i, pretty, a}) argv[argc++] = option;
  for (std::size_t k = 0; k < trace.size() && k < kMaxFrames; ++k) {
    FixedText<24> addr;
    addr << "0x";
    addr.Number(reinterpret_cast<std::uintptr_t>(trace[k].addr) - (k > 0 ? 1 : 0), 16);
    CopyText(args[k + 1], sizeof args[k + 1], addr.view());
    argv[argc++] = args[k + 1];
  }
  argv[argc] = nullptr;
  // No environment: nothing (debuginfod among others) reaches the network.
  static char* envp[] = {nullptr};

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    why = "no pipe to the symboliser";
    return -1;
  }
  const pid_t child = _Fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(fds[1], STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execve(argv[0], argv, envp);
    _exit(127);
  }
  close(fds[1]);
  if (child < 0) {
    close(fds[0]);
    why = "the symboliser could not be started";
    return -1;
  }
  bool timedOut = false;
  const std::size_t len = ReadBefore(fds[0], installed->symbols, sizeof installed->symbols,
                                     NowMs() + kSymboliserBudgetMs, timedOut);
  close(fds[0]);
  if (timedOut) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (timedOut) {
    why = "the symboliser took too long (over 10 s)";
    return -1;
  }
  if (len == 0) {
    why = "the symboliser gave no answer";
    return -1;
  }
  return static_cast<long>(len);
}

// Each frame's function, file and line, after the raw part: the
// symboliser's lines, "0x...: function at file:line", numbered as the raw
// frames, with the calls inlined there indented beneath.
void WriteSymbolisedTrace(CrashReport& out) {
  const char* why = "";
  const long len = RunSymboliser(installed->signalTrace, why);
  if (len < 0) {
    out << "Functions and lines: missing (" << why << ")\n";
    return;
  }
  out << "Functions and lines (eu-addr2line):\n";
  std::string_view rest(installed->symbols, static_cast<std::size_t>(len));
  std::size_t frame = 0;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
    rest.remove_prefix(line.size());
    FixedText<32> number;
    if (line.substr(0, 2) == "0x") {
      number << "#";
      number.Number(frame++) << " ";
    } else {
      number << "   ";
    }
    out << number.view() << line;
    if (line.back() != '\n') out << "\n";
  }
}

// "the program received a fatal signal", and where it came from.
FixedText<128> SignalMessage(int sig, const siginfo_t& info) {
  FixedText<128> message;
  message << "the program received a fatal signal";
  if (info.si_code <= 0) {
    // kill, raise, abort, sigqueue: sent, not a fault; si_addr means nothing.
    message << " sent by process ";
    message.Number(static_cast<unsigned long long>(info.si_pid));
  } else if (sig != SIGABRT) {
    message << " at address 0x";
    message.Number(reinterpret_cast<std::uintptr_t>(info.si_addr), 16);
  }
  return message;
}

void OnFatalSignal(int sig, siginfo_t* info, void* context) {
  if (!ending.test_and_set() && installed) {
    CrashReport report(installed->settings, "a fatal signal (the program ends)", SignalName(sig),
                       SignalMessage(sig, *info).view());
    WriteSignalTrace(report, info, context);
    WriteExecutableMappings(report);
    WriteSymbolisedTrace(report);
    report.Close();
  }
  // SA_RESETHAND has put back the default action and SA_NODEFER lets the
  // signal through at once: the process ends as the signal says.
  raise(sig);
  _exit(128 + sig);
}

[[noreturn]] void OnTerminate() {
  if (!ending.test_and_set()) {
    if (std::current_exception()) {
      CrashReporter::ReportCurrentException("std::terminate (the program ends)");
    } else {
      CrashReport report(installed->settings, "std::terminate (the program ends)", "none",
                         "terminate called without an active exception");
      report << ExceptionTrace();
      report.Close();
    }
  }
  std::abort();  // reported already: the SIGABRT handler stays quiet
}

}  // namespace

CrashReporter::CrashReporter(std::string_view programVersion) {
  if (installed) throw std::logic_error("CrashReporter: installed twice");
  auto state = std::make_unique<Installed>();
  CopyText(state->settings.version, sizeof state->settings.version, programVersion);
  const std::string folder = FolderFromEnvironment();
  if (folder.size() < sizeof state->settings.folder) {
    CopyText(state->settings.folder, sizeof state->settings.folder, folder);
  }
  // Reserves the frames and has the unwinder load what it loads lazily.
  state->signalTrace.load_here(kMaxFrames + 8);
  CopyText(state->symboliser, sizeof state->symboliser, FindSymboliser());

  state->altStack = std::make_unique<char[]>(kAltStackSize);
  stack_t stack{};
  stack.ss_sp = state->altStack.get();
  stack.ss_size = kAltStackSize;
  // A stack overflow is reported from a stack of its own.
  sigaltstack(&stack, &state->previousAltStack);

  installed = state.release();
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER | SA_RESETHAND;
  sigfillset(&action.sa_mask);
  for (int sig : kFatalSignals) sigdelset(&action.sa_mask, sig);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    sigaction(kFatalSignals[i], &action, &installed->previous[i]);
  }
  installed->previousTerminate = std::set_terminate(OnTerminate);
}

CrashReporter::~CrashReporter() {
  std::set_terminate(installed->previousTerminate);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    sigaction(kFatalSignals[i], &installed->previous[i], nullptr);
  }
  if (installed->previousAltStack.ss_sp == nullptr) installed->previousAltStack.ss_flags = SS_DISABLE;
  sigaltstack(&installed->previousAltStack, nullptr);
  delete installed;
  installed = nullptr;
}

bool CrashReporter::Active() { return installed != nullptr; }

std::string CrashReporter::ReportFolder() { return installed ? installed->settings.folder : ""; }

std::string CrashReporter::ReportCurrentException(std::string_view where) {
  if (!installed) return {};
  const ExceptionInfo info = CurrentException();
  CrashReport report(installed->settings, where, info.type, info.message);
  report << ExceptionTrace();
  return report.Close() ? std::string(report.path()) : std::string();
}

}  // namespace plinvor
