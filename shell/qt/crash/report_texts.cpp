// SPDX-License-Identifier: MIT
#include "shell/qt/crash/report_texts.h"

#include <atomic>

#include "shell/qt/startup/translation.h"

namespace plinvor {
namespace {

// Lock-free, so that a signal handler reads it safely.
std::atomic<Language> inUse{Language::kEnglish};
static_assert(std::atomic<Language>::is_always_lock_free);

}  // namespace

std::string_view Text(ReportText id) { return ReportWords(id, inUse.load(std::memory_order_acquire)); }

void UseReportTexts() {
  inUse.store(TranslationLanguage() == QLatin1String("fr") ? Language::kFrench : Language::kEnglish,
              std::memory_order_release);
}

}  // namespace plinvor
