// SPDX-License-Identifier: MIT
#include "shell/win32/window/form1.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "converter/separateurs.h"
#include "converter/suppr_milliers.h"
#include "shell/behaviour/field_rules.h"
#include "shell/behaviour/skin_scale.h"
#include "shell/win32/classlib/deflated_bitmap.h"
#include "shell/win32/classlib/dpi.h"
#include "shell/win32/classlib/layered.h"
#include "shell/win32/classlib/texte.h"
#include "shell/win32/window/form1_description.h"

TForm1* Form1 = nullptr;

using plinvor::Scaled;
using plinvor::TEdit;
using plinvor::ThrowLastError;
namespace form1 = plinvor::form1;

namespace {

const form1::Component& FindComponent(std::wstring_view name) {
  for (const auto& c : form1::kComponents) {
    if (name == c.name) return c;
  }
  throw std::runtime_error("The form description has no component " + plinvor::Utf8(name));
}

// `r` (logical pixels) in device pixels at `dpi`.
RECT DeviceRect(const form1::Rect& r, UINT dpi) {
  return {Scaled(r.x, dpi), Scaled(r.y, dpi), Scaled(r.x + r.width, dpi), Scaled(r.y + r.height, dpi)};
}

// Whether the mouse's left button is down now (not when the message being
// handled was sent). The physical button is asked for: the right one when
// the user has swapped them.
bool LeftButtonDown() {
  return GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0;
}

// The resource of the skin's drawing for `scale`, as the description lists
// them.
const wchar_t* SkinResource(int scale) {
  for (const auto& p : form1::kPictures) {
    if (p.scale == scale) return p.resource;
  }
  throw std::runtime_error("The form description has no skin picture for scale " + std::to_string(scale));
}

// The system cursor for a cursor shape of the description (Qt's names).
LPCWSTR SystemCursor(std::wstring_view shape) {
  static const std::pair<std::wstring_view, LPCWSTR> kCursors[] = {{L"", IDC_ARROW},
                                                                   {L"ArrowCursor", IDC_ARROW},
                                                                   {L"PointingHandCursor", IDC_HAND},
                                                                   {L"IBeamCursor", IDC_IBEAM}};
  for (const auto& [name, cursor] : kCursors) {
    if (name == shape) return cursor;
  }
  throw std::runtime_error("The form description names a cursor this program lacks: " + plinvor::Utf8(shape));
}

}  // namespace

void TForm1::RegisterClassOnce(HINSTANCE instance, HICON icon) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &WindowProc;
  wc.hInstance = instance;
  // The application's icon, which window switchers show beside the form.
  // It has one image, 32 x 32: where a small icon is shown, that image is
  // drawn smaller, rather than a copy resampled when the class is
  // registered, which costs the start-up some milliseconds.
  wc.hIcon = icon;
  wc.hIconSm = icon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = form1::kClassName;
  if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError("RegisterClassEx (TForm1)");
  }
}

