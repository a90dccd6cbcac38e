// SPDX-License-Identifier: MIT
#include "shell/behaviour/field_rules.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace plinvor {
namespace {

// For the messages: UTF-16 units as hexadecimal.
std::string Units(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) {
    char unit[8];
    std::snprintf(unit, sizeof unit, " %04X", static_cast<unsigned>(c));
    out += unit;
  }
  return out;
}

TEST(FitsTextBoundTest, TakesAChangeUpToTheBoundAndRefusesItWholeBeyond) {
  const struct {
    std::size_t length, removed, inserted;
    bool fits;
  } cases[] = {
      {0, 0, 0, true},
      {0, 0, kMaxTextLength, true},
      {0, 0, kMaxTextLength + 1, false},
      {kMaxTextLength - 1, 0, 1, true},
      {kMaxTextLength - 1, 0, 2, false},  // a surrogate pair at the last place: refused whole
      {kMaxTextLength - 2, 0, 2, true},
      {kMaxTextLength, 0, 1, false},
      {kMaxTextLength, 3, 3, true},  // over a selection: what is replaced makes room
      {kMaxTextLength, 3, 4, false},
      {kMaxTextLength + 50, 0, 0, false},  // already longer (a shorter bound set later)
      {kMaxTextLength + 50, 60, 5, true},
      {5, 9, 1, true},  // more removed than there is: all of it
      {0, 0, static_cast<std::size_t>(-1), false},  // no wrap-around
      {static_cast<std::size_t>(-1), 0, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitsTextBound(c.length, c.removed, c.inserted), c.fits)
        << c.length << " - " << c.removed << " + " << c.inserted;
  }
  EXPECT_TRUE(FitsTextBound(1999, 0, 1, 2000));
  EXPECT_FALSE(FitsTextBound(1999, 0, 2, 2000));
}

TEST(IsBlankTest, TakesTheBlanksAPasteComesWithAndNothingThatCanBeInAnAmount) {
  for (const char16_t c :
       {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\u0085', u'\u00A0', u'\u1680', u'\u2000', u'\u2007',
        u'\u200A', u'\u2028', u'\u2029', u'\u202F', u'\u205F', u'\u3000'}) {
    EXPECT_TRUE(IsBlank(c)) << Units({&c, 1});
  }
  // Digits, signs and separators of amounts, the invisible characters that
  // are no spaces (zero width space, word joiner, byte order mark), and the
  // halves of a character beyond U+FFFF.
  for (const char16_t c :
       {u'0', u'9', u'-', u'+', u'.', u',', u'\'', u'E', u'\0', u'\u001F', u'\u00AD', u'\u066B', u'\u200B',
        u'\u2060', u'\uFEFF', u'\u20AC', char16_t{0xD834}, char16_t{0xDD1E}}) {
    EXPECT_FALSE(IsBlank(c)) << Units({&c, 1});
  }
}

