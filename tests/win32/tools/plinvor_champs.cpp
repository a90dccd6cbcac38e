// SPDX-License-Identifier: MIT
// plinvor_champs: reads Plinvor's window from outside, as an assistive tool
// does, for the end-to-end tests under Wine. It sends the window messages
// only (no key, no click, no focus change), so reading changes nothing that
// the program's key handling could see.
//
//   plinvor_champs [--wait-ms N] [--rect | --focus | --class NAME]
//
// Finds the top-level window of class "TForm1" (waiting up to N ms for it
// to exist and be visible; none by default), then prints as UTF-8, one item
// a line:
//   (no option)    the texts of the amount fields by Tag (edcfp, edff,
//                  edeuro), each on a line of its own, each found by its
//                  control identifier in the form description;
//   --rect         "X Y W H CW CH DPI": the window's rectangle on the screen,
//                  its client size and its DPI (0 where GetDpiForWindow is
//                  missing), all in device pixels;
//   --focus        the name of the control that has the keyboard focus in
//                  the form's thread (edcfp, edff, edeuro), "other" for any
//                  other window, "none" when the thread has no focus;
//   --class NAME   the text of each visible window of class NAME that
//                  belongs to the form's process (a tooltip, say).
// Exit code: 0 when it printed, 1 when the form (or a window of class NAME)
// is not there, 2 for a misuse or a window that did not answer in time.
// Example: after 1000 is typed into the CFP field under en_US it prints
// "1000", "54.97" and "8.38".
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "shell/win32/window/form1_description.h"

namespace {

constexpr UINT kAnswerTimeoutMs = 2000;
struct Field {
  int id;
  std::string name;
};

// The amount fields of the form description, by Tag.
std::vector<Field> Fields() {
  std::vector<Field> fields(3);
  for (const auto& c : plinvor::form1::kComponents) {
    if (std::wstring(c.klass) != L"TEdit") continue;
    fields.at(static_cast<std::size_t>(c.tag)) = {c.controlId,
                                                  std::string(c.name, c.name + std::wcslen(c.name))};
  }
  return fields;
}

void PrintUtf8(const std::wstring& text) {
  std::string bytes;
  if (!text.empty()) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                   nullptr, nullptr);
    bytes.resize(size);
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
  }
  bytes += '\n';
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// The text of a window of another process. A hung window must not hang the
// tests: each message has a time limit, and missing it is an error.
bool ReadText(HWND window, std::wstring& text) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &length)) {
    return false;
  }
  std::vector<wchar_t> buffer(length + 1);
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                           SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &copied)) {
    return false;
  }
  text.assign(buffer.data(), copied < buffer.size() ? copied : buffer.size() - 1);
  return true;
}

HWND FindForm(DWORD wait_ms) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND form = FindWindowW(L"TForm1", nullptr);
    if (form && IsWindowVisible(form)) return form;
    if (GetTickCount() - start >= wait_ms) return nullptr;
    Sleep(20);
  }
}

int PrintFields(HWND form) {
  for (const auto& [id, name] : Fields()) {
    HWND field = GetDlgItem(form, id);
    std::wstring text;
    if (!field) {
      std::fprintf(stderr, "plinvor_champs: the form has no control %d\n", id);
      return 1;
    }
    if (!ReadText(field, text)) {
      std::fprintf(stderr, "plinvor_champs: control %d did not answer\n", id);
      return 2;
    }
    PrintUtf8(text);
  }
  return 0;
}

int PrintRect(HWND form) {
  RECT window{}, client{};
  GetWindowRect(form, &window);
  GetClientRect(form, &client);
  UINT dpi = 0;
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  auto get_dpi = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (get_dpi) dpi = get_dpi(form);
  std::printf("%ld %ld %ld %ld %ld %ld %u\n", window.left, window.top, window.right - window.left,
              window.bottom - window.top, client.right, client.bottom, dpi);
  return 0;
}

int PrintFocus(HWND form) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) || !info.hwndFocus) {
    std::puts("none");
    return 0;
  }
  for (const auto& [id, name] : Fields()) {
    if (info.hwndFocus == GetDlgItem(form, id)) {
      std::puts(name.c_str());
      return 0;
    }
  }
  std::puts("other");
  return 0;
}

struct ClassSearch {
  const wchar_t* name;
  DWORD process;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOfClass(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ClassSearch*>(param);
  wchar_t name[256];
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->process && IsWindowVisible(window) && GetClassNameW(window, name, 256) &&
      std::wcscmp(name, search->name) == 0) {
    search->found.push_back(window);
  }
  return TRUE;
}

int PrintClass(HWND form, const wchar_t* class_name) {
  ClassSearch search{class_name, 0, {}};
  GetWindowThreadProcessId(form, &search.process);
  EnumWindows(CollectOfClass, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.found) {
    std::wstring text;
    if (!ReadText(window, text)) return 2;
    PrintUtf8(text);
  }
  return search.found.empty() ? 1 : 0;
}

int Usage() {
  std::fputs("usage: plinvor_champs [--wait-ms N] [--rect | --focus | --class NAME]\n", stderr);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Lines end in "\n" alone, as the shell scripts that read them expect.
  _setmode(_fileno(stdout), _O_BINARY);
  // Device pixels, not the coordinates that Windows would scale for a
  // program unaware of the DPI.
  using SetContextFn = BOOL(WINAPI*)(HANDLE);
  auto set_context = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
  if (!set_context || !set_context(reinterpret_cast<HANDLE>(-4))) SetProcessDPIAware();

  DWORD wait_ms = 0;
  enum class Mode { kFields, kRect, kFocus, kClass } mode = Mode::kFields;
  const wchar_t* class_name = nullptr;
  for (int i = 1; i < argc; ++i) {
    std::wstring arg = argv[i];
    if (arg == L"--wait-ms" && i + 1 < argc) {
      wchar_t* end = nullptr;
      unsigned long value = std::wcstoul(argv[++i], &end, 10);
      if (*end != L'\0' || value > 600000) return Usage();
      wait_ms = value;
    } else if (arg == L"--rect") {
      mode = Mode::kRect;
    } else if (arg == L"--focus") {
      mode = Mode::kFocus;
    } else if (arg == L"--class" && i + 1 < argc) {
      mode = Mode::kClass;
      class_name = argv[++i];
    } else {
      return Usage();
    }
  }
  HWND form = FindForm(wait_ms);
  if (!form) {
    std::fputs("plinvor_champs: no visible window of class TForm1\n", stderr);
    return 1;
  }
  int code = 0;
  switch (mode) {
    case Mode::kFields: code = PrintFields(form); break;
    case Mode::kRect: code = PrintRect(form); break;
    case Mode::kFocus: code = PrintFocus(form); break;
    case Mode::kClass: code = PrintClass(form, class_name); break;
  }
  std::fflush(stdout);
  return code;
}
