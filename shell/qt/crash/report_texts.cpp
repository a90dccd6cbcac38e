// SPDX-License-Identifier: MIT
#include "shell/qt/crash/report_texts.h"

#include <array>
#include <atomic>
#include <string>

#include <QtGlobal>

#include "shell/qt/startup/translation.h"

namespace plinvor {
namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(ReportText::kCount);

// In the order of ReportText.
constexpr std::array<const char*, kCount> kEnglish = {
    QT_TRANSLATE_NOOP("CrashReport", "=== Plinvor crash report ==="),
    QT_TRANSLATE_NOOP("CrashReport", "Time: "),
    QT_TRANSLATE_NOOP("CrashReport", "Program: "),
    QT_TRANSLATE_NOOP("CrashReport", ", process "),
    QT_TRANSLATE_NOOP("CrashReport", "Where: "),
    QT_TRANSLATE_NOOP("CrashReport", "Exception: "),
    QT_TRANSLATE_NOOP("CrashReport", "Message: "),
    QT_TRANSLATE_NOOP("CrashReport", "=== end of report ==="),
    QT_TRANSLATE_NOOP("CrashReport", "Crash report written to "),
    QT_TRANSLATE_NOOP("CrashReport", "The report file could not be written: "),
    QT_TRANSLATE_NOOP("CrashReport", "a fatal signal (the program ends)"),
    QT_TRANSLATE_NOOP("CrashReport", "std::terminate (the program ends)"),
    QT_TRANSLATE_NOOP("CrashReport", "an event handler (the program goes on)"),
    QT_TRANSLATE_NOOP("CrashReport", "the program body (the program ends)"),
    QT_TRANSLATE_NOOP("CrashReport", "none"),
    QT_TRANSLATE_NOOP("CrashReport", "Unknown exception"),
    QT_TRANSLATE_NOOP("CrashReport", "terminate called without an active exception"),
    QT_TRANSLATE_NOOP("CrashReport", "the program received a fatal signal"),
    QT_TRANSLATE_NOOP("CrashReport", " sent by process "),
    QT_TRANSLATE_NOOP("CrashReport", " at address "),
    QT_TRANSLATE_NOOP("CrashReport", "SIGSEGV (invalid memory reference)"),
    QT_TRANSLATE_NOOP("CrashReport", "SIGBUS (bus error)"),
    QT_TRANSLATE_NOOP("CrashReport", "SIGILL (illegal instruction)"),
    QT_TRANSLATE_NOOP("CrashReport", "SIGFPE (arithmetic exception)"),
    QT_TRANSLATE_NOOP("CrashReport", "SIGABRT (abort)"),
    QT_TRANSLATE_NOOP("CrashReport", "fatal signal"),
    QT_TRANSLATE_NOOP("CrashReport",
                      "Executable mappings (a frame's file offset is address - start + offset; "
                      "addr2line -f -C -e <file> <file offset> names it):"),
    QT_TRANSLATE_NOOP("CrashReport", "Stack trace (most recent call first; raw addresses):"),
    QT_TRANSLATE_NOOP("CrashReport", "Functions and lines: missing"),
    QT_TRANSLATE_NOOP("CrashReport", "Functions and lines (eu-addr2line):"),
    QT_TRANSLATE_NOOP("CrashReport", "eu-addr2line (elfutils) is not installed"),
    QT_TRANSLATE_NOOP("CrashReport", "no pipe to the symboliser"),
    QT_TRANSLATE_NOOP("CrashReport", "the symboliser could not be started"),
    QT_TRANSLATE_NOOP("CrashReport", "the symboliser took too long (over 10 s)"),
    QT_TRANSLATE_NOOP("CrashReport", "the symboliser gave no answer"),
};

using Table = std::array<std::string_view, kCount>;

constexpr Table EnglishTable() {
  Table table{};
  for (std::size_t i = 0; i < kCount; ++i) table[i] = kEnglish[i];
  return table;
}
constexpr Table kEnglishTable = EnglishTable();

// A lock-free pointer, so that a signal handler reads it safely.
std::atomic<const Table*> inUse{&kEnglishTable};
static_assert(std::atomic<const Table*>::is_always_lock_free);

}  // namespace

std::string_view Text(ReportText id) {
  return (*inUse.load(std::memory_order_acquire))[static_cast<std::size_t>(id)];
}

void UseReportTexts() {
  // Never freed: a report in a signal handler may be reading the old table
  // or this one at any moment until the process ends. The program chooses
  // its language once.
  struct Translated {
    std::array<std::string, kCount> texts;
    Table table;
  };
  auto* translated = new Translated;
  for (std::size_t i = 0; i < kCount; ++i) {
    translated->texts[i] = Translate("CrashReport", kEnglish[i]).toStdString();
    translated->table[i] = translated->texts[i];
  }
  inUse.store(&translated->table, std::memory_order_release);
}

}  // namespace plinvor
