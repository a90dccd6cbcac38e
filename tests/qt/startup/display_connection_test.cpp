// SPDX-License-Identifier: MIT
// DisplayConnection: what it makes of Qt's messages while the application
// object connects.
#include "shell/qt/startup/display_connection.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QtGlobal>

namespace {

// Only Qt's own fatal message for a missing display is the one line and exit
// code 1; another fatal error is written as it is and ends the program as Qt
// ends it (abort).
TEST(DisplayConnectionDeathTest, OnlyAMissingDisplayIsReportedAsOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        plinvor::DisplayConnection connection;
        qFatal(
            "This application failed to start because no Qt platform plugin could be initialized. "
            "Reinstalling the application may fix this problem.");
      },
      testing::ExitedWithCode(1), "Plinvor: cannot open a display: tried ");
  EXPECT_EXIT(
      {
        plinvor::DisplayConnection connection;
        qWarning("held until the end");
        qFatal("the font cache is broken");
      },
      testing::KilledBySignal(SIGABRT), "held until the end(.|\n)*the font cache is broken");
}

// Each of Qt's messages for a broken connection to the display (the xcb
// plugin's, from its event processing and from Xlib's I/O error handler, and
// the wayland plugin's) becomes the program's one line naming the platform,
// and the process ends with 1 at once; another warning goes its usual way.
TEST(DisplayLossDeathTest, QtsLineForABrokenConnectionBecomesOurs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* platform;
    const char* qt;
  } kLosses[] = {
      {"xcb", "The X11 connection broke (error 1). Did the X11 server die?"},
      {"xcb", "The X11 connection broke: I/O error (code 1)"},
      {"wayland", "The Wayland connection broke. Did the Wayland compositor die?"},
      {"wayland", "The Wayland connection experienced a fatal error: Protocol error"},
  };
  for (const auto& loss : kLosses) {
    EXPECT_EXIT(
        {
          setenv("DISPLAY", ":42", 1);
          setenv("WAYLAND_DISPLAY", "wayland-42", 1);
          plinvor::DisplayLoss watch(loss.platform);
          qWarning("%s", loss.qt);
          std::fputs("went on after the loss\n", stderr);
          std::exit(0);
        },
        testing::ExitedWithCode(1),
        std::string("Plinvor: the connection to the display was lost: ") + loss.platform + " \\(" +
            (loss.platform == std::string("xcb") ? "DISPLAY=:42" : "WAYLAND_DISPLAY=wayland-42") + "\\)\n$")
        << loss.qt;
  }
  EXPECT_EXIT(
      {
        plinvor::DisplayLoss watch("xcb");
        qWarning("The X11 server is slow today");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "The X11 server is slow today");
}

std::atomic<int> passedOn{0};
void Count(QtMsgType, const QMessageLogContext&, const QString&) { ++passedOn; }

// Qt's threads may log while the connection is made: every message is held
// and passed on once, whichever thread wrote it.
TEST(DisplayConnection, HoldsMessagesFromEveryThread) {
  constexpr int kThreads = 8, kMessages = 20000;
  const QtMessageHandler before = qInstallMessageHandler(Count);
  passedOn = 0;
  {
    plinvor::DisplayConnection connection;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([] {
        for (int i = 0; i < kMessages; ++i) qWarning("message %d", i);
      });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(passedOn, 0) << "held while the connection is made";
  }
  qInstallMessageHandler(before);
  EXPECT_EQ(passedOn, kThreads * kMessages);
}

}  // namespace