TEST(PastedTextTest, DropsTheBlanksAroundAndMakesNothingOfBlanksAlone) {
  const struct {
    std::u16string in;
    std::optional<std::u16string> out;
  } cases[] = {
      {u"1000\r\n", u"1000"},  // a spreadsheet cell
      {u" 1000\n", u"1000"},  // a terminal line
      {u"\t12,5\t", u"12,5"},
      {u"\u00A0"
       u"12\u202F",
       u"12"},  // no-break spaces of French amounts
      {u"\u3000\u2028 7 \u2029\r\n", u"7"},  // several kinds in a row
      {u"1 000\u00A0"
       u"000",
       u"1 000\u00A0"
       u"000"},  // blanks inside stay
      {u"\u200B"
       u"5",
       u"\u200B"
       u"5"},  // not a blank: it stays, and the text does not read
      {u" \U0001F4B6 ", u"\U0001F4B6"},  // a character beyond U+FFFF stays whole
      {u"  \r\n\t\u00A0\u202F", std::nullopt},  // blanks alone: nothing at all
      {u" ", std::nullopt},
      {u"", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<std::u16string_view> pasted = PastedText(c.in);
    ASSERT_EQ(pasted.has_value(), c.out.has_value()) << Units(c.in);
    if (pasted) {
      EXPECT_EQ(*pasted, *c.out) << Units(c.in);
    }
    EXPECT_EQ(TrimBlanks(c.in), c.out.value_or(u"")) << Units(c.in);
  }
}

// The events of a field in the order the platform gives them, and whether
// each reports the change at that moment.
enum class Event { KeyBegins, KeyEnds, Edited, KeyReleased, FocusLost };

TEST(ChangeReportTest, AKeysChangeWaitsForItsReleaseOrTheFocusAndOthersGoAtOnce) {
  using E = Event;
  const struct {
    const char* name;
    std::vector<Event> events;
    std::vector<bool> reported;  // for each Edited and FocusLost, in order
  } cases[] = {
      {"a change without a key", {E::Edited, E::Edited}, {true, true}},
      {"a key's change, released",
       {E::KeyBegins, E::Edited, E::KeyEnds, E::KeyReleased, E::FocusLost},
       {false, false}},
      {"a key's change, the focus gone before the release",
       {E::KeyBegins, E::Edited, E::KeyEnds, E::FocusLost, E::KeyReleased, E::FocusLost},
       {false, true, false}},
      {"a held key's repeats: one report",
       {E::KeyBegins, E::Edited, E::KeyEnds, E::KeyBegins, E::Edited, E::KeyEnds, E::FocusLost},
       {false, false, true}},
      {"a key that changes nothing", {E::KeyBegins, E::KeyEnds, E::FocusLost}, {false}},
      {"nested key actions",
       {E::KeyBegins, E::KeyBegins, E::KeyEnds, E::Edited, E::KeyEnds, E::Edited},
       {false, true}},
      {"a change without a key while a key's change waits",
       {E::KeyBegins, E::Edited, E::KeyEnds, E::Edited, E::FocusLost},
       {false, true, true}},
      {"an end without a beginning counts for nothing", {E::KeyEnds, E::Edited}, {true}},
  };
  for (const auto& c : cases) {
    ChangeReport report;
    std::vector<bool> reported;
    for (const Event e : c.events) {
      switch (e) {
        case E::KeyBegins: report.KeyBegins(); break;
        case E::KeyEnds: report.KeyEnds(); break;
        case E::Edited: reported.push_back(report.Edited()); break;
        case E::KeyReleased: report.KeyReleased(); break;
        case E::FocusLost: reported.push_back(report.FocusLost()); break;
      }
    }
    EXPECT_EQ(reported, c.reported) << c.name;
  }
}

TEST(ChangeReportTest, AKeyActionLastsItsScope) {
  ChangeReport report;
  {
    const ChangeReport::KeyAction acting(report);
    EXPECT_FALSE(report.Edited());
  }
  EXPECT_TRUE(report.Edited());
  EXPECT_TRUE(report.FocusLost());  // the key's change, still waiting
}

TEST(KeypadDecimalTextTest, TypesTheDecimalSeparatorWholeWhateverItsLength) {
  const struct {
    std::u16string typed;
    Separateur decimal;
    std::optional<std::u16string> text;
  } cases[] = {
      {u".", ",", u","},
      {u",", ".", u"."},
      {u".", "\u066B", u"\u066B"},  // Arabic decimal separator: two UTF-8 bytes, one unit
      {u".", "\u2396", u"\u2396"},  // three bytes
      {u".", "\U0001F4B6", u"\U0001F4B6"},  // four bytes: two units, a surrogate pair
      {u",", "\U0010FFFD", u"\U0010FFFD"},
      {u".", ".", std::nullopt},  // the key types it already
      {u",", ",", std::nullopt},
      {u".", "", std::nullopt},  // no separator: the key's own text
      {u"5", ",", std::nullopt},  // not the decimal key's text
      {u"", ",", std::nullopt},
      {u"..", ",", std::nullopt},
      {u".", "\xC0\xAE", std::nullopt},  // an overlong ".": no character
      {u".", "\xED\xA0\x80", std::nullopt},  // a surrogate's bytes
      {u".", "\xF4\x90\x80\x80", std::nullopt},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeypadDecimalText(c.typed, c.decimal), c.text) << Units(c.typed) << " with " << c.decimal;
  }
}

}  // namespace
}  // namespace plinvor
