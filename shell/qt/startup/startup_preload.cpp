// SPDX-License-Identifier: MIT
#include "shell/qt/startup/startup_preload.h"

#include <fontconfig/fontconfig.h>

namespace plinvor {

// Qt's later call finds the configuration and the caches loaded.
StartupPreload::StartupPreload() : thread_([] { FcInit(); }) {}

StartupPreload::~StartupPreload() { thread_.join(); }

}  // namespace plinvor
