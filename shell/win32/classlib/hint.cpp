// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/hint.h"

#include <stdexcept>
#include <utility>

#include <windowsx.h>

#include "shell/win32/classlib/application.h"
#include "shell/win32/classlib/exceptions.h"

namespace plinvor {

THint::THint(HWND owner, const RECT& area, std::wstring text)
    : owner_(owner), area_(area), text_(std::move(text)) {
  if (!SetWindowSubclass(owner_, &OwnerProc, reinterpret_cast<UINT_PTR>(this),
                         reinterpret_cast<DWORD_PTR>(this)))
    ThrowLastError("tooltip's owner");
}

THint::~THint() {
  if (tooltip_) {
    DestroyWindow(tooltip_);
  } else {
    RemoveWindowSubclass(owner_, &OwnerProc, reinterpret_cast<UINT_PTR>(this));
  }
}

LRESULT CALLBACK THint::OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                  DWORD_PTR self) {
  auto* hint = reinterpret_cast<THint*>(self);
  if (message == WM_MOUSEMOVE) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (PtInRect(&hint->area_, at)) {
      // The tooltip watches the owner itself from now on.
      RemoveWindowSubclass(hwnd, &OwnerProc, id);
      MSG move{hwnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
      const DWORD screen = GetMessagePos();
      move.pt = {GET_X_LPARAM(screen), GET_Y_LPARAM(screen)};
      GuardHandler([&] { hint->Create(move); });
    }
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, &OwnerProc, id);
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void THint::Create(const MSG& message) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr,
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner_, GWLP_HINSTANCE)), nullptr);
  if (!tooltip_) ThrowLastError("tooltip");
  TOOLINFOW tool = Tool();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(TApplication::HintPause, 0));
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(TApplication::HintHidePause, 0));
  MSG relayed = message;
  SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

TOOLINFOW THint::Tool() {
  TOOLINFOW tool{};
  // The size of the oldest form that every comctl32 takes.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = owner_;
  tool.uId = 1;
  tool.rect = area_;
  tool.lpszText = text_.data();
  return tool;
}

void THint::SetArea(const RECT& area) {
  area_ = area;
  if (!tooltip_) return;
  TOOLINFOW tool = Tool();
  SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace plinvor
