// SPDX-License-Identifier: MIT
// What can be said of the C++ exception being handled: its type, demangled,
// and its message (what() of a std::exception). For use inside a catch
// block or a terminate handler.
#pragma once

#include <string>
#include <string_view>

namespace plinvor {

struct ExceptionInfo {
  std::wstring type;  // e.g. "std::runtime_error"; "" when no exception is being handled
  std::wstring message;  // what() as UTF-8, else the ANSI code page; "Unknown exception" for other types
};

ExceptionInfo CurrentException();

// `text` read as UTF-8 or, where it is not valid UTF-8, in the ANSI code
// page (what() carries no encoding of its own).
std::wstring WideFromNarrow(std::string_view text);

}  // namespace plinvor
