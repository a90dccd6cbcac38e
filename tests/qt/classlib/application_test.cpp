// SPDX-License-Identifier: MIT
// The application object: its title and error text, the separators on a
// locale change, and the ways the program ends.
#include <csignal>

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "converter/montant.h"
#include "shell/qt/classlib/application.h"
#include "shell/qt/classlib/application_texts.h"
#include "shell/qt/window/form1.h"

namespace {

struct TitleCase {
  const char* path;
  const char* title;
};

class TitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleTest, FollowsTheExecutablesFileName) {
  EXPECT_EQ(plinvor::TitreApplication(QString::fromUtf8(GetParam().path)),
            QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleTest,
    testing::Values(TitleCase{"/usr/bin/Plinvor", "Plinvor"},
                    TitleCase{"/opt/a.b/PLINVOR.bin", "Plinvor"},  // full stop in a folder: no effect
                    TitleCase{"plinvor", "plinvor"},  // a small first letter stays small
                    TitleCase{"/home/u/build/Plinvor.old.exe", "Plinvor"},  // cut at the first full stop
                    TitleCase{"/x/ÉCU.exe", "Écu"},  // lower case beyond ASCII
                    TitleCase{"/x/𝐏LINVOR", "𝐏linvor"},  // a first character outside the BMP stays whole
                    TitleCase{"/x/.hidden", ""}));

struct MessageCase {
  const char* message;
  const char* text;
};

class ErrorTextTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ErrorTextTest, AddsAFullStopAfterCharactersAboveIt) {
  EXPECT_EQ(plinvor::TexteMessageErreur(QString::fromUtf8(GetParam().message)),
            QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorTextTest,
                         testing::Values(MessageCase{"Disk full", "Disk full."},
                                         MessageCase{"Done.", "Done."},
                                         MessageCase{"Why?", "Why?."},  // '?' comes after '.'
                                         MessageCase{"(see log)", "(see log)"},  // ')' comes before '.'
                                         MessageCase{"Cost 5 -", "Cost 5 -"},  // '-' comes before '.'
                                         MessageCase{"'x' is not a valid floating point value",
                                                     "'x' is not a valid floating point value."},
                                         MessageCase{"Prix €", "Prix €."}, MessageCase{"", ""}));

TEST(Application, ClosingTheMainFormEndsTheLoopWithZero) {
  auto* app = qobject_cast<TApplication*>(qApp);
  if (!app->MainForm()) app->CreateForm(Form1);
  QTimer::singleShot(50, [] { Form1->close(); });
  EXPECT_EQ(app->Run(), 0);
  EXPECT_FALSE(Form1->isVisible());
}

// Whether process `pid` has a handler of its own for `signal` (the SigCgt
// mask of /proc/PID/status).
bool Catches(pid_t pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    bool ok = false;
    const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
    return ok && (mask >> (signal - 1) & 1);
  }
  return false;
}

// The real program, on the offscreen platform: the signals that end a
// session end it cleanly, with exit code 0, from the moment it has taken
// them over.
class EndingSignalTest : public testing::TestWithParam<int> {};

TEST_P(EndingSignalTest, EndsTheProgramWithZero) {
  QProcess program;
  program.start(QStringLiteral(PLINVOR_EXE), {});
  ASSERT_TRUE(program.waitForStarted());
  const auto pid = static_cast<pid_t>(program.processId());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Catches(pid, GetParam()); }, 10000))
      << "the program never took the signal over";
  ASSERT_EQ(program.state(), QProcess::Running);
  ::kill(pid, GetParam());
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest, testing::Values(SIGTERM, SIGHUP));

}  // namespace
