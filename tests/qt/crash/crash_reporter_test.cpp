// SPDX-License-Identifier: MIT
// The crash reporter: exceptions that escape event handlers are reported and
// shown and the program goes on; what leaves the program body, fatal signals
// and std::terminate are reported and end the process.
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "shell/qt/classlib/application.h"
#include "shell/qt/crash/crash_reporter.h"
#include "tests/qt/window/window_fixture.h"

namespace {

// Reports go to a fresh state folder; the error message goes to a list.
class CrashReporterTest : public WindowTest {
 protected:
  // XDG_STATE_HOME points at the fresh folder before the reporter is made, and the message box is
  // replaced before the window fixture's own setup runs, so that each report and message of a test
  // is meant to end up where Reports() and `shown` look.
  void SetUp() override {
    ASSERT_TRUE(state.isValid());
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    reporter = std::make_unique<plinvor::CrashReporter>(PLINVOR_VERSION);
    app()->SetMessageBox([this](const QString& caption, const QString& text) {
      shown.push_back({caption, text});
    });
    WindowTest::SetUp();
  }
  // Undoes SetUp in reverse order; the empty function ends the capture into `shown` before the
  // fixture, and `shown` with it, goes away.
  void TearDown() override {
    app()->SetMessageBox({});
    reporter.reset();
    qunsetenv("XDG_STATE_HOME");
  }
  static TApplication* app() { return qobject_cast<TApplication*>(qApp); }

  // Reads every crash-*.txt in the state folder, sorted by name; a file that does not open fails
  // the test and still adds an empty text.
  QStringList Reports() const {
    const QDir dir(state.path() + "/plinvor");
    QStringList texts;
    for (const QString& name : dir.entryList({"crash-*.txt"}, QDir::Files, QDir::Name)) {
      QFile f(dir.filePath(name));
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      texts << QString::fromUtf8(f.readAll());
    }
    return texts;
  }

  QTemporaryDir state;
  std::unique_ptr<plinvor::CrashReporter> reporter;
  // Caption and text of each message shown, in the order they came.
  std::vector<std::pair<QString, QString>> shown;
};

// The first "7" makes the key-down handler throw; the second, with `fail` cleared, shows that the
// field and the form still work afterwards.
TEST_F(CrashReporterTest, AnExceptionFromAKeyHandlerIsReportedShownAndTheProgramGoesOn) {
  bool fail = true;
  QObject::connect(form->edcfp, &TEdit::keyDown, [&](TEdit*, int, Qt::KeyboardModifiers) {
    if (fail) throw std::runtime_error("Handler failed");
  });
  // The reporter writes the report to standard error too; it is captured so that both copies can
  // be checked below.
  testing::internal::CaptureStderr();
  Type("7");
  const std::string err = testing::internal::GetCapturedStderr();

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, app()->Title());
  // The message box gets the exception's message with a full stop added, under the application's
  // title.
  EXPECT_EQ(shown[0].second, "Handler failed.");
  EXPECT_EQ(form->edcfp->text(), "") << "the failed key-down ends the key's handling";

  const QStringList reports = Reports();
  ASSERT_EQ(reports.size(), 1);
  // The same lines must appear in the report file and on standard error.
  for (const QString& text : {reports[0], QString::fromStdString(err)}) {
    EXPECT_TRUE(text.contains("Program: Plinvor " PLINVOR_VERSION)) << text.toStdString();
    // A UTC time in the form 2024-02-29T00:00:00Z.
    EXPECT_TRUE(text.contains(QRegularExpression("Time: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ")));
    EXPECT_TRUE(text.contains("Where: an event handler"));
    EXPECT_TRUE(text.contains("Exception: std::runtime_error"));
    EXPECT_TRUE(text.contains("Message: Handler failed"));
    EXPECT_TRUE(text.contains("TEdit::")) << "the trace names the frames it went through";
  }

  fail = false;
  Type("7");
  EXPECT_EQ(form->edcfp->text(), "7");
  EXPECT_EQ(form->edff->text(), "0.38");
}

// The first timer throws straight out of the event loop; the second, 20 ms later, only runs if the
// loop went on, and ends exec() with 0.
TEST_F(CrashReporterTest, AnExceptionEscapingAnyHandlerIsCaughtAndTheLoopGoesOn) {
  bool after = false;
  testing::internal::CaptureStderr();
  QTimer::singleShot(0, [] { throw std::length_error("Timer failed"); });
  QTimer::singleShot(20, [&] {
    after = true;
    QCoreApplication::exit(0);
  });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  // Nothing is checked on standard error here; capturing only keeps the report out of the test
  // log.
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(after);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, "Timer failed.");
  // Reports() reads the folder again on each call.
  ASSERT_EQ(Reports().size(), 1);
  EXPECT_TRUE(Reports()[0].contains("Exception: std::length_error"));
}

