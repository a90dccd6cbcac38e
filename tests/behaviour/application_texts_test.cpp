// SPDX-License-Identifier: MIT
#include "shell/behaviour/application_texts.h"

#include <gtest/gtest.h>

namespace plinvor {
namespace {

TEST(ApplicationTextsTest, TheErrorBoxAddsAFullStopAfterACharacterThatComesAfterIt) {
  const struct {
    const char* message;
    const char* text;
  } cases[] = {
      {"Disk full", "Disk full."},
      {"Done.", "Done."},
      {"Why?", "Why?."},  // '?' comes after '.'
      {"a/", "a/."},  // so does '/', just after it
      {"(see log)", "(see log)"},  // ')' comes before '.'
      {"Cost 5 -", "Cost 5 -"},  // so does '-', just before it
      {"5", "5."},
      {"d\u00E9j\u00E0", "d\u00E9j\u00E0."},  // two bytes
      {"Prix \u20AC", "Prix \u20AC."},  // three
      {"\U0001D40F", "\U0001D40F."},  // four
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

TEST(ApplicationTextsTest, TheTitleIsTheFileNameCutAtItsFirstFullStop) {
  const struct {
    const char* path;
    const char* separators;
    const char* first;
    const char* rest;
  } cases[] = {
      {"/usr/bin/Plinvor", "/", "P", "linvor"},
      {"/opt/a.b/PLINVOR.bin", "/", "P", "LINVOR"},  // a full stop in a folder: no effect
      {"/home/u/Plinvor.old.exe", "/", "P", "linvor"},  // cut at the first full stop
      {"plinvor", "/", "p", "linvor"},  // no folder
      {"/x/\u00C9CU.exe", "/", "\u00C9", "CU"},  // a first character of two bytes stays whole
      {"/x/\U0001D40FLINVOR", "/", "\U0001D40F", "LINVOR"},  // of four
      {"/x/.hidden", "/", "", ""},
      {"/x/", "/", "", ""},
      {"", "/", "", ""},
      {"/x/P", "/", "P", ""},
      {"C:\\Program Files\\Plinvor.v1\\PLINVOR.EXE", "\\/", "P", "LINVOR"},
      {"C:/Apps\\sub/Plinvor.exe", "\\/", "P", "linvor"},  // either separator
      {"/a\\b/Pl\\x", "/", "P", "l\\x"},  // a backslash is no separator on Linux
      {"/x/\xA9z", "/", "\xA9", "z"},  // a stray continuation byte counts as one
      {"/x/\xE2\x82", "/", "\xE2\x82", ""},  // a character cut short stays as it is
  };
  for (const auto& c : cases) {
    const TitleParts parts = ApplicationTitleParts(c.path, c.separators);
    EXPECT_EQ(parts.first, c.first) << c.path;
    EXPECT_EQ(parts.rest, c.rest) << c.path;
  }
}

}  // namespace
}  // namespace plinvor
