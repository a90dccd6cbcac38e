// SPDX-License-Identifier: MIT
// DisplayConnection: what it makes of Qt's messages while the application
// object connects.
#include "shell/qt/startup/display_connection.h"

#include <atomic>
#include <csignal>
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