// EAbort thrown from a key-up handler gives neither a message nor a report.
TEST_F(CrashReporterTest, EAbortIsDroppedInSilence) {
  QObject::connect(form->edcfp, &TEdit::keyUp,
                   [](TEdit*, int, Qt::KeyboardModifiers) { throw plinvor::EAbort(); });
  Type("5");
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(Reports().isEmpty());
}

// A process that fails on purpose (crash_probe), with its own state folder.
struct ProbeRun {
  QProcess::ExitStatus status;
  int code;
  QString err;
  QStringList reports;
  // Taken right after start; the "kill" case expects it as the sender's process number.
  qint64 pid;
};

// Unlike Reports(), the files are not sorted and a file that does not open is skipped.
QStringList ReportsIn(const QString& state) {
  QStringList reports;
  const QDir dir(state + "/plinvor");
  for (const QString& name : dir.entryList({"crash-*.txt"}, QDir::Files)) {
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::ReadOnly)) reports << QString::fromUtf8(f.readAll());
  }
  return reports;
}

// `locale`, when given, is the probe's LC_ALL (and so its language).
ProbeRun RunProbe(const QString& mode, const QString& path = QString(), const QString& locale = QString()) {
  // The folder is removed when RunProbe returns, so the reports are read into the result before
  // that.
  QTemporaryDir state;
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_STATE_HOME", state.path());
  // A replaced PATH lets a test hide the symboliser from the probe.
  if (!path.isNull()) env.insert("PATH", path);
  // With LANGUAGE removed, LC_ALL alone chooses the language of the probe's texts.
  env.remove("LANGUAGE");
  if (!locale.isNull()) env.insert("LC_ALL", locale);
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(CRASH_PROBE), {mode});
  const qint64 pid = probe.processId();
  // Up to 30 s; on a timeout the test fails but the result is still filled from whatever the
  // process left.
  EXPECT_TRUE(probe.waitForFinished(30000));
  return {probe.exitStatus(), probe.exitCode(), QString::fromUtf8(probe.readAllStandardError()),
          ReportsIn(state.path()), pid};
}

// A normal exit with code 1: the reporter ends the process itself rather than through a signal.
TEST(CrashProbe, AnExceptionLeavingTheProgramBodyIsReportedAndEndsWithOne) {
  const ProbeRun run = RunProbe("throw");
  EXPECT_EQ(run.status, QProcess::NormalExit);
  EXPECT_EQ(run.code, 1);
  ASSERT_EQ(run.reports.size(), 1);
  EXPECT_TRUE(run.reports[0].contains("Where: the program body"));
  EXPECT_TRUE(run.reports[0].contains("Message: probe: left the program body"));
  EXPECT_TRUE(run.err.contains("Message: probe: left the program body"));
}

TEST(CrashProbe, NothingIsReportedWhenNothingFails) {
  const ProbeRun run = RunProbe("none");
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.reports.isEmpty());
  EXPECT_TRUE(run.err.isEmpty());
}

struct SignalCase {
  const char* mode;
  const char* name;
};

class FatalSignalTest : public testing::TestWithParam<SignalCase> {};

// CrashExit means the signal's default action killed the probe after the report was written.
TEST_P(FatalSignalTest, IsReportedWithATraceThenTakesItsDefaultAction) {
  const ProbeRun run = RunProbe(GetParam().mode);
  EXPECT_EQ(run.status, QProcess::CrashExit) << "the signal ends the process";
  ASSERT_EQ(run.reports.size(), 1) << run.err.toStdString();
  const QString& report = run.reports[0];
  EXPECT_TRUE(report.contains(QString("Exception: ") + GetParam().name)) << report.toStdString();
  EXPECT_TRUE(report.contains("Program: Plinvor " PLINVOR_VERSION));
  // Raw frames, and the mapping of the probe itself to resolve them.
  EXPECT_GE(report.count(QRegularExpression("\n#\\d+ 0x[0-9a-f]{16}\n")), 3) << report.toStdString();
  EXPECT_TRUE(report.contains("Executable mappings"));
  // The probe's own mapping line ends with its file name.
  EXPECT_TRUE(report.contains("crash_probe\n"));
  EXPECT_TRUE(run.err.contains(QString("Exception: ") + GetParam().name));
}

