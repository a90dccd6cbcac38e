// SPDX-License-Identifier: MIT
// close_window TITLE [TIMEOUT_MS]
//
// Waits for a top-level window whose caption is TITLE, asks it to close
// (WM_CLOSE, as the close button or Alt+F4 would) and waits for its process
// to end, TIMEOUT_MS (default 10000) for each. Exit code: 0 when the process
// ended, 1 when no such window showed, 2 when the process outlived the
// request, 3 on a wrong command line. A test reads the program's own exit
// code from whoever started it.
#include <windows.h>

#include <cwchar>
#include <cwctype>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2 || argc > 3) {
    std::fwprintf(stderr, L"usage: close_window TITLE [TIMEOUT_MS]\n");
    return 3;
  }
  DWORD timeoutMs = 10000;
  if (argc == 3) {
    wchar_t* end = nullptr;
    unsigned long value = std::wcstoul(argv[2], &end, 10);
    if (end == argv[2] || *end != L'\0' || std::iswdigit(argv[2][0]) == 0) {
      std::fwprintf(stderr, L"close_window: not a number of milliseconds: %ls\n", argv[2]);
      return 3;
    }
    timeoutMs = static_cast<DWORD>(value);
  }

  HWND window = nullptr;
  const ULONGLONG start = GetTickCount64();
  while ((window = FindWindowW(nullptr, argv[1])) == nullptr) {
    if (GetTickCount64() - start >= timeoutMs) {
      std::fwprintf(stderr, L"close_window: no window \"%ls\" within %lu ms\n", argv[1], timeoutMs);
      return 1;
    }
    Sleep(20);
  }

  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  PostMessageW(window, WM_CLOSE, 0, 0);
  if (process == nullptr) {
    std::fwprintf(stderr, L"close_window: cannot wait for process %lu\n", processId);
    return 2;
  }
  const DWORD waited = WaitForSingleObject(process, timeoutMs);
  CloseHandle(process);
  if (waited != WAIT_OBJECT_0) {
    std::fwprintf(stderr, L"close_window: \"%ls\" still runs %lu ms after WM_CLOSE\n", argv[1], timeoutMs);
    return 2;
  }
  return 0;
}
