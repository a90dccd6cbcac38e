// SPDX-License-Identifier: MIT
// The window unit: the converter's one window, TForm1, and its global
// reference Form1.
//
// TForm1 is made from the form description (form1_description.h, written at
// build time from the description that the Linux program is made from too):
// its place and size, its key colour, its components, and the handlers
// bound by name to their events. It is a borderless layered window whose
// pixels in the key colour are see-through and let the mouse through; the
// skin covers it, a left press on the skin moves it, the hotspot IQuitte
// closes it, and the editing cycle ties the three amount fields together.
// Everything is laid out in logical pixels and drawn at the scale of the
// window's monitor, with the skin's 1x, 2x or 3x drawing.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string_view>

#include "converter/conversion.h"
#include "converter/cycle.h"
#include "shell/behaviour/close_disc.h"
#include "shell/win32/classlib/application.h"
#include "shell/win32/classlib/base_window.h"
#include "shell/win32/classlib/edit.h"
#include "shell/win32/classlib/form.h"
#include "shell/win32/classlib/hint.h"
#include "shell/win32/crash/user_language.h"
#include "shell/win32/window/champ_edit.h"
#include "shell/win32/window/form_types.h"

class TForm1 : public plinvor::BaseWindow<TForm1>, public plinvor::TForm {
 public:
  // Makes the window, still hidden, with its components; runs FormCreate.
  // What assistive tools say of the fields is in `language`.
  explicit TForm1(plinvor::TApplication& application, plinvor::Language language = plinvor::UserLanguage());
  ~TForm1() override;

  HWND FormHandle() const override { return hwnd_; }
  void Close() override;
  void RestoreFocus() override;

  // Loads the three rates (the parity rates, which the form holds from its
  // construction on). Run once by the constructor, when every component
  // exists and every handler is bound.
  void FormCreate();
  // The separators that the fields' amounts are written and read with: the
  // user's regional settings, read when the form is made and again when the
  // application hears that they changed (FormatSettingsChanged).
  // SetSeparators puts others in place until then.
  const plinvor::Separateurs& Separators() const { return separators_; }
  void SetSeparators(const plinvor::Separateurs& separators) { separators_ = separators; }
  void FormatSettingsChanged() override;
  // Empties the three amount fields.
  void Effacer();

  // Handlers bound by name in the form description.
  // A key-down takes nothing: what a failed change gives way to is the text
  // each field showed at the last conversion, which the cycle keeps.
  void edcfpKeyDown(plinvor::TEdit& sender, WORD key, UINT shift);
  // A key's change is complete at its release; one made without a key
  // (paste, cut, delete or undo from the menu, an input method's text) at
  // once. Either may convert.
  void edcfpKeyUp(plinvor::TEdit& sender, WORD key, UINT shift);
  void edcfpChange(plinvor::TEdit& sender);
  void IQuitteClick();

  // The amount field of currency `tag`, and the hotspot's area, in device
  // pixels.
  plinvor::TEdit& Field(int tag) const { return *edits_.at(static_cast<std::size_t>(tag)); }
  RECT HotspotArea() const;
  UINT Dpi() const { return dpi_; }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static void RegisterClassOnce(HINSTANCE instance, HICON icon);
  // The amount field `sender` as the editing cycle sees it, by its Tag.
  plinvor::ChampEdit& Champ(const plinvor::TEdit& sender);
  // Binds the events of component `c` to the handlers the description names.
  void Bind(const plinvor::form1::Component& c, plinvor::TEdit& edit);
  // Lays the window out at `dpi` pixels per inch: its size, its components'
  // places, the fields' font, the skin drawing and the hint's area.
  void Layout(UINT dpi);
  void ApplyLayeredAttributes();
  // The keypad's decimal key types the amounts' decimal separator.
  void TypeDecimalSeparator(plinvor::TEdit& sender, WORD key, std::wstring& typed);
  void FocusNext(plinvor::TEdit& from, bool backwards);

  void OnPaint();
  void OnLeftButtonDown(POINT at);
  void OnLeftButtonUp(POINT at);
  bool OnSetCursor(WPARAM wParam, LPARAM lParam);
  void OnActivate(WPARAM wParam);
  // The window moved to a monitor of another scale: it takes the place and
  // size that Windows suggests, and is laid out and drawn at the new scale.
  void OnDpiChanged(UINT dpi, const RECT& suggested);

  plinvor::TApplication& application_;
  UINT dpi_ = 96;
  std::array<std::unique_ptr<plinvor::TEdit>, 3> edits_;  // by Tag
  std::unique_ptr<plinvor::THint> hint_;
  void (TForm1::*hotspotClick_)() = nullptr;
  LPCWSTR hotspotCursor_ = IDC_ARROW;
  HFONT font_ = nullptr;
  HBITMAP skin_ = nullptr;
  int skinScale_ = 0;
  // The hotspot's click: the press, its release, and the capture or the
  // activation lost in between.
  plinvor::CloseDisc closeDisc_;
  HWND lastFocus_ = nullptr;

  plinvor::Separateurs separators_ = plinvor::LireSeparateurs();
  plinvor::Taux taux_ = plinvor::TauxDeParite;
  // The fields as the editing cycle sees them, and the cycle: made by the
  // constructor as soon as it has made the fields.
  std::unique_ptr<plinvor::CycleAvecChamps<plinvor::ChampEdit>> edition_;
};

extern TForm1* Form1;