// The raw addresses come first; the symbolised part, read by eu-addr2line, comes after them.
TEST(CrashProbe, ASegvReportNamesTheFaultingFunctionAfterItsRawPart) {
  const ProbeRun run = RunProbe("segv");
  ASSERT_EQ(run.reports.size(), 1) << run.err.toStdString();
  const QString& report = run.reports[0];
  EXPECT_TRUE(report.contains("Message: the program received a fatal signal at address 0x0\n"))
      << report.toStdString();
  // Both headings must be there, the named one after the raw one.
  const qsizetype raw = report.indexOf("Stack trace (most recent call first; raw addresses):");
  const qsizetype named = report.indexOf("Functions and lines (eu-addr2line):");
  ASSERT_GE(raw, 0);
  ASSERT_GT(named, raw) << report.toStdString();
  // The fault happened in the probe's WriteThrough, called from its main.
  EXPECT_TRUE(report.mid(named).contains(
      QRegularExpression("\n#0 0x[0-9a-f]+: WriteThrough at [^\n]*crash_probe\\.cpp:\\d+")))
      << report.toStdString();
  // main is found somewhere below frame 0.
  EXPECT_TRUE(report.mid(named).contains(QRegularExpression("\n#\\d+ 0x[0-9a-f]+: main at ")));
  EXPECT_TRUE(report.endsWith("=== end of report ===\n"));
}

TEST(CrashProbe, ASignalReportSaysWhenItsFunctionsAreMissing) {
  // With no symboliser found, the report says so and keeps its raw part.
  const ProbeRun run = RunProbe("segv", "/nonexistent");  // no symboliser on PATH
  EXPECT_EQ(run.status, QProcess::CrashExit);
  ASSERT_EQ(run.reports.size(), 1) << run.err.toStdString();
  EXPECT_TRUE(
      run.reports[0].contains("Functions and lines: missing (eu-addr2line (elfutils) is not installed)\n"))
      << run.reports[0].toStdString();
  EXPECT_GE(run.reports[0].count(QRegularExpression("\n#\\d+ 0x[0-9a-f]{16}\n")), 3) << "the raw part stays";
}

// In "kill" mode SIGSEGV comes from kill(), so the report names the sending process and no
// faulting address.
TEST(CrashProbe, ASignalSentByAProcessNamesTheSenderNotAnAddress) {
  const ProbeRun run = RunProbe("kill");
  EXPECT_EQ(run.status, QProcess::CrashExit);
  ASSERT_EQ(run.reports.size(), 1) << run.err.toStdString();
  EXPECT_TRUE(run.reports[0].contains(
      QString("Message: the program received a fatal signal sent by process %1\n").arg(run.pid)))
      << run.reports[0].toStdString();
  EXPECT_FALSE(run.reports[0].contains("at address"));
}

// RLIMIT_FSIZE of 300 bytes cuts the file short; standard error still gets the whole report and
// says that the file was not written.
TEST(CrashProbe, AReportFileCutShortIsAnnouncedAsNotWritten) {
  const ProbeRun run = RunProbe("segv-small-files");
  EXPECT_EQ(run.status, QProcess::CrashExit);
  EXPECT_TRUE(run.err.contains("=== end of report ===")) << "standard error has the whole report";
  EXPECT_TRUE(run.err.contains("The report file could not be written: ")) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains("Crash report written to"));
}

// A report speaks the user's language, from a signal's handler too: its
// heading, labels, sentences and last line on standard error; the names of
// signals, exception types and tools stay as they are, and so does the
// heading that the stack trace library gives an exception's trace.
struct FrenchReportCase {
  const char* mode;
  // An empty text becomes a null QString in RunProbe, which then leaves PATH as it is.
  const char* path;  // the probe's PATH; "" keeps the test's own
  std::vector<const char*> lines;
};

class FrenchReportTest : public testing::TestWithParam<FrenchReportCase> {};

TEST_P(FrenchReportTest, IsWrittenInFrenchUnderAFrenchLocale) {
  const FrenchReportCase& c = GetParam();
  // A French locale for the probe, with LANGUAGE removed by RunProbe.
  const ProbeRun run = RunProbe(c.mode, *c.path ? QString(c.path) : QString(), "fr_FR.UTF-8");
  ASSERT_EQ(run.reports.size(), 1) << run.err.toStdString();
  const QString& report = run.reports[0];
  EXPECT_TRUE(report.startsWith("=== Rapport de plantage de Plinvor ===\nHeure : ")) << report.toStdString();
  EXPECT_TRUE(report.contains("\nProgramme : Plinvor " PLINVOR_VERSION ", processus "))
      << report.toStdString();
  for (const char* line : c.lines) {
    EXPECT_TRUE(report.contains(QString::fromUtf8(line))) << line << "\n" << report.toStdString();
  }
  EXPECT_TRUE(report.endsWith("=== fin du rapport ===\n")) << report.toStdString();
  EXPECT_TRUE(run.err.contains("Rapport de plantage écrit dans ")) << run.err.toStdString();
  // No English label or sentence may be left in either the file or standard error.
  for (const char* english : {"Where: ", "Message: ", "Crash report written to", "raw addresses"}) {
    EXPECT_FALSE(report.contains(english) || run.err.contains(english)) << english;
  }
}

