// SPDX-License-Identifier: MIT
// The application's message loop ends when the hotspot closes the main
// form: Run returns 0 and the form is hidden. A program of its own, since an
// application's loop runs once.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "shell/win32/classlib/application.h"
#include "shell/win32/window/form1.h"

namespace {

// Runs the application's loop while `meanwhile` runs on a thread of its
// own; then, if the loop has not ended within 10 s, a quit of code 99 ends
// it. The loop's exit code.
int RunWithWatchdog(plinvor::TApplication& application, const std::function<void()>& meanwhile = {}) {
  const DWORD loopThread = GetCurrentThreadId();
  std::atomic<bool> ended{false};
  std::thread watchdog([&] {
    if (meanwhile) meanwhile();
    for (int i = 0; i < 1000 && !ended; ++i) Sleep(10);
    if (!ended) PostThreadMessageW(loopThread, WM_QUIT, 99, 0);
  });
  const int code = application.Run();
  ended = true;
  watchdog.join();
  return code;
}

TEST(RunTest, EndsWithExitCodeZeroWhenTheHotspotClosesTheMainForm) {
  plinvor::TApplication application(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  application.CreateForm(Form1);
  // The click waits in the queue for the loop; a quit of another code ends
  // the loop if the click does not.
  PostMessageW(Form1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(342, 80));
  PostMessageW(Form1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(342, 80));
  EXPECT_EQ(RunWithWatchdog(application), 0);
  EXPECT_FALSE(IsWindowVisible(Form1->Handle()));
  Form1 = nullptr;
  application.DestroyForms();
}

// The end of the session ends the loop: the form, the application's one
// top-level window, hears Windows ask (WM_QUERYENDSESSION: yes) and tell
// (WM_ENDSESSION).
TEST(RunTest, EndsWithExitCodeZeroWhenTheSessionEnds) {
  plinvor::TApplication application(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  application.CreateForm(Form1);
  const HWND form = Form1->Handle();
  LRESULT mayEnd = FALSE;
  const int code = RunWithWatchdog(application, [&] {
    mayEnd = SendMessageW(form, WM_QUERYENDSESSION, 0, 0);
    SendMessageW(form, WM_ENDSESSION, TRUE, 0);
  });
  EXPECT_EQ(mayEnd, TRUE);
  EXPECT_EQ(code, 0);
  Form1 = nullptr;
  application.DestroyForms();
}

// `start /max`: a fixed skinned window never maximises. The form shows at
// its own place and size, with the application's icon for window switchers.
TEST(RunTest, AStartAskedToMaximiseShowsTheFormAsUsualWithTheApplicationsIcon) {
  plinvor::TApplication application(GetModuleHandleW(nullptr), SW_SHOWMAXIMIZED);
  application.CreateForm(Form1);
  RECT made{};
  GetWindowRect(Form1->Handle(), &made);
  PostQuitMessage(0);  // the loop shows the form, then ends
  EXPECT_EQ(application.Run(), 0);
  EXPECT_TRUE(IsWindowVisible(Form1->Handle()));
  EXPECT_FALSE(IsZoomed(Form1->Handle()));
  RECT shown{};
  GetWindowRect(Form1->Handle(), &shown);
  EXPECT_TRUE(EqualRect(&made, &shown)) << "shown at " << shown.left << "," << shown.top << ", "
                                        << shown.right - shown.left << "x" << shown.bottom - shown.top;
  ASSERT_NE(application.Icon(), nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(Form1->Handle(), GCLP_HICON)), application.Icon());
  Form1 = nullptr;
  application.DestroyForms();
}

}  // namespace
