// SPDX-License-Identifier: MIT
// Functions of the system DLLs that the first paint does not need (the
// stack walker's dbghelp, COM's ole32, the shell's shell32), looked up at
// their first use instead of imported: every DLL that the program imports is
// loaded before it starts, with the DLLs that it imports in turn, and under
// Wine each costs the start-up some milliseconds.
#pragma once

#include <windows.h>

namespace plinvor {

// The function `name` of the DLL `dll` of the system folder, as a pointer of
// type Fn, or null where the DLL or the function is missing. Loads the DLL
// (once: later calls find it loaded); it stays loaded. Keep the result
// rather than asking again.
// Example: SystemFunction<decltype(&SymSetOptions)>(L"dbghelp.dll", "SymSetOptions").
template <class Fn>
Fn SystemFunction(const wchar_t* dll, const char* name) {
  // From the system folder by its full path: never a DLL of the same name
  // planted beside the program or in the working folder.
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length + 1 + lstrlenW(dll) >= MAX_PATH) return nullptr;
  path[length] = L'\\';
  lstrcpyW(path + length + 1, dll);
  const HMODULE module = LoadLibraryW(path);
  if (!module) return nullptr;
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace plinvor
