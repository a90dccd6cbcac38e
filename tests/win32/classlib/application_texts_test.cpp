// SPDX-License-Identifier: MIT
// The text of the standard error message. (The application's title is the
// crash reporter's ApplicationTitle, tested with it.)
#include "shell/win32/classlib/application_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/win32/classlib/texte.h"

namespace {

struct Case {
  const wchar_t* in;
  const wchar_t* out;
};

void PrintTo(const Case& c, std::ostream* os) { *os << plinvor::Utf8(c.in); }

class TexteMessageErreurTest : public testing::TestWithParam<Case> {};

TEST_P(TexteMessageErreurTest, EndsWithAFullStopWhenTheLastCharacterComesAfterOne) {
  EXPECT_EQ(plinvor::TexteMessageErreur(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Messages, TexteMessageErreurTest,
                         testing::Values(Case{L"Disk full", L"Disk full."}, Case{L"Done.", L"Done."},
                                         Case{L"(a)", L"(a)"},  // ')' comes before '.'
                                         Case{L"a-", L"a-"},  // so does '-', just before it
                                         Case{L"a/", L"a/."},  // '/' comes just after it
                                         Case{L"Why?", L"Why?."},  // so does '?'
                                         Case{L"5", L"5."}, Case{L"d\u00E9j\u00E0", L"d\u00E9j\u00E0."},
                                         Case{L"", L""}));

}  // namespace
