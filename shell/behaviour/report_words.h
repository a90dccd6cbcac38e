// SPDX-License-Identifier: MIT
// The words of the crash reports (and of the Windows crash message box), in
// English and in French, for both programs' reporters.
//
// A report may be written at any moment, from a fatal signal's handler or an
// unhandled structured exception too, so the words are constant tables in
// UTF-8: looking one up neither allocates nor locks. Each program has its
// own way of choosing the language and of writing (report_texts.h in
// shell/qt/crash and shell/win32/crash). What a report names rather than
// says stays as it is in every language: signal, exception type and code
// names, addresses, paths, module and function names, the tools' names.
// Some words serve one program only (signals on Linux, structured
// exceptions and the message box on Windows).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/behaviour/language.h"

namespace plinvor {

enum class ReportText {
  // The frame of every report.
  kHeading,
  kTime,
  kProgram,
  kProcess,
  kWhere,
  kException,
  kMessage,
  kEnd,
  kWrittenTo,
  kNotWritten,
  kNoFolder,
  // What a failure escaped from.
  kFromFatalSignal,
  kFromStructuredException,
  kFromTerminate,
  kFromEventHandler,
  kFromProgramBody,
  // What a failure was.
  kNoException,
  kUnknownException,
  kTerminateWithoutException,
  kFatalSignal,
  kSentByProcess,
  kStructuredException,
  kUnknownCode,
  kReadingAddress,
  kWritingAddress,
  kExecutingAddress,
  kAtAddress,
  kSigsegv,
  kSigbus,
  kSigill,
  kSigfpe,
  kSigabrt,
  kOtherSignal,
  // A fatal signal's trace on Linux, and why names may be missing from it.
  kMappings,
  kRawStack,
  kLinesMissing,
  kLines,
  kNoSymboliser,
  kNoPipe,
  kSymboliserNotStarted,
  kSymboliserTooLong,
  kSymboliserNoAnswer,
  // The stack trace on Windows.
  kStackTrace,
  kNoDebugInformation,
  kFramesLeftOut,
  // The crash message box on Windows.
  kBoxStopped,
  kBoxError,
  kCount
};

inline constexpr std::size_t kReportTextCount = static_cast<std::size_t>(ReportText::kCount);
using ReportWordTable = std::array<std::string_view, kReportTextCount>;

// In the order of ReportText; each a string literal, so a NUL follows it.
inline constexpr ReportWordTable kEnglishReportWords = {
    "=== Plinvor crash report ===",
    "Time: ",
    "Program: ",
    ", process ",
    "Where: ",
    "Exception: ",
    "Message: ",
    "=== end of report ===",
    "Crash report written to ",
    "The report file could not be written: ",
    "No folder for crash reports is known (LOCALAPPDATA)",
    "a fatal signal (the program ends)",
    "an unhandled structured exception (the program ends)",
    "std::terminate (the program ends)",
    "an event handler (the program goes on)",
    "the program body (the program ends)",
    "none",
    "Unknown exception",
    "terminate called without an active exception",
    "the program received a fatal signal",
    " sent by process ",
    "the processor or the system raised an exception",
    "unknown exception code",
    ", reading address ",
    ", writing address ",
    ", executing address ",
    " at address ",
    "SIGSEGV (invalid memory reference)",
    "SIGBUS (bus error)",
    "SIGILL (illegal instruction)",
    "SIGFPE (arithmetic exception)",
    "SIGABRT (abort)",
    "fatal signal",
    "Executable mappings (a frame's file offset is address - start + offset; addr2line -f -C -e <file> <file "
    "offset> names it):",
    "Stack trace (most recent call first; raw addresses):",
    "Functions and lines: missing",
    "Functions and lines (eu-addr2line):",
    "eu-addr2line (elfutils) is not installed",
    "no pipe to the symboliser",
    "the symboliser could not be started",
    "the symboliser took too long (over 10 s)",
    "the symboliser gave no answer",
    "Stack trace (most recent call first; module+offset, then function, file and line):",
    "Functions and lines: missing (no debug information found for these modules)",
    " frames left out",
    "The program has stopped after an unexpected error.",
    "Error: ",
};

inline constexpr ReportWordTable kFrenchReportWords = {
    "=== Rapport de plantage de Plinvor ===",
    "Heure : ",
    "Programme : ",
    ", processus ",
    "Où : ",
    "Exception : ",
    "Message : ",
    "=== fin du rapport ===",
    "Rapport de plantage écrit dans ",
    "Le fichier du rapport n'a pas pu être écrit : ",
    "Aucun dossier n'est connu pour les rapports de plantage (LOCALAPPDATA)",
    "un signal fatal (le programme se termine)",
    "une exception structurée non traitée (le programme se termine)",
    "std::terminate (le programme se termine)",
    "un gestionnaire d'événement (le programme continue)",
    "le corps du programme (le programme se termine)",
    "aucune",
    "Exception inconnue",
    "terminate appelé sans exception active",
    "le programme a reçu un signal fatal",
    " envoyé par le processus ",
    "le processeur ou le système a levé une exception",
    "code d'exception inconnu",
    ", en lisant l'adresse ",
    ", en écrivant à l'adresse ",
    ", en exécutant l'adresse ",
    " à l'adresse ",
    "SIGSEGV (référence mémoire invalide)",
    "SIGBUS (erreur de bus)",
    "SIGILL (instruction illégale)",
    "SIGFPE (exception arithmétique)",
    "SIGABRT (abandon)",
    "signal fatal",
    "Projections exécutables (la position d'un cadre dans son fichier est adresse - début + décalage ; "
    "addr2line -f -C -e <fichier> <position> le nomme) :",
    "Trace de la pile (appel le plus récent en premier ; adresses brutes) :",
    "Fonctions et lignes : absentes",
    "Fonctions et lignes (eu-addr2line) :",
    "eu-addr2line (elfutils) n'est pas installé",
    "aucun tube vers le symboliseur",
    "le symboliseur n'a pas pu être lancé",
    "le symboliseur a mis trop de temps (plus de 10 s)",
    "le symboliseur n'a rien répondu",
    "Trace de la pile (appel le plus récent en premier ; module+décalage, puis fonction, fichier et ligne) :",
    "Fonctions et lignes : absentes (aucune information de débogage trouvée pour ces modules)",
    " cadres omis",
    "Le programme s'est arrêté après une erreur inattendue.",
    "Erreur : ",
};

// Every word stated in both languages: a table shorter than ReportText
// would leave the last words empty.
constexpr bool Complete(const ReportWordTable& table) {
  for (const std::string_view words : table) {
    if (words.empty()) return false;
  }
  return true;
}
static_assert(Complete(kEnglishReportWords) && Complete(kFrenchReportWords));

// The table of `language`.
constexpr const ReportWordTable& ReportWords(Language language) {
  return language == Language::kFrench ? kFrenchReportWords : kEnglishReportWords;
}

// The words `id` in `language`, UTF-8, NUL-terminated (data() is a C string
// too). Async-signal-safe.
constexpr std::string_view ReportWords(ReportText id, Language language) {
  return ReportWords(language)[static_cast<std::size_t>(id)];
}

}  // namespace plinvor
