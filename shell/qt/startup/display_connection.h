// SPDX-License-Identifier: MIT
// DisplayConnection: a clean failure when no display can be opened;
// DisplayLoss: a clean end when the display goes away.
//
// The application object connects to the display when it is made. When no
// platform plugin can connect (no X server at DISPLAY, no compositor at
// WAYLAND_DISPLAY, no plugin for QT_QPA_PLATFORM), Qt prints warnings and then
// aborts. While a DisplayConnection lives, Qt's messages are held back
// instead; if the connection fails, one line that names what was tried goes
// to standard error, in the user's language (translation.h), for example
//   Plinvor: cannot open a display: tried wayland (WAYLAND_DISPLAY=wayland-9), then xcb (DISPLAY=:99)
//   Plinvor: cannot open a display: tried x11 (no such platform)
// (a platform is said not to exist when Qt's list of the platforms it has
// leaves it out), and the process ends with exit code 1: no abort, no crash
// report, no core dump. Any other fatal message is passed on as it is, after
// the held ones, and ends the program as Qt's fatal errors do. When the
// connection succeeds, the held messages are passed on as they came, and
// Qt's messages go their usual way again. Messages may come from any thread.
#pragma once

#include <string>
#include <vector>

namespace plinvor {

class DisplayConnection {
 public:
  DisplayConnection();
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;
};

// When the connection breaks while the program runs (the X server or the
// compositor ends), Qt says so in English and ends the process with 1. While a
// DisplayLoss lives, the process still ends with 1, but after one line of
// its own in the user's language instead, naming the platform given (the
// application's) with its setting:
//   Plinvor: the connection to the display was lost: xcb (DISPLAY=:99)
// No crash report: nothing went wrong in the program. Qt's other messages go
// their usual way.
class DisplayLoss {
 public:
  explicit DisplayLoss(const std::string& platform);
  ~DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;
};

// The platforms that Qt tries, in its order: QT_QPA_PLATFORM's list when it
// is set; otherwise wayland first when WAYLAND_DISPLAY is set or
// XDG_SESSION_TYPE is "wayland", then xcb.
std::vector<std::string> TriedPlatforms();

}  // namespace plinvor
