// SPDX-License-Identifier: MIT
#include "shell/qt/startup/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shell/qt/startup/resources.h"

namespace plinvor {
namespace {

// Lives until the process ends: the application object and every text
// looked up may use it up to then.
QTranslator& Translator() {
  static QTranslator* translator = new QTranslator;
  return *translator;
}

// Qt's own texts (a field's context menu, the buttons of a message box),
// from the translations that Qt installs (Debian: qt6-translations-l10n).
QTranslator& QtTranslator() {
  static QTranslator* translator = new QTranslator;
  return *translator;
}

}  // namespace

void LoadTranslation() { LoadTranslation(QLocale::system()); }

void LoadTranslation(const QLocale& locale) {
  LoadResources();
  // QTranslator tries each of the locale's message languages in turn
  // (plinvor_fr_FR.qm, plinvor_fr.qm...) and keeps the first that exists.
  if (!Translator().load(locale, QStringLiteral("plinvor"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    // No translation for any of them: the texts as written, in English.
    (void)Translator().load(QStringLiteral("plinvor_en"), QStringLiteral(":/i18n"));
  }
  // Qt's texts in the language chosen for ours, not in the first of the
  // user's languages that Qt has: one language in the whole window. A
  // language that Qt's translations lack (or none installed) leaves Qt's
  // texts as written, in English; a load that finds nothing also drops the
  // previous one.
  (void)QtTranslator().load(QStringLiteral("qtbase_") + TranslationLanguage(),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString TranslationLanguage() { return Translator().language().section(u'_', 0, 0); }

void InstallTranslation(QCoreApplication& application) {
  application.installTranslator(&QtTranslator());
  application.installTranslator(&Translator());
}

QString Translate(const char* context, const char* source) {
  const QString translated = Translator().translate(context, source);
  return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace plinvor
