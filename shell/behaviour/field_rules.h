// SPDX-License-Identifier: MIT
// The rules of an amount field that both programs follow: when a change is
// reported, how long the text may grow, what a paste or a drop brings, and
// what the keypad's decimal key types. Each program's TEdit feeds these its
// platform's events and acts on the answers.
//
// Lengths are counted in UTF-16 units, as both platforms hold a field's
// text (QString, wchar_t): a character beyond U+FFFF counts two.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "converter/separateurs.h"

namespace plinvor {

// The most UTF-16 units a field's text holds. Far above any amount that
// reads (the widest finite amount has 4933 digits before its separator),
// far below the lengths that make a line edit slow to lay out and shape.
inline constexpr std::size_t kMaxTextLength = 100000;

// True when replacing `removed` of the `length` units of a text by
// `inserted` units leaves at most `bound` units. A change that does not fit
// is refused whole, never cut short (a cut-off amount reads as another
// amount); a character beyond U+FFFF is inserted as its two units, so it
// fits whole or not at all. `removed` beyond `length` counts as `length`.
// Example: FitsTextBound(99999, 0, 1) is true, FitsTextBound(99999, 0, 2)
// false, FitsTextBound(100000, 3, 3) true.
bool FitsTextBound(std::size_t length, std::size_t removed, std::size_t inserted,
                   std::size_t bound = kMaxTextLength);

// The blanks that a pasted or dropped text comes with around it: the ASCII
// white space (tab, line feed, vertical tab, form feed, carriage return,
// space), U+0085 (next line), and the Unicode space, line and paragraph
// separators (U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000). Nothing that can be part of an amount, and no invisible
// character that is not a space (U+200B, U+2060, U+FEFF stay).
bool IsBlank(char16_t c);

// `text` without the blanks at its two ends; the blanks inside stay.
// Example: u" 1 000\r\n" -> u"1 000".
std::u16string_view TrimBlanks(std::u16string_view text);

// What a paste, or a drop from elsewhere, of `text` puts in the field: the
// text without the blanks around it (over the selection, for a paste). A
// text of blanks alone puts nothing in and changes nothing at all: not the
// text, not the selection, no beep. Erasing the selection with it would
// lose the user's amount to a click on the wrong clipboard.
// Example: u"\t12\n" -> u"12"; u" \r\n" -> nothing.
std::optional<std::u16string_view> PastedText(std::u16string_view text);

// When the fields report a change, fed with the field's events:
// - a change made by a key (typing, Backspace, the paste key...) is
//   reported by the key's release; if the focus leaves the field while the
//   key is still down, it is reported as the focus goes;
// - a change without a key (context menu, middle button, drop, input
//   method) is reported at once;
// - a change made by the program is never reported (the adapter does not
//   pass it here).
class ChangeReport {
 public:
  // A key's action on the text begins and ends (nested: a key's action may
  // run inside another's).
  void KeyBegins() { ++keyDepth_; }
  void KeyEnds() {
    if (keyDepth_ > 0) --keyDepth_;
  }
  // The user changed the text: true when the change is to be reported now.
  bool Edited();
  // A key was released: its key-up reports what it changed.
  void KeyReleased() { pending_ = false; }
  // The focus leaves the field: true when a key's change waits for a
  // release that will reach another field, and is to be reported now.
  bool FocusLost();

  // KeyBegins for the life of the object, KeyEnds after.
  class KeyAction {
   public:
    explicit KeyAction(ChangeReport& report) : report_(report) { report_.KeyBegins(); }
    ~KeyAction() { report_.KeyEnds(); }
    KeyAction(const KeyAction&) = delete;
    KeyAction& operator=(const KeyAction&) = delete;

   private:
    ChangeReport& report_;
  };

 private:
  int keyDepth_ = 0;
  bool pending_ = false;  // a key changed the text; its release is to come
};

// What the keypad's decimal key types, given `typed`, the text it comes
// with ("." or "," as the keyboard layout has it), and `decimal`, the
// amounts' decimal separator: the separator as UTF-16, one unit or two, or
// nothing when the key types its own text (the separator already, no
// separator, or a text that is neither "." nor ",").
// Example: (u".", ",") -> u","; (u".", "\u066B") -> u"\u066B";
// (u",", ",") -> nothing; (u".", "") -> nothing.
std::optional<std::u16string> KeypadDecimalText(std::u16string_view typed, const Separateur& decimal);

}  // namespace plinvor
