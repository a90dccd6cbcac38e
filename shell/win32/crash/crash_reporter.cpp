// SPDX-License-Identifier: MIT
#include "shell/win32/crash/crash_reporter.h"

#include <atomic>
#include <exception>
#include <stdexcept>

#include <windows.h>

#include "shell/win32/crash/crash_box.h"
#include "shell/win32/crash/exception_info.h"
#include "shell/win32/crash/exception_names.h"
#include "shell/win32/crash/report_texts.h"
#include "shell/win32/crash/stack_trace.h"
#include "shell/win32/crash/user_language.h"

namespace plinvor {
namespace {

// Room that a stack overflow leaves for the filter, where the system
// honours it (Wine 8 leaves under 2 KB whatever is asked).
constexpr ULONG kStackGuarantee = 16 * 1024;
constexpr SIZE_T kReportThreadStack = 1024 * 1024;

struct Fault {
  EXCEPTION_POINTERS* pointers = nullptr;
  HANDLE thread = nullptr;  // the faulting thread, waiting for this report
};

struct Installed {
  std::wstring version;
  LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
  std::terminate_handler previousTerminate = nullptr;
  // The thread that reports a fault, made in advance: a thread that has
  // overflowed its stack can only wake it, not start one.
  HANDLE standby = nullptr;
  HANDLE faultReady = nullptr;  // set when `fault` is filled in, or to stop
  Fault fault;
  std::atomic<bool> stopping{false};
};

Installed* installed = nullptr;
std::atomic<bool> ending{false};  // a report that ends the process is under way
thread_local int reporting = 0;  // this thread is making a report

// Marks the calling thread as making a report for its lifetime.
class Reporting {
 public:
  Reporting() { ++reporting; }
  ~Reporting() { --reporting; }
  Reporting(const Reporting&) = delete;
  Reporting& operator=(const Reporting&) = delete;
};

[[noreturn]] void EndProcess() {
  // Not ExitProcess: the crashed state must not run DLL detach code or
  // static destructors, which may wait for a lock the crashed thread holds.
  TerminateProcess(GetCurrentProcess(), 1);
  for (;;) Sleep(INFINITE);  // TerminateProcess does not return for the own process
}

SavedReport Save(std::wstring_view where, std::wstring_view exception, std::wstring_view message,
                 std::wstring_view trace) {
  ReportFields fields;
  GetSystemTime(&fields.utc);
  fields.processId = GetCurrentProcessId();
  fields.version = installed->version;
  fields.where = where;
  fields.exception = exception;
  fields.message = message;
  fields.trace = trace;
  const Language language = UserLanguage();
  // The folder is looked up now, not at start-up: the start pays for no
  // report that may never be written.
  SavedReport saved = SaveReport(ReportFolder(), fields.utc, ComposeReport(fields, language));
  AnnounceReport(saved, language);
  return saved;
}

DWORD WINAPI ReportFault(void* parameter) {
  Reporting mark;
  const Fault& fault = *static_cast<Fault*>(parameter);
  const EXCEPTION_RECORD& record = *fault.pointers->ExceptionRecord;
  const Language language = UserLanguage();
  const std::wstring trace = FormatTrace(WalkStack(fault.thread, *fault.pointers->ContextRecord), language);
  const std::wstring code = DescribeExceptionCode(record.ExceptionCode, language);
  const SavedReport saved = Save(Text(ReportText::kFromStructuredException, language), code,
                                 DescribeExceptionRecord(record, language), trace);
  ShowCrashBox(code, saved);
  return 0;
}

DWORD WINAPI StandBy(void*) {
  WaitForSingleObject(installed->faultReady, INFINITE);
  if (!installed->stopping) ReportFault(&installed->fault);
  return 0;
}

// As little as it can on the faulting thread, whose stack may be spent: the
// report is made on the standby thread, while this one stays still for its
// stack to be walked.
LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* pointers) {
  if (reporting) EndProcess();  // the reporter itself failed
  if (ending.exchange(true)) {
    // Another thread's report is under way and will end the process.
    for (;;) Sleep(INFINITE);
  }
  Fault& fault = installed->fault;
  fault.pointers = pointers;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &fault.thread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  if (installed->standby && SetEvent(installed->faultReady)) {
    WaitForSingleObject(installed->standby, INFINITE);
  } else {
    ReportFault(&fault);  // no thread to be had: try on this stack
  }
  EndProcess();
}

[[noreturn]] void OnTerminate() {
  if (reporting || ending.exchange(true)) EndProcess();
  {
    Reporting mark;
    const Language language = UserLanguage();
    ExceptionInfo info = CurrentException();
    if (info.type.empty()) {
      info.type = Text(ReportText::kNoException, language);
      info.message = Text(ReportText::kTerminateWithoutException, language);
    }
    const std::wstring trace = FormatTrace(WalkCurrentStack(1), language);
    const SavedReport saved =
        Save(Text(ReportText::kFromTerminate, language), info.type, info.message, trace);
    ShowCrashBox(info.type + L": " + info.message, saved);
  }
  EndProcess();
}

}  // namespace

CrashReporter::CrashReporter(std::string_view programVersion) {
  if (installed) throw std::logic_error("CrashReporter: installed twice");
  auto* state = new Installed;
  state->version = WideFromNarrow(programVersion);
  ULONG guarantee = kStackGuarantee;
  SetThreadStackGuarantee(&guarantee);
  installed = state;
  state->faultReady = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (state->faultReady) {
    state->standby = CreateThread(nullptr, kReportThreadStack, StandBy, nullptr,
                                  STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  }
  state->previousFilter = SetUnhandledExceptionFilter(OnUnhandledException);
  state->previousTerminate = std::set_terminate(OnTerminate);
}

CrashReporter::~CrashReporter() {
  std::set_terminate(installed->previousTerminate);
  SetUnhandledExceptionFilter(installed->previousFilter);
  if (installed->standby) {
    installed->stopping = true;
    SetEvent(installed->faultReady);
    WaitForSingleObject(installed->standby, INFINITE);
    CloseHandle(installed->standby);
  }
  if (installed->faultReady) CloseHandle(installed->faultReady);
  delete installed;
  installed = nullptr;
}

namespace {

// `skip` frames of the reporter's own are left out of the trace, besides
// this one. Never inlined, and never called as a tail call (the empty asm
// after each call), so that the count holds.
__attribute__((noinline)) SavedReport ReportCurrent(std::wstring_view where, std::size_t skip) {
  if (!installed) return {};
  Reporting mark;
  const Language language = UserLanguage();
  ExceptionInfo info = CurrentException();
  if (info.type.empty()) info.type = Text(ReportText::kNoException, language);
  const std::wstring trace = FormatTrace(WalkCurrentStack(skip + 1), language);
  return Save(where, info.type, info.message, trace);
}

}  // namespace

__attribute__((noinline)) SavedReport ReportCurrentExceptionTo(std::wstring_view where) {
  SavedReport saved = ReportCurrent(where, 1);
  asm volatile("" ::: "memory");
  return saved;
}

__attribute__((noinline)) std::wstring CrashReporter::ReportCurrentException(std::wstring_view where) {
  SavedReport saved = ReportCurrent(where, 1);
  asm volatile("" ::: "memory");
  return saved.written ? std::move(saved.path) : std::wstring();
}

}  // namespace plinvor
