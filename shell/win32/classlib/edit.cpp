// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/edit.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "shell/win32/classlib/accessibility.h"
#include "shell/win32/classlib/exceptions.h"
#include "shell/win32/classlib/texte.h"

namespace plinvor {

namespace {

// What the clipboard holds as text, or nothing (no text, or the clipboard
// is busy with another program).
std::wstring ClipboardText(HWND owner) {
  if (!OpenClipboard(owner)) return {};
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Bounded by the block's size: a text without its final null is taken
      // whole, never read past.
      const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
      std::size_t n = 0;
      while (n < capacity && chars[n] != L'\0') ++n;
      text.assign(chars, n);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

TEdit::TEdit(HWND parent, int id, int tag) : tag_(tag) {
  hwnd_ = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, 0, 0, 0, 0,
                          parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  if (!hwnd_) ThrowLastError("CreateWindowEx (Edit)");
  // 0 is the control's largest limit: it would cut a paste short, where we
  // refuse it whole (MaxLength).
  SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
  // Subclassed through the window's own procedure slot rather than
  // comctl32's SetWindowSubclass: importing comctl32 would load it before
  // the program starts, where the first Edit control loads it anyway.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  controlProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldProc)));
  if (!controlProc_) ThrowLastError("SetWindowLongPtr (Edit)");
}

TEdit::~TEdit() {
  if (!hwnd_) return;
  if (named_) ClearAccessibleTexts(hwnd_);
  // The control is destroyed without this object, which is going.
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

std::wstring TEdit::Text() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)), L'\0');
  if (!text.empty()) {
    const int n = GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size() + 1));
    text.resize(static_cast<std::size_t>(n));
  }
  return text;
}

void TEdit::SetText(const std::wstring& text) {
  if (Text() == text) return;
  settingText_ = true;
  const BOOL done = SetWindowTextW(hwnd_, text.c_str());
  settingText_ = false;
  if (!done) ThrowLastError("SetWindowText");
}

void TEdit::SetCaretAtEnd() {
  const LPARAM end = GetWindowTextLengthW(hwnd_);
  SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(hwnd_, EM_SCROLLCARET, 0, 0);
}

void TEdit::SetAccessibleName(std::wstring name) { accessibleName_ = std::move(name); }

void TEdit::SetAccessibleDescription(std::wstring description) {
  accessibleDescription_ = std::move(description);
}

void TEdit::SelectAll() { SendMessageW(hwnd_, EM_SETSEL, 0, -1); }

void TEdit::SetBounds(int x, int y, int width, int height) {
  SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  placed_ = true;
}

void TEdit::SetFont(HFONT font) {
  // Before its first SetBounds the control has no size and shows nothing:
  // nothing to redraw, and its first size change lays its frame out.
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), placed_);
  SendMessageW(hwnd_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
  if (const HDC dc = GetDC(hwnd_)) {
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc, &metrics)) lineHeight_ = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
  }
  if (placed_) {
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT TEdit::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default(WM_NCCALCSIZE, wParam, lParam);
  RECT& client =
      wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
  const int room = static_cast<int>(client.bottom - client.top) - lineHeight_;
  if (lineHeight_ > 0 && room > 0) {
    client.top += room / 2;
    client.bottom = client.top + lineHeight_;
  }
  return result;
}

void TEdit::OnNcPaint() {
  const HDC dc = GetWindowDC(hwnd_);
  if (!dc) return;
  // The window DC's origin is the window's top-left corner.
  const RECT box = BoxInParent();
  FillStrips(dc, {-box.left, -box.top});
  ReleaseDC(hwnd_, dc);
}

RECT TEdit::BoxInParent() const {
  RECT box{};
  GetWindowRect(hwnd_, &box);
  MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&box), 2);
  return box;
}

RECT TEdit::LineRectInParent() const {
  RECT line{};
  GetClientRect(hwnd_, &line);
  MapWindowPoints(hwnd_, GetParent(hwnd_), reinterpret_cast<POINT*>(&line), 2);
  return line;
}

void TEdit::PaintStrips(HDC parentDc) const { FillStrips(parentDc, {0, 0}); }

void TEdit::FillStrips(HDC dc, POINT origin) const {
  RECT box = BoxInParent(), line = LineRectInParent();
  OffsetRect(&box, origin.x, origin.y);
  OffsetRect(&line, origin.x, origin.y);
  // The background the control paints its line with, as its parent gives it.
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(hwnd_), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
  if (!brush) brush = GetSysColorBrush(COLOR_WINDOW);
  const HRGN strips = CreateRectRgnIndirect(&box);
  const HRGN lineRegion = CreateRectRgnIndirect(&line);
  if (strips && lineRegion && CombineRgn(strips, strips, lineRegion, RGN_DIFF) != ERROR)
    FillRgn(dc, strips, brush);
  if (lineRegion) DeleteObject(lineRegion);
  if (strips) DeleteObject(strips);
}

UINT TEdit::ShiftState() {
  UINT shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShift;
  if (GetKeyState(VK_MENU) < 0) shift |= kAlt;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrl;
  return shift;
}

void TEdit::Changed() {
  if (settingText_) return;  // the program's own change: never reported
  if (changeReport_.Edited()) RaiseChange();
}

void TEdit::RaiseChange() {
  if (OnChange) GuardHandler([&] { OnChange(*this); });
}

