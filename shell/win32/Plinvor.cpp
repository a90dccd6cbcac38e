// SPDX-License-Identifier: MIT
// The program body: the crash reporter first, the application object, the
// one window (which reads the regional separators), the message loop; then
// everything is taken down in the reverse order and the process ends with
// the loop's exit code (0), or with 1 if an exception left the body.
#include <windows.h>

#include "shell/win32/classlib/application.h"
#include "shell/win32/crash/crash_reporter.h"
#include "shell/win32/crash/program_body.h"
#include "shell/win32/window/form1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  int code = 0;
  {
    plinvor::CrashReporter reporter(PLINVOR_VERSION);
    code = plinvor::RunProgramBody([&] {
      plinvor::TApplication application(instance, showCommand);
      application.CreateForm(Form1);
      const int loopCode = application.Run();
      Form1 = nullptr;
      application.DestroyForms();
      return loopCode;
    });
  }  // the crash reporter is removed last
  return code;
}
