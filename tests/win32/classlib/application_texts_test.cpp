// SPDX-License-Identifier: MIT
// The application's title, made from the executable's path, and the text of
// the standard error message.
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

class TitreApplicationTest : public testing::TestWithParam<Case> {};

TEST_P(TitreApplicationTest, IsTheFileNameUpToItsFirstFullStopWithOnlyItsFirstLetterKept) {
  EXPECT_EQ(plinvor::TitreApplication(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitreApplicationTest,
    testing::Values(Case{L"C:\\Program Files\\Plinvor\\Plinvor.exe", L"Plinvor"},
                    Case{L"C:\\PROGRAMS\\PLINVOR.EXE", L"Plinvor"},  // capitals after the first lowered
                    Case{L"D:\\Outils\\plinvor.exe", L"plinvor"},  // a small first letter stays small
                    Case{L"C:\\Mes.Outils\\Plinvor.exe", L"Plinvor"},  // full stop in a folder name
                    Case{L"C:\\Mes.Outils\\Plinvor", L"Plinvor"},  // ... and none in the file's
                    Case{L"C:\\x\\Plinvor.2024.setup.exe", L"Plinvor"},  // cut at the first of several
                    Case{L"Plinvor.exe", L"Plinvor"},  // no folder
                    Case{L"C:\\x\\\u00C9CU.EXE", L"\u00C9cu"},  // beyond ASCII too
                    Case{L"C:\\x\\P.exe", L"P"}, Case{L"C:\\x\\.exe", L""}, Case{L"", L""}));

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