TForm1::TForm1(plinvor::TApplication& application, plinvor::Language language) : application_(application) {
  RegisterClassOnce(application.Instance(), application.Icon());
  const bool layered = form1::kTransparentColor && plinvor::SetLayeredWindowAttributesEntry();
  // Made at its stored place and size at 96 pixels per inch; Layout then
  // takes the scale of the monitor it landed on, and it comes inside that
  // monitor's work area, before it shows.
  // The window the user sees is the one that carries the taskbar button,
  // minimises and is restored: a window switcher lists it, minimised or
  // not. Its system menu (the taskbar button's) offers what a window of
  // fixed size and place can do: Restore, Minimize, Close.
  if (!CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_APPWINDOW | (layered ? WS_EX_LAYERED : 0),
                       form1::kClassName, form1::kCaption,
                       WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, form1::kLeft, form1::kTop,
                       form1::kClientWidth, form1::kClientHeight, nullptr, nullptr, application.Instance(),
                       this)) {
    ThrowLastError("CreateWindowEx (TForm1)");
  }
  if (HMENU menu = GetSystemMenu(hwnd_, FALSE)) {
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
  }
  ApplyLayeredAttributes();

  // The components, in the description's order; the fields by their Tag.
  for (const auto& c : form1::kComponents) {
    if (std::wstring_view(c.klass) != L"TEdit") continue;
    if (c.tag < 0 || c.tag >= static_cast<int>(edits_.size()) || edits_[static_cast<std::size_t>(c.tag)]) {
      throw std::runtime_error("The form description gives an amount field a Tag that is no currency");
    }
    auto edit = std::make_unique<TEdit>(hwnd_, c.controlId, c.tag);
    edit->SetStripsPaintedByParent(true);
    Bind(c, *edit);
    edit->SetAccessibleName(c.accessibleName.In(language));
    edit->SetAccessibleDescription(c.accessibleDescription.In(language));
    edit->OnTabNavigate = [this](TEdit& from, bool backwards) { FocusNext(from, backwards); };
    edit->OnKeyPress = [this](TEdit& sender, WORD key, std::wstring& typed) {
      TypeDecimalSeparator(sender, key, typed);
    };
    // An amount that arrives whole and is grouped otherwise than the
    // locale groups was written in another convention: refused, never read
    // as another amount.
    edit->AcceptsWholeText = [this](const std::wstring& text) {
      return plinvor::GroupementValide(plinvor::Utf8(text), separators_);
    };
    edits_[static_cast<std::size_t>(c.tag)] = std::move(edit);
  }
  for (const auto& edit : edits_) {
    if (!edit) throw std::runtime_error("The form description lacks an amount field");
  }
  edition_ = std::make_unique<plinvor::CycleAvecChamps<plinvor::ChampEdit>>(
      Field(plinvor::TagCfp), Field(plinvor::TagFf), Field(plinvor::TagEuro), taux_, separators_);
  const auto& hotspot = FindComponent(L"IQuitte");
  hotspotCursor_ = SystemCursor(hotspot.cursor);
  for (int i = 0; i < hotspot.bindingCount; ++i) {
    if (std::wstring_view(hotspot.bindings[i].event) != L"clicked") continue;
    if (std::wstring_view(hotspot.bindings[i].handler) != L"IQuitteClick") {
      throw std::runtime_error("Handler not found: " + plinvor::Utf8(hotspot.bindings[i].handler));
    }
    hotspotClick_ = &TForm1::IQuitteClick;
  }

  Layout(plinvor::DpiForWindow(hwnd_));
  plinvor::PlaceInsideWorkArea(hwnd_);
  hint_ = std::make_unique<plinvor::THint>(hwnd_, HotspotArea(), hotspot.hint);
  FormCreate();
}

TForm1::~TForm1() {
  hint_.reset();
  for (auto& edit : edits_) edit.reset();
  if (font_) DeleteObject(font_);
  if (skin_) DeleteObject(skin_);
}

void TForm1::Bind(const form1::Component& c, TEdit& edit) {
  using KeyHandler = void (TForm1::*)(TEdit&, WORD, UINT);
  using ChangeHandler = void (TForm1::*)(TEdit&);
  static constexpr std::pair<std::wstring_view, KeyHandler> kKeyHandlers[] = {
      {L"edcfpKeyDown", &TForm1::edcfpKeyDown}, {L"edcfpKeyUp", &TForm1::edcfpKeyUp}};
  static constexpr std::pair<std::wstring_view, ChangeHandler> kChangeHandlers[] = {
      {L"edcfpChange", &TForm1::edcfpChange}};
  auto keyHandler = [&](std::wstring_view name) {
    for (const auto& [n, h] : kKeyHandlers) {
      if (n == name) return h;
    }
    throw std::runtime_error("Handler not found: " + plinvor::Utf8(name));
  };
  for (int i = 0; i < c.bindingCount; ++i) {
    const std::wstring_view event = c.bindings[i].event, handler = c.bindings[i].handler;
    if (event == L"keyDown" || event == L"keyUp") {
      const KeyHandler h = keyHandler(handler);
      auto bound = [this, h](TEdit& sender, WORD key, UINT shift) { (this->*h)(sender, key, shift); };
      (event == L"keyDown" ? edit.OnKeyDown : edit.OnKeyUp) = bound;
    } else if (event == L"change") {
      const auto found = std::find_if(std::begin(kChangeHandlers), std::end(kChangeHandlers),
                                      [&](const auto& p) { return p.first == handler; });
      if (found == std::end(kChangeHandlers))
        throw std::runtime_error("Handler not found: " + plinvor::Utf8(handler));
      edit.OnChange = [this, h = found->second](TEdit& sender) { (this->*h)(sender); };
    }
  }
}

