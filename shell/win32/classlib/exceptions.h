// SPDX-License-Identifier: MIT
// What becomes of an exception that a handler of the program lets escape.
//
// Windows calls a window procedure from its own code, which a C++ exception
// must never cross (on 32-bit Windows the unwinder cannot even pass it).
// Every window procedure of the class library therefore runs its handler
// through GuardHandler, which hands an escaping exception to the application
// object's handling: a report, then the standard error message; the program
// goes on.
#pragma once

#include <stdexcept>
#include <utility>

namespace plinvor {

// An exception that ends an action in silence: nothing is reported or shown.
class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("Operation aborted") {}
};

// Throws the failure of the Windows call `what` that just failed:
// std::system_error with GetLastError's code, or, when the call left no
// code (as Wine's window calls do where no display can be reached),
// std::runtime_error saying that it failed.
[[noreturn]] void ThrowLastError(const char* what);

// The application object's handling of the exception being handled (call
// inside a catch block): EAbort is dropped; anything else is reported to
// the crash reporter and shown in the standard error message.
void HandleException() noexcept;

// Runs `handler`; false when an exception escaped it (and was handled).
template <class F>
bool GuardHandler(F&& handler) noexcept {
  try {
    std::forward<F>(handler)();
    return true;
  } catch (...) {
    HandleException();
    return false;
  }
}

}  // namespace plinvor
