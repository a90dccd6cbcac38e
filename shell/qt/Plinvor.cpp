// SPDX-License-Identifier: MIT
// The program body: the crash reporter first, the user's language, the
// application object, the one window (which reads the regional separators),
// the event loop; then everything is taken down in the reverse order and the
// process ends with the loop's exit code (0), or with 1 if an exception left
// the body.
#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

#include "shell/qt/classlib/application.h"
#include "shell/qt/crash/crash_reporter.h"
#include "shell/qt/crash/program_body.h"
#include "shell/qt/crash/report_texts.h"
#include "shell/qt/startup/display_connection.h"
#include "shell/qt/startup/startup_preload.h"
#include "shell/qt/startup/termination_signals.h"
#include "shell/qt/startup/translation.h"
#include "shell/qt/window/form1.h"

namespace {

// Qt's Wayland platform (qtwayland 6.4) can hang for good while the
// application object is destroyed: ~QWaylandDisplay waits for Qt's Wayland
// event thread, which waits in wl_display_read_events for a read that another
// of Qt's readers prepared and never completes. It shows in a few closes in
// ten when the program shares a busy CPU; nothing of ours is involved by then
// (the window is gone, no thread or timer of ours runs). So on Wayland the
// process ends once our own side is taken down, without the platform's
// teardown: that teardown only frees memory and closes the connection, which
// the end of the process does as well, and the program keeps no state that
// could be lost.
bool SkipsPlatformTeardown(const TApplication& application) {
  return application.platformName() == QLatin1String("wayland");
}

}  // namespace

int main(int argc, char** argv) {
  bool endNow = false;
  int code = 0;
  {
    plinvor::CrashReporter reporter(PLINVOR_VERSION);
    code = plinvor::RunProgramBody([&] {
      plinvor::TerminationSignals::Install();
      plinvor::StartupPreload preload;
      plinvor::LoadTranslation();  // before the first text: a failed start speaks it too
      plinvor::UseReportTexts();  // and so do the crash reports from now on
      std::optional<plinvor::DisplayLoss> displayLoss;  // outlives the application object
      std::unique_ptr<TApplication> application;
      {
        plinvor::DisplayConnection connection;
        application = std::make_unique<TApplication>(argc, argv);
      }
      displayLoss.emplace(application->platformName().toStdString());
      application->CreateForm(Form1);
      const int loopCode = application->Run();
      Form1 = nullptr;
      application->DestroyForms();
      if (SkipsPlatformTeardown(*application)) {
        endNow = true;
        (void)application.release();  // left to the end of the process
      }
      return loopCode;
    });
  }  // the crash reporter is removed last
  if (endNow) {
    std::fflush(nullptr);
    _exit(code);
  }
  return code;
}
