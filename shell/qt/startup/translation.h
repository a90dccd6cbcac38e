// SPDX-License-Identifier: MIT
// The program's own texts in the user's language.
//
// Every text that Plinvor writes in words of its own is English in the code
// and is looked up in the translation chosen here: French for a user whose
// messages are in French, English otherwise. The texts of the window itself
// (its caption "Plinvor Euro", the close hint "Quitter", the title from the
// executable's name) are the same in every language and never go through it.
//
// The language is the first one of the user's message languages (LANGUAGE,
// a list such as "de:fr:en", else LC_ALL, LC_MESSAGES, LANG) for which the
// program has a translation: English counts as one, so "en:fr" gives English
// and "de:fr" French. With none of them (C, de_DE...), English.
//
// The translations are compiled into the program (":/i18n/plinvor_LANG.qm").
// Qt's own texts (a field's context menu: "Coller", "Annuler"...) follow the
// same language, from Qt's translations (qtbase_LANG.qm in Qt's translations
// folder, Debian's qt6-translations-l10n); without them they stay English.
#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

namespace plinvor {

// Chooses and loads the translation for `locale`'s message languages; by
// default the user's. Made before the application object, so that the texts
// of a failed start are translated too; the crash reports take their words
// from it once they are told to (UseReportTexts, crash/report_texts.h).
// Loading again replaces the choice.
void LoadTranslation();
void LoadTranslation(const QLocale& locale);

// The language of the translation loaded ("fr", "en"); "" before any load.
QString TranslationLanguage();

// Hands the translation, and Qt's, to `application`, so that tr(), the form
// descriptions and Qt's own widgets use them too. Done once the application object exists.
void InstallTranslation(QCoreApplication& application);

// `source` (marked with QT_TRANSLATE_NOOP(context, ...) where it is written)
// in the language loaded; `source` itself when the translation lacks it.
// Needs no application object.
QString Translate(const char* context, const char* source);

}  // namespace plinvor
