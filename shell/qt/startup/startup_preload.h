// SPDX-License-Identifier: MIT
// StartupPreload: fontconfig's configuration and font caches, loaded on a
// thread of its own while the application object connects to the display.
//
// The first text layout of an edit field asks fontconfig for them; loading
// them on the GUI thread would come before the first frame. The thread calls
// fontconfig only, never Qt: Qt must not be used by a second thread before
// the application object exists. The first thread that gives Qt work becomes
// Qt's main thread, and the application object's constructor resets the
// plugin paths, which Qt's image and plugin loaders read, without a lock.
// The thread reads numbers under the C locale of its own: the application
// object sets the process's locale (setlocale) while fontconfig may be
// parsing its configuration, and a decimal separator that changes in the
// middle of that made fontconfig refuse "1.2" in a French session.
// Made first thing in the program body; the destructor waits for the thread.
#pragma once

#include <functional>
#include <thread>

namespace plinvor {

class StartupPreload {
 public:
  StartupPreload();
  // The same thread running `load` instead of fontconfig's loading.
  explicit StartupPreload(std::function<void()> load);
  ~StartupPreload();
  StartupPreload(const StartupPreload&) = delete;
  StartupPreload& operator=(const StartupPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace plinvor
