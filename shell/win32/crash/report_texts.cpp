// SPDX-License-Identifier: MIT
#include "shell/win32/crash/report_texts.h"

#include <array>
#include <cstddef>

#include <windows.h>

namespace plinvor {
namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(ReportText::kCount);
using Table = std::array<const wchar_t*, kCount>;

// In the order of ReportText. The Linux program's reports use the same
// words, so that a report reads alike on both systems.
constexpr Table kEnglish = {
    L"=== Plinvor crash report ===",
    L"Time: ",
    L"Program: ",
    L", process ",
    L"Where: ",
    L"Exception: ",
    L"Message: ",
    L"=== end of report ===",
    L"Crash report written to ",
    L"The report file could not be written: ",
    L"No folder for crash reports is known (LOCALAPPDATA)",
    L"an unhandled structured exception (the program ends)",
    L"std::terminate (the program ends)",
    L"an event handler (the program goes on)",
    L"the program body (the program ends)",
    L"none",
    L"Unknown exception",
    L"terminate called without an active exception",
    L"the processor or the system raised an exception",
    L"unknown exception code",
    L", reading address ",
    L", writing address ",
    L", executing address ",
    L" at address ",
    L"Stack trace (most recent call first; module+offset, then function, file and line):",
    L"Functions and lines: missing (no debug information found for these modules)",
    L" frames left out",
    L"The program has stopped after an unexpected error.",
    L"Error: ",
};

constexpr Table kFrench = {
    L"=== Rapport de plantage de Plinvor ===",
    L"Heure : ",
    L"Programme : ",
    L", processus ",
    L"Où : ",
    L"Exception : ",
    L"Message : ",
    L"=== fin du rapport ===",
    L"Rapport de plantage écrit dans ",
    L"Le fichier du rapport n'a pas pu être écrit : ",
    L"Aucun dossier n'est connu pour les rapports de plantage (LOCALAPPDATA)",
    L"une exception structurée non traitée (le programme se termine)",
    L"std::terminate (le programme se termine)",
    L"un gestionnaire d'événement (le programme continue)",
    L"le corps du programme (le programme se termine)",
    L"aucune",
    L"Exception inconnue",
    L"terminate appelé sans exception active",
    L"le processeur ou le système a levé une exception",
    L"code d'exception inconnu",
    L", en lisant l'adresse ",
    L", en écrivant à l'adresse ",
    L", en exécutant l'adresse ",
    L" à l'adresse ",
    L"Trace de la pile (appel le plus récent en premier ; module+décalage, puis fonction, fichier et "
    L"ligne) :",
    L"Fonctions et lignes : absentes (aucune information de débogage trouvée pour ces modules)",
    L" cadres omis",
    L"Le programme s'est arrêté après une erreur inattendue.",
    L"Erreur : ",
};

}  // namespace

ReportLanguage UserReportLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH ? ReportLanguage::kFrench
                                                                  : ReportLanguage::kEnglish;
}

std::wstring_view Text(ReportText id, ReportLanguage language) {
  const Table& table = language == ReportLanguage::kFrench ? kFrench : kEnglish;
  return table[static_cast<std::size_t>(id)];
}

std::wstring_view Text(ReportText id) { return Text(id, UserReportLanguage()); }

}  // namespace plinvor
