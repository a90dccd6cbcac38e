// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/hint.h"

#include <stdexcept>
#include <utility>

#include "shell/win32/classlib/application.h"

namespace plinvor {

THint::THint(HWND owner, const RECT& area, std::wstring text)
    : owner_(owner), area_(area), text_(std::move(text)) {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)), nullptr);
  if (!tooltip_) ThrowLastError("tooltip");
  TOOLINFOW tool = Tool();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(TApplication::HintPause, 0));
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(TApplication::HintHidePause, 0));
}

THint::~THint() {
  if (tooltip_) DestroyWindow(tooltip_);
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
  TOOLINFOW tool = Tool();
  SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace plinvor
