// SPDX-License-Identifier: MIT
// The start-up preload, in a process of its own that has no application
// object yet: the preload's thread runs before the application is made, and
// must leave Qt alone. The first thread that gives Qt work becomes Qt's main
// thread, and the application object's constructor changes Qt's plugin
// paths without a lock while another thread may be reading them.
#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QStringList>

#include "shell/qt/startup/startup_preload.h"

namespace {

QStringList messages;

void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { messages.append(message); }

TEST(StartupPreload, LeavesQtToTheThreadThatMakesTheApplication) {
  { plinvor::StartupPreload preload; }  // its thread has run to its end
  const QtMessageHandler previous = qInstallMessageHandler(Keep);
  int argc = 1;
  char name[] = "startup_preload_test";
  char* argv[] = {name, nullptr};
  { QGuiApplication application(argc, argv); }
  qInstallMessageHandler(previous);
  // Qt's own words when a thread other than this one used it first.
  EXPECT_FALSE(messages.join('\n').contains("not created in the main() thread"))
      << messages.join('\n').toStdString();
}

// Whatever locale the process is switched to meanwhile (the application
// object calls setlocale), the preload reads numbers as fontconfig's files
// write them.
TEST(StartupPreload, ReadsNumbersUnderTheCLocale) {
  ASSERT_NE(setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr) << "fr_FR.UTF-8 is not installed";
  std::string point;
  double read = 0;
  {
    plinvor::StartupPreload preload([&] {
      point = localeconv()->decimal_point;
      read = std::strtod("1.2", nullptr);
    });
  }
  setlocale(LC_ALL, "C");
  EXPECT_EQ(point, ".");
  EXPECT_EQ(read, 1.2);
}

}  // namespace
