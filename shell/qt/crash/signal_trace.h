// SPDX-License-Identifier: MIT
// The stack trace in a fatal signal's report, made in the signal handler with
// async-signal-safe calls only: the raw return addresses, the executable
// mappings that resolve them offline, then each frame's function, file and
// line from the symboliser (symboliser.h).
#pragma once

#include <csignal>
#include <cstddef>

#include <backward.hpp>

#include "shell/qt/crash/crash_report.h"
#include "shell/qt/crash/signal_safe_io.h"

namespace plinvor {

class SignalTrace {
 public:
  // Reserves room for the frames, has the unwinder load what it loads
  // lazily and finds the symboliser: made when the reporter is installed,
  // so that Write allocates nothing.
  SignalTrace();

  // Loads the trace of the thread that `info` and `context` interrupted and
  // writes it to `report`.
  void Write(CrashReport& report, const siginfo_t& info, void* context);

 private:
  static constexpr std::size_t kSymbolsMax = 64 * 1024;

  void Load(const siginfo_t& info, void* context);
  void WriteRawFrames(CrashReport& report) const;
  void WriteSymbolisedFrames(CrashReport& report);

  backward::StackTrace trace_;
  // eu-addr2line's absolute path, "" when it is not installed.
  char symboliser_[kPathMax] = {};
  char symbols_[kSymbolsMax] = {};  // its answer, read in the signal handler
};

}  // namespace plinvor