// A SIGSEGV report with the symboliser and one without it, and an exception leaving the program
// body.
INSTANTIATE_TEST_SUITE_P(
    Reports, FrenchReportTest,
    testing::Values(
        FrenchReportCase{"segv",
                         "",
                         {"\nOù : un signal fatal (le programme se termine)\n",
                          "\nException : SIGSEGV (référence mémoire invalide)\n",
                          "\nMessage : le programme a reçu un signal fatal à l'adresse 0x0\n",
                          "\nTrace de la pile (appel le plus récent en premier ; adresses brutes) :\n",
                          "\nFonctions et lignes (eu-addr2line) :\n"}},
        FrenchReportCase{"segv",
                         "/nonexistent",
                         {"\nFonctions et lignes : absentes (eu-addr2line (elfutils) n'est pas installé)\n"}},
        FrenchReportCase{
            "throw",
            "",
            {"\nOù : le corps du programme (le programme se termine)\n", "\nException : std::runtime_error\n",
             "\nMessage : probe: left the program body\n"}}));

// Standard error is a pipe that is full and that nobody reads.
TEST(CrashProbe, AFullStandardErrorPipeDoesNotKeepTheProcessAlive) {
  // The probe's standard error is a pipe already full, so every write to it would block for good.
  QTemporaryDir state;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Non-blocking only while filling, so that the loop stops when write fails instead of hanging
  // the test.
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  const std::string block(4096, 'x');
  while (write(fds[1], block.data(), block.size()) > 0) {
  }
  // Blocking again, so the probe's writes to it block rather than fail.
  fcntl(fds[1], F_SETFL, 0);  // the probe's writes would block

  // posix_spawn lets the child get the full pipe as standard error and close its copy of the read
  // end.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const std::string stateVar = "XDG_STATE_HOME=" + state.path().toStdString();
  // Only the state folder and PATH are given; PATH falls back to /usr/bin:/bin when the test has
  // none.
  const std::string pathVar = std::string("PATH=") + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
  char* envp[] = {const_cast<char*>(stateVar.c_str()), const_cast<char*>(pathVar.c_str()), nullptr};
  char mode[] = "segv";
  char probe[] = CRASH_PROBE;
  char* argv[] = {probe, mode, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, probe, &actions, nullptr, argv, envp), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The test keeps the read end open until the probe ends; with no reader left, writes would fail
  // at once rather than block.
  close(fds[1]);

  int status = 0;
  pid_t ended = 0;
  // Checks every 100 ms, 300 times, about 30 s in all.
  for (int i = 0; i < 300 && ended == 0; ++i) {  // up to 30 s
    ended = waitpid(pid, &status, WNOHANG);
    if (ended == 0) usleep(100000);
  }
  // A probe still running is killed and reaped so that it does not outlive the test.
  if (ended == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  close(fds[0]);
  ASSERT_NE(ended, 0) << "the probe still ran after 30 s";
  // The probe must have ended by SIGSEGV, as a crash without the blocked pipe would.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
  const QStringList reports = ReportsIn(state.path());
  ASSERT_EQ(reports.size(), 1);
  // The report file is complete, however the writes to standard error went.
  EXPECT_TRUE(reports[0].endsWith("=== end of report ===\n")) << "the file has all of it";
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignalTest,
                         testing::Values(SignalCase{"segv", "SIGSEGV"}, SignalCase{"abort", "SIGABRT"},
                                         SignalCase{"fpe", "SIGFPE"}));

// std::terminate is reported once; the abort() that follows it ends the process with no second
// report.
TEST(CrashProbe, TerminateIsReportedOnceWithTheException) {
  const ProbeRun run = RunProbe("terminate");
  EXPECT_EQ(run.status, QProcess::CrashExit);
  ASSERT_EQ(run.reports.size(), 1) << "abort() after the report is not reported again";
  EXPECT_TRUE(run.reports[0].contains("Where: std::terminate"));
  EXPECT_TRUE(run.reports[0].contains("Exception: std::logic_error"));
}

}  // namespace
