// SPDX-License-Identifier: MIT
// Fails on purpose, in the ways the crash reporter must report; the mode is
// the first argument (crash_test.sh runs each one). Each faulting function
// has a name of its own, so that a test can find it in the report's trace.
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include <windows.h>

#include "shell/win32/crash/crash_reporter.h"
#include "shell/win32/crash/program_body.h"

// The faults below are wanted.
#pragma GCC diagnostic ignored "-Wterminate"
#pragma GCC diagnostic ignored "-Winfinite-recursion"

namespace {

// Volatile, so that the compiler cannot see the fault coming and drop it.
volatile int* volatile nowhere = nullptr;
volatile int zero = 0;

__attribute__((noinline)) int ProbeReadThroughNull() { return *nowhere; }

__attribute__((noinline)) void ProbeWriteThroughNull() { *nowhere = 42; }

__attribute__((noinline)) int ProbeDivideByZero() { return 1000 / zero; }

__attribute__((noinline)) void ProbeIllegalInstruction() { __builtin_trap(); }

// Frames of a page, probed by ___chkstk_ms: under Wine 8 only an overflow
// found by that probe, a page below the stack pointer, leaves the system
// room to call the filter (with smaller frames the process ends at once).
__attribute__((noinline)) int ProbeRecurseForever(int depth) {
  volatile char block[4096];
  block[0] = static_cast<char>(depth);
  return ProbeRecurseForever(depth + 1) + block[0];
}

__attribute__((noinline)) void ProbeThrowThroughNoexcept() noexcept {
  throw std::runtime_error("probe: thrown through a noexcept function");
}

LONG WINAPI ProbeOwnFilter(EXCEPTION_POINTERS*) { return EXCEPTION_CONTINUE_SEARCH; }
void ProbeOwnTerminate() { std::_Exit(7); }

// The reporter, made and removed, leaves the filter and the terminate
// handler that were there before it.
int CheckRestore() {
  SetUnhandledExceptionFilter(ProbeOwnFilter);
  std::set_terminate(ProbeOwnTerminate);
  { plinvor::CrashReporter reporter(PLINVOR_VERSION); }
  const bool filterBack = SetUnhandledExceptionFilter(nullptr) == ProbeOwnFilter;
  const bool terminateBack = std::get_terminate() == ProbeOwnTerminate;
  std::printf("filter %s, terminate handler %s\n", filterBack ? "restored" : "NOT restored",
              terminateBack ? "restored" : "NOT restored");
  return filterBack && terminateBack ? 0 : 2;
}

int Run(const std::string& mode) {
  if (mode == "access-violation") return ProbeReadThroughNull();
  if (mode == "write-violation") {
    ProbeWriteThroughNull();
    return 0;
  }
  if (mode == "divide-by-zero") return ProbeDivideByZero();
  if (mode == "illegal-instruction") {
    ProbeIllegalInstruction();
    return 0;
  }
  if (mode == "stack-overflow") return ProbeRecurseForever(0);
  if (mode == "throw-from-body") throw std::runtime_error("probe: thrown from the body");
  if (mode == "throw-int-from-body") throw 42;
  if (mode == "terminate") {
    ProbeThrowThroughNoexcept();
    return 0;
  }
  if (mode == "report-current") {
    try {
      throw std::invalid_argument("probe: reported and caught");
    } catch (...) {
      const std::wstring path = plinvor::CrashReporter::ReportCurrentException(L"the probe (it goes on)");
      std::printf("returned: %ls\n", path.c_str());
    }
    return 0;
  }
  std::fprintf(stderr, "crash_probe_win32: unknown mode %s\n", mode.c_str());
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: crash_probe_win32 MODE\n");
    return 3;
  }
  const std::string mode = argv[1];
  if (mode == "restore") return CheckRestore();
  plinvor::CrashReporter reporter(PLINVOR_VERSION);
  if (mode == "report-without-exception") {
    std::printf("returned: %ls\n", plinvor::CrashReporter::ReportCurrentException(L"nowhere").c_str());
    return 0;
  }
  return plinvor::RunProgramBody([&] { return Run(mode); });
}
