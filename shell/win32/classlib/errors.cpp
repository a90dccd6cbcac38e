// SPDX-License-Identifier: MIT
#include <windows.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "shell/win32/classlib/exceptions.h"

namespace plinvor {

// When the failed call left no error code, a runtime_error naming `what` is thrown instead of a
// system_error carrying code zero.
void ThrowLastError(const char* what) {
  const DWORD code = GetLastError();
  if (code == ERROR_SUCCESS) throw std::runtime_error(std::string(what) + " failed");
  throw std::system_error(static_cast<int>(code), std::system_category(), what);
}

}  // namespace plinvor
