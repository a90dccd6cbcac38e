// SPDX-License-Identifier: MIT
#include "shell/qt/classlib/application_texts.h"

#include <QByteArray>

#include "shell/behaviour/application_texts.h"

namespace plinvor {

QString TitreApplication(const QString& cheminExecutable) {
  const QByteArray path = cheminExecutable.toUtf8();
  // The shared rules take the UTF-8 bytes of the path, with "/" as the folder separator, and
  // return the title's first character and its rest.
  const TitleParts parts =
      ApplicationTitleParts({path.constData(), static_cast<std::size_t>(path.size())}, "/");
  const auto text = [](std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  };
  // Only the rest is lowered: "PLINVOR.bin" gives "P" + "linvor".
  return text(parts.first) + text(parts.rest).toLower();
}

QString TexteMessageErreur(const QString& message) {
  return QString::fromStdString(ErrorBoxText(message.toStdString()));
}

}  // namespace plinvor
