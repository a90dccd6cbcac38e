// SPDX-License-Identifier: MIT
#include "shell/qt/startup/startup_preload.h"

#include <locale.h>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace plinvor {

// Qt's later call finds the configuration and the caches loaded.
StartupPreload::StartupPreload() : StartupPreload([] { FcInit(); }) {}

StartupPreload::StartupPreload(std::function<void()> load)
    : thread_([load = std::move(load)] {
        const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (c) uselocale(c);
        load();
        if (c) {
          uselocale(LC_GLOBAL_LOCALE);
          freelocale(c);
        }
      }) {}

StartupPreload::~StartupPreload() { thread_.join(); }

}  // namespace plinvor
