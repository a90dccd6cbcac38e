// SPDX-License-Identifier: MIT
// The window tests run in one application object, on the offscreen platform
// (QT_QPA_PLATFORM=offscreen in their environment). --scale-factor=N runs
// them at the desktop scale N, as QT_SCALE_FACTOR=N would.
#include <string_view>

#include <gtest/gtest.h>
#include <QtGlobal>

#include "shell/qt/classlib/application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no application (and no display).
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  constexpr std::string_view kScaleFactor = "--scale-factor=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg.starts_with(kScaleFactor)) qputenv("QT_SCALE_FACTOR", arg.substr(kScaleFactor.size()).data());
  }
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
