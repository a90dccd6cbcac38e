// SPDX-License-Identifier: MIT
// TEdit: a Windows edit control (class "Edit", single line, no border), so
// that assistive tools read it as any other, with the events of our class
// library.
//
// OnKeyDown is raised for every key press that reaches the field, repeats
// included, before the key acts on the text; OnKeyUp for every key release,
// after it. OnKeyPress sees each character that a key types before it goes
// in, with the virtual key whose press typed it, and may change it into
// another text of any length (a character beyond U+FFFF, two units, goes in
// whole, as part of the key's action). Tab and
// Shift+Tab without Ctrl or Alt are focus navigation: their press raises
// OnTabNavigate and nothing else, and their release reaches the field
// entered as a key-up of key 9.
//
// OnChange is raised after every change that the user makes without a key:
// Paste, Cut, Delete and Undo from the context menu (WM_PASTE, WM_CUT,
// WM_CLEAR, WM_UNDO) and an input method's result. A change made by a key
// (typing, Backspace, Ctrl+V...) is complete at the key's release and
// reported by its OnKeyUp; if the field loses the focus before that
// release, OnChange reports it as the focus goes. Changes made by the
// program (SetText) raise nothing. The parent passes each EN_CHANGE
// notification of the field on to Changed(). When to report is the
// portable rule (field_rules.h, ChangeReport); which changes are the
// program's is this control's fact (SetText).
//
// Pasted text (the menu's Paste, Ctrl+V, Shift+Insert) comes without the
// blanks around it (field_rules.h: spaces, tabs, line breaks, no-break
// spaces), as a spreadsheet cell or a terminal line gives it; a paste of
// blanks alone changes nothing at all (no beep). The text holds at most
// MaxLength() UTF-16 units (MaxTextLength unless set otherwise): a
// character or paste that would make it longer is refused whole (the text,
// caret and selection stay, the system beep sounds). Nothing is ever cut
// short: a cut-off amount would read as another amount. The control's own
// limit is set to its largest, since it truncates a paste rather than
// refusing it.
// A pasted text, which arrives whole, is also put to AcceptsWholeText where
// the owner sets it, and refused the same way when that says no.
//
// Handlers run guarded (exceptions.h): a failing OnKeyDown keeps its key
// from acting.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "shell/behaviour/field_rules.h"

namespace plinvor {

class TEdit {
 public:
  // The fields' bound (field_rules.h), the same as on Linux.
  static constexpr int MaxTextLength = static_cast<int>(kMaxTextLength);

  // Makes the control as a child of `parent`, with the control identifier
  // `id`, hidden until placed (SetBounds shows it).
  TEdit(HWND parent, int id, int tag);
  ~TEdit();
  TEdit(const TEdit&) = delete;
  TEdit& operator=(const TEdit&) = delete;

  HWND Handle() const { return hwnd_; }
  int Tag() const { return tag_; }
  // The most characters the text may hold. Setting it cuts nothing: a text
  // already longer stays, and only grows no further.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

  std::wstring Text() const;
  // Shows `text`; when the field already shows it, nothing changes at all
  // (caret, selection and undo stay).
  void SetText(const std::wstring& text);
  // The caret after the last character, with nothing selected.
  void SetCaretAtEnd();
  void SelectAll();
  // Places the control, in the parent's device pixels, and shows it.
  void SetBounds(int x, int y, int width, int height);
  // The font, with no inner margins: the text starts at the left edge, and
  // its line sits in the middle of the field's height (the control's own
  // line hugs its top). The strips above and below the line are the
  // field's too: painted with its background, and clicked as it is.
  void SetFont(HFONT font);
  // Who paints the strips: the field itself (WM_NCPAINT), or, once its
  // parent has said so, the parent alone, with PaintStrips from its own
  // WM_PAINT. A parent that draws everything around its fields anyway saves
  // each field a paint of its own at every show: under Wine, some
  // milliseconds each at the first one.
  void SetStripsPaintedByParent(bool byParent) { stripsPaintedByParent_ = byParent; }
  // Paints the strips, in the field's background, into `parentDc`, a DC of
  // the parent's client area.
  void PaintStrips(HDC parentDc) const;
  // The area where the field draws its line, in its parent's client
  // coordinates.
  RECT LineRectInParent() const;

  // The name and the description that assistive tools give the field
  // (accessibility.h). Set at the first query of an assistive tool
  // (WM_GETOBJECT), not at once: a start without one pays nothing for it
  // (COM and the annotation service).
  void SetAccessibleName(std::wstring name);
  void SetAccessibleDescription(std::wstring description);
  const std::wstring& AccessibleName() const { return accessibleName_; }
  const std::wstring& AccessibleDescription() const { return accessibleDescription_; }

  // The parent's EN_CHANGE for this field.
  void Changed();

  // `shift`: MK_SHIFT | MK_CONTROL | MK_ALT-style bits, see ShiftState.
  std::function<void(TEdit&sender, WORD key, UINT shift)> OnKeyDown, OnKeyUp;
  // `typed`: the character of one WM_CHAR (one UTF-16 unit), which the
  // handler may replace by any text, or by none.
  std::function<void(TEdit& sender, WORD key, std::wstring& typed)> OnKeyPress;
  std::function<void(TEdit& sender)> OnChange;
  std::function<void(TEdit& sender, bool backwards)> OnTabNavigate;
  // What a text that arrives whole must pass before it goes in (true: it
  // may). None takes every text.
  std::function<bool(const std::wstring& text)> AcceptsWholeText;

  // The state of Shift, Ctrl and Alt now, as the bits below.
  static constexpr UINT kShift = 1, kAlt = 2, kCtrl = 4;
  static UINT ShiftState();

 private:
  // The control's window procedure in our place: this object is its
  // GWLP_USERDATA.
  static LRESULT CALLBACK FieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
  // The default handling of a message that is part of a key's action.
  LRESULT DefaultForKey(UINT message, WPARAM wParam, LPARAM lParam);

  LRESULT OnKeyDownMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyUpMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnCharMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPaste();
  // Puts `text`, which a key types in place of its character, over the
  // selection, as part of the key's action; refused whole beyond the bound.
  LRESULT TypeInstead(const std::wstring& text);
  // The line, centred: the client area is one line high, the rest of the
  // window is a frame of the field's own background.
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
  void OnNcPaint();
  // The field's window rectangle, in its parent's client coordinates.
  RECT BoxInParent() const;
  // Fills the strips in `dc`, whose origin is at `origin` in the parent's
  // client coordinates.
  void FillStrips(HDC dc, POINT origin) const;

  // True when replacing the selection by `inserted` UTF-16 units would make
  // the text longer than MaxLength().
  bool TooLong(std::size_t inserted) const;
  void Refuse() const;
  void RaiseChange();

  HWND hwnd_ = nullptr;
  WNDPROC controlProc_ = nullptr;  // the Edit control's own window procedure
  int tag_;
  int maxLength_ = MaxTextLength;
  int lineHeight_ = 0;  // of the font, in device pixels; 0 before SetFont
  bool placed_ = false;  // SetBounds has given the control its size
  bool stripsPaintedByParent_ = false;
  WORD lastKeyDown_ = 0;  // the key whose press typed the next character
  ChangeReport changeReport_;
  bool settingText_ = false;  // the program is writing the text
  bool refusedHighSurrogate_ = false;  // the first half of a refused character
  std::wstring accessibleName_, accessibleDescription_;  // to be set at the first query
  bool named_ = false;  // the accessible name and description are set
};

}  // namespace plinvor
