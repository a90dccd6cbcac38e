// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/layered.h"

namespace plinvor {

SetLayeredWindowAttributesFn SetLayeredWindowAttributesEntry() {
  // Set up once, on the first call, as a function-local static. GetModuleHandleA only finds a
  // User32.dll already loaded, and either failure keeps the pointer null for good.
  static const auto entry = [] {
    const HMODULE user32 = GetModuleHandleA("User32.dll");
    return user32 ? reinterpret_cast<SetLayeredWindowAttributesFn>(
                        reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")))
                  : nullptr;
  }();
  return entry;
}

}  // namespace plinvor
