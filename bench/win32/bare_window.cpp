// SPDX-License-Identifier: MIT
// The baselines that startup_bench measures Plinvor against.
// bare_window: the least a skinned Win32 window can be. A WS_POPUP window of
// Plinvor's size and place, layered with Plinvor's see-through colour key
// (all three from the form description), that paints one fill and a see-through corner, and
// ends on WM_CLOSE.
// three_fields_window (built with PLINVOR_THREE_FIELDS): the least that
// Plinvor's window can be, the floor of its start-up. The same window with
// Plinvor's three Edit controls at their places, in their font, the first
// with the focus, and Plinvor's manifest.
#include <windows.h>

#include <string_view>

#include "shell/win32/window/form1_description.h"

namespace {

namespace form1 = plinvor::form1;
constexpr int kX = form1::kLeft, kY = form1::kTop, kWidth = form1::kClientWidth,
              kHeight = form1::kClientHeight;
constexpr COLORREF kKey = RGB(form1::kTransparentColorValue.red, form1::kTransparentColorValue.green,
                              form1::kTransparentColorValue.blue);
constexpr COLORREF kFill = RGB(0x30, 0x50, 0x90);

void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HBRUSH fill = CreateSolidBrush(kFill);
  HBRUSH key = CreateSolidBrush(kKey);
  RECT all = {0, 0, kWidth, kHeight};
  FillRect(dc, &all, fill);
  RECT corner = {0, 0, 40, 40};
  FillRect(dc, &corner, key);
  DeleteObject(key);
  DeleteObject(fill);
  EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = L"PlinvorBareWindow";
  if (RegisterClassW(&windowClass) == 0) return 1;
  HWND window = CreateWindowExW(WS_EX_LAYERED, windowClass.lpszClassName, L"Bare layered window", WS_POPUP,
                                kX, kY, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  SetLayeredWindowAttributes(window, kKey, 0, LWA_COLORKEY);
#ifdef PLINVOR_THREE_FIELDS
  HWND first = nullptr;
  for (const auto& c : plinvor::form1::kComponents) {
    if (c.klass != std::wstring_view(L"TEdit")) continue;
    static const HFONT font = CreateFontW(c.fontHeight, 0, 0, 0, c.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, c.fontFamily);
    HWND field =
        CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                        c.rect.x, c.rect.y, c.rect.width, c.rect.height, window, nullptr, instance, nullptr);
    if (field == nullptr) return 1;
    SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (first == nullptr) first = field;
  }
#endif
  ShowWindow(window, showCommand);
#ifdef PLINVOR_THREE_FIELDS
  SetFocus(first);
#endif
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
