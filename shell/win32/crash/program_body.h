// SPDX-License-Identifier: MIT
// How an exception that leaves the program body ends the process.
#pragma once

#include <functional>

namespace plinvor {

// Runs `body` and gives its result. An exception that leaves it is reported
// (CrashReporter::ReportCurrentException), the crash message box tells the
// user where the report is, and the body ends with exit code 1.
int RunProgramBody(const std::function<int()>& body);

}  // namespace plinvor
