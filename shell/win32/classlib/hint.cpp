// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/hint.h"

#include <stdexcept>
#include <utility>

#include <windowsx.h>

#include "shell/win32/classlib/application.h"
#include "shell/win32/classlib/exceptions.h"

namespace plinvor {

namespace {

// The hint waiting for the pointer, as a property of its owner window.
constexpr wchar_t kWaitingHint[] = L"PlinvorWaitingHint";

}  // namespace

THint::THint(HWND owner, const RECT& area, std::wstring text)
    : owner_(owner), area_(area), text_(std::move(text)) {
  // The owner's mouse moves are watched through its window procedure slot
  // rather than comctl32's SetWindowSubclass: comctl32 is loaded only when
  // the tooltip is made.
  if (!SetPropW(owner_, kWaitingHint, this)) ThrowLastError("tooltip's owner");
  ownerProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OwnerProc)));
  if (!ownerProc_) {
    RemovePropW(owner_, kWaitingHint);
    ThrowLastError("tooltip's owner");
  }
}

THint::~THint() {
  if (tooltip_) {
    DestroyWindow(tooltip_);
  } else {
    StopWaiting(owner_);
  }
}

void THint::StopWaiting(HWND owner) {
  if (!ownerProc_) return;
  SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ownerProc_));
  RemovePropW(owner, kWaitingHint);
  ownerProc_ = nullptr;
}

LRESULT CALLBACK THint::OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* hint = static_cast<THint*>(GetPropW(hwnd, kWaitingHint));
  const WNDPROC ownerProc = hint->ownerProc_;
  if (message == WM_MOUSEMOVE) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (PtInRect(&hint->area_, at)) {
      // The tooltip watches the owner itself from now on.
      hint->StopWaiting(hwnd);
      MSG move{hwnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
      const DWORD screen = GetMessagePos();
      move.pt = {GET_X_LPARAM(screen), GET_Y_LPARAM(screen)};
      GuardHandler([&] { hint->Create(move); });
    }
  } else if (message == WM_NCDESTROY) {
    hint->StopWaiting(hwnd);
  }
  return CallWindowProcW(ownerProc, hwnd, message, wParam, lParam);
}

void THint::Create(const MSG& message) {
  // comctl32 by its name, not its path, so that the manifest's activation
  // context gives the version 6 that draws the tooltip as the system's own;
  // then only from the system folder. The first Edit control has loaded it
  // already, where the system's Edit class is comctl32's.
  const HMODULE comctl32 = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const auto initialise = comctl32
                              ? reinterpret_cast<decltype(&InitCommonControlsEx)>(
                                    reinterpret_cast<void*>(GetProcAddress(comctl32, "InitCommonControlsEx")))
                              : nullptr;
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  if (!initialise || !initialise(&controls)) ThrowLastError("tooltip (comctl32)");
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