void TForm1::ApplyLayeredAttributes() {
  const auto entry = plinvor::SetLayeredWindowAttributesEntry();
  if (!entry || !form1::kTransparentColor) return;
  const auto& key = form1::kTransparentColorValue;
  // The result is not looked at: a window that cannot be layered shows its
  // key colour, and nothing else is lost.
  entry(hwnd_, RGB(key.red, key.green, key.blue), 255, LWA_COLORKEY);
}

void TForm1::Layout(UINT dpi) {
  dpi_ = dpi;
  RECT window{};
  GetWindowRect(hwnd_, &window);
  const int width = Scaled(form1::kClientWidth, dpi_), height = Scaled(form1::kClientHeight, dpi_);
  // Made at its size for 96 pixels per inch: at that scale nothing moves.
  if (window.right - window.left != width || window.bottom - window.top != height) {
    SetWindowPos(hwnd_, nullptr, window.left, window.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // One font serves the three fields: the description gives them the same.
  const auto& first = FindComponent(L"edcfp");
  const HFONT font =
      CreateFontW(Scaled(first.fontHeight, dpi_), 0, 0, 0, first.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                  FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, first.fontFamily);
  for (const auto& c : form1::kComponents) {
    if (std::wstring_view(c.klass) != L"TEdit") continue;
    const RECT r = DeviceRect(c.rect, dpi_);
    TEdit& edit = Field(c.tag);
    edit.SetFont(font);
    edit.SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  if (font_) DeleteObject(font_);
  font_ = font;

  const int scale = plinvor::SkinScale(dpi_ / 96.0);
  if (scale != skinScale_) {
    const HBITMAP picture = plinvor::LoadDeflatedBitmap(application_.Instance(), SkinResource(scale));
    if (!picture) ThrowLastError("skin picture");
    if (skin_) DeleteObject(skin_);
    skin_ = picture;
    skinScale_ = scale;
  }
  if (hint_) hint_->SetArea(HotspotArea());
  InvalidateRect(hwnd_, nullptr, FALSE);
}

RECT TForm1::HotspotArea() const { return DeviceRect(FindComponent(L"IQuitte").rect, dpi_); }

void TForm1::FormCreate() { taux_ = plinvor::TauxDeParite; }

void TForm1::FormatSettingsChanged() { separators_ = plinvor::LireSeparateurs(); }

void TForm1::Effacer() { edition_->cycle.Effacer(); }

void TForm1::edcfpKeyDown(TEdit&, WORD, UINT) {}

plinvor::ChampEdit& TForm1::Champ(const TEdit& sender) {
  return edition_->champs.at(static_cast<std::size_t>(sender.Tag()));
}

void TForm1::edcfpKeyUp(TEdit& sender, WORD, UINT) { edition_->cycle.Edited(Champ(sender)); }

void TForm1::edcfpChange(TEdit& sender) { edition_->cycle.Edited(Champ(sender)); }

void TForm1::IQuitteClick() { Close(); }

void TForm1::Close() {
  ShowWindow(hwnd_, SW_HIDE);
  application_.FormClosed(*this);
}

void TForm1::RestoreFocus() {
  HWND target = lastFocus_ && IsChild(hwnd_, lastFocus_) ? lastFocus_ : nullptr;
  if (!target) {
    // The first field of the tab order.
    for (const auto& c : form1::kComponents) {
      if (c.tabOrder == 0) target = Field(c.tag).Handle();
    }
  }
  if (target) SetFocus(target);
}

void TForm1::FocusNext(TEdit& from, bool backwards) {
  int order = -1;
  int count = 0;
  for (const auto& c : form1::kComponents) {
    if (c.tabOrder < 0) continue;
    ++count;
    if (std::wstring_view(c.klass) == L"TEdit" && c.tag == from.Tag()) order = c.tabOrder;
  }
  if (order < 0 || count == 0) return;
  const int next = (order + (backwards ? count - 1 : 1)) % count;
  for (const auto& c : form1::kComponents) {
    if (c.tabOrder != next) continue;
    TEdit& field = Field(c.tag);
    SetFocus(field.Handle());
    field.SelectAll();  // entered by the keyboard: its whole text selected
  }
}

void TForm1::TypeDecimalSeparator(TEdit&, WORD key, std::wstring& typed) {
  // The keypad's decimal key gives "." (or "," on some layouts); the amounts'
  // separator is the locale's, one UTF-16 unit or two (field_rules.h).
  if (key != VK_DECIMAL && key != VK_SEPARATOR) return;
  if (const auto decimal = plinvor::KeypadDecimalText(plinvor::AsUtf16(typed), separators_.decimal)) {
    typed = plinvor::AsWide(*decimal);
  }
}

void TForm1::OnPaint() {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd_, &ps);
  // Each field draws its line of text; the form draws the rest: the skin,
  // and the strips above and below each line in the field's background
  // (TEdit::SetStripsPaintedByParent). The lines are left out here rather
  // than by WS_CLIPCHILDREN, which costs the first show some milliseconds.
  for (const auto& edit : edits_) {
    if (!edit) continue;
    const RECT line = edit->LineRectInParent();
    ExcludeClipRect(dc, line.left, line.top, line.right, line.bottom);
  }
  if (skin_) {
    BITMAP bm{};
    GetObjectW(skin_, sizeof(bm), &bm);
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, skin_);
    if (static_cast<int>(dpi_) == 96 * skinScale_) {
      BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    } else {
      // Nearest pixel, never a blend: a blend of the key colour with the
      // art would show as a red fringe.
      SetStretchBltMode(dc, COLORONCOLOR);
      StretchBlt(dc, 0, 0, MulDiv(bm.bmWidth, static_cast<int>(dpi_), 96 * skinScale_),
                 MulDiv(bm.bmHeight, static_cast<int>(dpi_), 96 * skinScale_), memory, 0, 0, bm.bmWidth,
                 bm.bmHeight, SRCCOPY);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  for (const auto& edit : edits_) {
    if (edit) edit->PaintStrips(dc);
  }
  EndPaint(hwnd_, &ps);
}

void TForm1::OnLeftButtonDown(POINT at) {
  const RECT hotspot = HotspotArea();
  if (closeDisc_.Press(PtInRect(&hotspot, at) != FALSE)) {
    SetCapture(hwnd_);
    return;
  }
  // A press on the skin moves the window with the pointer, as a caption
  // bar's drag does, from the press on, until the release. A button already
  // released by now was a click, not a drag: a window manager that takes
  // the move over (Wine's, on X11) would otherwise wait for a release that
  // has come and gone, and carry the window until the next click.
  if (!LeftButtonDown()) return;
  ReleaseCapture();
  SendMessageW(hwnd_, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

void TForm1::OnLeftButtonUp(POINT at) {
  if (!closeDisc_.Pressed()) return;
  const RECT hotspot = HotspotArea();
  const bool click = closeDisc_.Release(PtInRect(&hotspot, at) != FALSE);
  ReleaseCapture();
  if (click && hotspotClick_) (this->*hotspotClick_)();
}

bool TForm1::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  if (reinterpret_cast<HWND>(wParam) != hwnd_ || LOWORD(lParam) != HTCLIENT) return false;
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(hwnd_, &at);
  const RECT hotspot = HotspotArea();
  SetCursor(LoadCursorW(nullptr, PtInRect(&hotspot, at) ? hotspotCursor_ : IDC_ARROW));
  return true;
}

void TForm1::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    closeDisc_.Cancel();
    const HWND focus = GetFocus();
    if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
    return;
  }
  RestoreFocus();
}

void TForm1::OnDpiChanged(UINT dpi, const RECT& suggested) {
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Layout(dpi);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT answered = 0; application_.HandleBroadcast(*this, message, wParam, answered)) return answered;
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the skin covers everything
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnLeftButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != hwnd_) closeDisc_.Cancel();
      return 0;
    case WM_SETCURSOR:
      if (OnSetCursor(wParam, lParam)) return TRUE;
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) == EN_CHANGE) {
        for (const auto& edit : edits_) {
          if (edit && edit->Handle() == reinterpret_cast<HWND>(lParam)) edit->Changed();
        }
        return 0;
      }
      break;
    case WM_ACTIVATE: OnActivate(wParam); return 0;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    case WM_CLOSE: Close(); return 0;
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
  }
  return Default(message, wParam, lParam);
}
