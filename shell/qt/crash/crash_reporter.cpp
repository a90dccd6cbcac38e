// SPDX-License-Identifier: MIT
#include "shell/qt/crash/crash_reporter.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include <backward.hpp>

#include "shell/qt/crash/crash_report.h"
#include "shell/qt/crash/exception_info.h"
#include "shell/qt/crash/report_texts.h"
#include "shell/qt/crash/signal_safe_io.h"
#include "shell/qt/crash/signal_trace.h"

namespace plinvor {
namespace {

// SIGABRT is here so that abort() is reported too, unless OnTerminate has already written the
// report.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kSignalCount = std::size(kFatalSignals);
constexpr std::size_t kMaxFrames = 64;  // of an exception's trace
// The handler cannot allocate, so the stack it runs on is made at install.
constexpr std::size_t kAltStackSize = 256 * 1024;

// Everything the handlers need, made when the reporter is installed.
struct Installed {
  ReportSettings settings;
  // previous[i] is the action kFatalSignals[i] had, restored by the destructor.
  struct sigaction previous[kSignalCount] = {};
  std::terminate_handler previousTerminate = nullptr;
  stack_t previousAltStack{};
  std::unique_ptr<char[]> altStack;
  SignalTrace signalTrace;
};

// Set by the constructor before any handler is installed and cleared by the destructor after they
// are removed.
Installed* installed = nullptr;
// Only the first fatal event writes a report; a signal raised while it is written, or
// OnTerminate's abort, goes straight on to end the process.
std::atomic_flag ending = ATOMIC_FLAG_INIT;  // a fatal report is under way

// Only absolute paths are used; otherwise the folder stays empty and reports go to standard error
// only.
std::string FolderFromEnvironment() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/plinvor";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/plinvor";
  return {};
}

// Allocates and uses streams, so it serves exceptions and terminate; fatal signals use
// SignalTrace.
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
    case SIGSEGV: return Text(ReportText::kSigsegv);
    case SIGBUS: return Text(ReportText::kSigbus);
    case SIGILL: return Text(ReportText::kSigill);
    case SIGFPE: return Text(ReportText::kSigfpe);
    case SIGABRT: return Text(ReportText::kSigabrt);
    default: return Text(ReportText::kOtherSignal);
  }
}

// "the program received a fatal signal", and where it came from.
FixedText<256> SignalMessage(int sig, const siginfo_t& info) {
  FixedText<256> message;
  message << Text(ReportText::kFatalSignal);
  if (info.si_code <= 0) {
    // kill, raise, abort, sigqueue: sent, not a fault; si_addr means nothing.
    message << Text(ReportText::kSentByProcess);
    message.Number(static_cast<unsigned long long>(info.si_pid));
  } else if (sig != SIGABRT) {
    message << Text(ReportText::kAtAddress) << "0x";
    message.Number(reinterpret_cast<std::uintptr_t>(info.si_addr), 16);
  }
  return message;
}

void OnFatalSignal(int sig, siginfo_t* info, void* context) {
  if (!ending.test_and_set() && installed) {
    CrashReport report(installed->settings, Text(ReportText::kFromFatalSignal), SignalName(sig),
                       SignalMessage(sig, *info).view());
    installed->signalTrace.Write(report, *info, context);
    report.Close();
  }
  // SA_RESETHAND has put back the default action and SA_NODEFER lets the
  // signal through at once: the process ends as the signal says.
  raise(sig);
  // Reached only if raise returns; 128 plus the signal number is the exit status a shell gives a
  // process killed by that signal.
  _exit(128 + sig);
}

[[noreturn]] void OnTerminate() {
  if (!ending.test_and_set()) {
    // An active exception is reported with its type and message; terminate without one still gets
    // a report with the trace.
    if (std::current_exception()) {
      CrashReporter::ReportCurrentException(Text(ReportText::kFromTerminate));
    } else {
      CrashReport report(installed->settings, Text(ReportText::kFromTerminate),
                         Text(ReportText::kNoException), Text(ReportText::kTerminateWithoutException));
      report << ExceptionTrace();
      report.Close();
    }
  }
  std::abort();  // reported already: the SIGABRT handler stays quiet
}

}  // namespace

CrashReporter::CrashReporter(std::string_view programVersion) {
  // The handlers share one global state, so a second reporter is refused.
  if (installed) throw std::logic_error("CrashReporter: installed twice");
  auto state = std::make_unique<Installed>();
  CopyText(state->settings.version, sizeof state->settings.version, programVersion);
  const std::string folder = FolderFromEnvironment();
  // A folder too long for the fixed buffer is left out, leaving the folder empty, rather than cut
  // short.
  if (folder.size() < sizeof state->settings.folder) {
    CopyText(state->settings.folder, sizeof state->settings.folder, folder);
  }

  state->altStack = std::make_unique<char[]>(kAltStackSize);
  stack_t stack{};
  stack.ss_sp = state->altStack.get();
  stack.ss_size = kAltStackSize;
  // A stack overflow is reported from a stack of its own.
  sigaltstack(&stack, &state->previousAltStack);

  // Published before the handlers go in, so a signal arriving at once finds the settings.
  installed = state.release();
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER | SA_RESETHAND;
  // Every other signal is blocked while a report is written; the fatal ones stay unblocked, so a
  // fault inside the handler meets the default action that SA_RESETHAND has put back and ends the
  // process.
  sigfillset(&action.sa_mask);
  for (int sig : kFatalSignals) sigdelset(&action.sa_mask, sig);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    sigaction(kFatalSignals[i], &action, &installed->previous[i]);
  }
  // Kept so the destructor can restore it.
  installed->previousTerminate = std::set_terminate(OnTerminate);
}

CrashReporter::~CrashReporter() {
  std::set_terminate(installed->previousTerminate);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    sigaction(kFatalSignals[i], &installed->previous[i], nullptr);
  }
  // A previous stack with no memory means none was set, so it is disabled rather than replaced by
  // a null one.
  if (installed->previousAltStack.ss_sp == nullptr) installed->previousAltStack.ss_flags = SS_DISABLE;
  sigaltstack(&installed->previousAltStack, nullptr);
  delete installed;
  installed = nullptr;
}

// Does not touch ending, so it can report an exception without ending the process; the path comes
// back only when the file holds the whole report, and "" when there is no reporter.
std::string CrashReporter::ReportCurrentException(std::string_view where) {
  if (!installed) return {};
  const ExceptionInfo info = CurrentException();
  CrashReport report(installed->settings, where, info.type, info.message);
  report << ExceptionTrace();
  return report.Close() ? std::string(report.path()) : std::string();
}

}  // namespace plinvor