bool TEdit::TooLong(std::size_t inserted) const {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::size_t length = static_cast<std::size_t>(GetWindowTextLengthW(hwnd_));
  const std::size_t selected = end > start ? end - start : 0;
  return !FitsTextBound(length, selected, inserted, static_cast<std::size_t>(maxLength_));
}

void TEdit::Refuse() const { MessageBeep(MB_OK); }

LRESULT CALLBACK TEdit::FieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* edit = reinterpret_cast<TEdit*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCDESTROY) {
    const WNDPROC control = edit->controlProc_;
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control));
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    edit->hwnd_ = nullptr;
    return CallWindowProcW(control, hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  GuardHandler([&] { result = edit->HandleMessage(message, wParam, lParam); });
  return result;
}

LRESULT TEdit::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(controlProc_, hwnd_, message, wParam, lParam);
}

LRESULT TEdit::DefaultForKey(UINT message, WPARAM wParam, LPARAM lParam) {
  const ChangeReport::KeyAction acting(changeReport_);
  return Default(message, wParam, lParam);
}

LRESULT TEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return OnKeyDownMessage(message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP: return OnKeyUpMessage(message, wParam, lParam);
    case WM_CHAR:
    case WM_SYSCHAR: return OnCharMessage(message, wParam, lParam);
    case WM_PASTE: return OnPaste();
    case WM_NCCALCSIZE: return OnNcCalcSize(wParam, lParam);
    case WM_NCPAINT:
      if (!stripsPaintedByParent_) OnNcPaint();
      return 0;
    case WM_NCHITTEST: {
      // The strips around the line are the field's: a click there goes in.
      const LRESULT hit = Default(message, wParam, lParam);
      return hit == HTNOWHERE || hit == HTBORDER ? HTCLIENT : hit;
    }
    case WM_KILLFOCUS:
      if (changeReport_.FocusLost()) RaiseChange();
      break;
    case WM_GETOBJECT:
      // An assistive tool asks for the field: its name and description go
      // on before the answer is made.
      if (!named_ && (!accessibleName_.empty() || !accessibleDescription_.empty())) {
        plinvor::SetAccessibleTexts(hwnd_, accessibleName_.c_str(), accessibleDescription_.c_str());
        named_ = true;
      }
      break;
  }
  return Default(message, wParam, lParam);
}

LRESULT TEdit::OnKeyDownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const WORD key = static_cast<WORD>(wParam);
  const UINT shift = ShiftState();
  lastKeyDown_ = key;
  if (key == VK_TAB && !(shift & (kCtrl | kAlt))) {
    if (OnTabNavigate) OnTabNavigate(*this, (shift & kShift) != 0);
    return 0;
  }
  if (OnKeyDown && !GuardHandler([&] { OnKeyDown(*this, key, shift); })) return 0;
  if (key == VK_INSERT && (shift & (kShift | kCtrl | kAlt)) == kShift) {
    // The control's own Shift+Insert pastes without a WM_PASTE, past the
    // trimming and the bound: it goes through OnPaste as every paste does.
    const ChangeReport::KeyAction acting(changeReport_);
    SendMessageW(hwnd_, WM_PASTE, 0, 0);
    return 0;
  }
  return DefaultForKey(message, wParam, lParam);
}

LRESULT TEdit::OnKeyUpMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default(message, wParam, lParam);
  changeReport_.KeyReleased();
  if (OnKeyUp) OnKeyUp(*this, static_cast<WORD>(wParam), ShiftState());
  return result;
}

LRESULT TEdit::OnCharMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  auto character = static_cast<wchar_t>(wParam);
  // Tab moved the focus at its press: it types nothing.
  if (character == L'\t') return 0;
  if (message == WM_CHAR && OnKeyPress) {
    std::wstring typed(1, character);
    OnKeyPress(*this, lastKeyDown_, typed);
    if (typed.size() != 1) return TypeInstead(typed);
    character = typed[0];
  }
  // Control characters (Backspace, Ctrl+V, Ctrl+Z...) make nothing longer.
  // A character beyond U+FFFF comes as two messages, its high surrogate
  // first: taken or refused as one character, so that half of it never
  // stays in the text.
  const bool types = character >= 0x20 && character != 0x7F;
  const bool high = IS_HIGH_SURROGATE(character), low = IS_LOW_SURROGATE(character);
  if (low && refusedHighSurrogate_) {
    refusedHighSurrogate_ = false;
    return 0;  // the other half of a refused character: beeped already
  }
  refusedHighSurrogate_ = false;
  if (types && !low && TooLong(high ? 2 : 1)) {
    refusedHighSurrogate_ = high;
    Refuse();
    return 0;
  }
  return DefaultForKey(message, static_cast<WPARAM>(character), lParam);
}

LRESULT TEdit::TypeInstead(const std::wstring& text) {
  refusedHighSurrogate_ = false;
  if (text.empty()) return 0;
  if (TooLong(text.size())) {
    Refuse();
    return 0;
  }
  const ChangeReport::KeyAction acting(changeReport_);
  SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

LRESULT TEdit::OnPaste() {
  const std::wstring clipboard = ClipboardText(hwnd_);
  const std::optional<std::u16string_view> pasted = PastedText(AsUtf16(clipboard));
  if (!pasted) return 0;  // blanks alone: nothing changes, no beep
  const std::wstring text(AsWide(*pasted));
  if (TooLong(text.size()) || (AcceptsWholeText && !AcceptsWholeText(text))) {
    Refuse();
    return 0;
  }
  // One undo step, as the control's own paste is.
  SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

}  // namespace plinvor
