// SPDX-License-Identifier: MIT
#include "shell/qt/startup/display_connection.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "shell/qt/startup/translation.h"

namespace plinvor {
namespace {

QtMessageHandler previous = nullptr;

// Qt may log from a thread of its own while the application object connects.
std::mutex heldLock;
struct HeldMessage {
  QtMsgType type;
  QByteArray category, file, function, text;
  int line;
};
std::vector<HeldMessage>* held = nullptr;

// One platform that Qt tries, as the failure line names it: with the setting
// it reads, or as no platform at all when Qt has none of that name.
struct TriedPlatform {
  std::string name;  // in lower case, without options, as Qt looks it up
  std::string described, missing;
};
// Made before Qt starts: a platform plugin may change the environment.
std::vector<TriedPlatform>* tried = nullptr;
std::string* failureText = nullptr;  // the line, with %1 for the platforms
std::string* then = nullptr;

std::string Translated(const char* source) { return Translate("DisplayConnection", source).toStdString(); }

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return std::string(name) + "=" +
         (value && *value ? value : Translated(QT_TRANSLATE_NOOP("DisplayConnection", "(unset)")));
}

// A platform may carry options after a colon (xcb:foo=bar).
std::string NameOf(const std::string& platform) {
  return QString::fromStdString(platform.substr(0, platform.find(':'))).toLower().toStdString();
}

std::string Described(const std::string& platform) {
  const std::string name = NameOf(platform);
  if (name == "wayland" || name.rfind("wayland-", 0) == 0)
    return platform + " (" + Setting("WAYLAND_DISPLAY") + ")";
  if (name == "xcb") return platform + " (" + Setting("DISPLAY") + ")";
  return platform;
}

// The platforms that Qt's fatal message lists as the ones it has, in lower
// case; empty when it lists none.
std::vector<std::string> AvailablePlatforms(const QString& fatal) {
  static const QLatin1String kList("Available platform plugins are: ");
  std::vector<std::string> names;
  const qsizetype start = fatal.indexOf(kList);
  if (start < 0) return names;
  QString list = fatal.mid(start + kList.size());
  list = list.left(list.indexOf(QLatin1Char('\n'))).trimmed();
  if (list.endsWith(QLatin1Char('.'))) list.chop(1);
  for (const QString& name : list.split(QLatin1String(", "), Qt::SkipEmptyParts))
    names.push_back(name.trimmed().toLower().toStdString());
  return names;
}

// The line said when no display opens, naming each platform tried; one
// that is not `available` (when Qt said which are) is said not to exist.
std::string FailureLine(const std::vector<std::string>& available) {
  std::string platforms;
  for (const TriedPlatform& p : *tried) {
    if (!platforms.empty()) platforms += *then;
    const bool exists =
        available.empty() || std::find(available.begin(), available.end(), p.name) != available.end();
    platforms += exists ? p.described : p.missing;
  }
  return QString::fromStdString(*failureText).arg(QString::fromStdString(platforms)).toStdString() + "\n";
}

// Qt's fatal message when no platform plugin could connect or load.
bool NoDisplay(const QString& fatal) {
  return fatal.contains(QLatin1String("no Qt platform plugin could be initialized"));
}

// Gives Qt's messages their usual way again, after the held ones.
void PassOnHeld() {
  qInstallMessageHandler(previous);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard<std::mutex> lock(heldLock);
    messages = std::move(*held);
    held->clear();
  }
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    qt_message_output(m.type, context, QString::fromUtf8(m.text));
  }
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && NoDisplay(text)) {
    const std::string line = FailureLine(AvailablePlatforms(text));
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
  }
  if (type == QtFatalMsg) {
    // Another fatal error is what it says, not a missing display: it goes
    // out as Qt writes it, after what was held, and Qt then ends the
    // program as it does for any fatal error.
    PassOnHeld();
    qt_message_output(type, context, text);
    return;
  }
  const std::lock_guard<std::mutex> lock(heldLock);
  held->push_back({type, QByteArray(context.category), QByteArray(context.file), QByteArray(context.function),
                   text.toUtf8(), context.line});
}

// While a DisplayLoss lives: the line said when the display is lost, made
// beforehand and never freed (Qt may report the loss from a thread of its
// own, at any time), and the handler it replaces.
char lossLine[512];
std::size_t lossLineLength = 0;
QtMessageHandler beforeLoss = nullptr;

// Qt's messages when the connection to the display breaks: the xcb plugin's
// (from its event processing, or from Xlib's I/O error handler) and the
// wayland plugin's. Qt ends the process with 1 right after each.
bool LostDisplay(const QString& text) {
  return text.startsWith(QLatin1String("The X11 connection broke")) ||
         text.startsWith(QLatin1String("The Wayland connection broke")) ||
         text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void WatchForLoss(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtDebugMsg && LostDisplay(text)) {
    // Qt's threads may see the loss at once: the first says it and ends the
    // process, now as Qt would, and before Xlib adds lines of its own; the
    // others wait for that end.
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (said.test_and_set()) {
      for (;;) pause();
    }
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, lossLine, lossLineLength);
    _exit(1);
  }
  beforeLoss(type, context, text);
}

}  // namespace

std::vector<std::string> TriedPlatforms() {
  std::vector<std::string> platforms;
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (chosen && *chosen) {
    std::string list = chosen;
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t end = std::min(list.find(';', start), list.size());
      if (end > start) platforms.push_back(list.substr(start, end - start));
      start = end + 1;
    }
  } else {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if ((wayland && *wayland) || (session && std::strcmp(session, "wayland") == 0)) {
      platforms.push_back("wayland");
    }
    platforms.push_back("xcb");
  }
  return platforms;
}

DisplayConnection::DisplayConnection() {
  held = new std::vector<HeldMessage>;
  tried = new std::vector<TriedPlatform>;
  for (const std::string& platform : TriedPlatforms()) {
    //: %1 is a platform name that Qt has no plugin for.
    const QString missing =
        Translate("DisplayConnection", QT_TRANSLATE_NOOP("DisplayConnection", "%1 (no such platform)"));
    tried->push_back(
        {NameOf(platform), Described(platform), missing.arg(QString::fromStdString(platform)).toStdString()});
  }
  //: %1 names each platform tried, with its setting.
  failureText = new std::string(
      Translated(QT_TRANSLATE_NOOP("DisplayConnection", "Plinvor: cannot open a display: tried %1")));
  then = new std::string(Translated(QT_TRANSLATE_NOOP("DisplayConnection", ", then ")));
  previous = qInstallMessageHandler(Hold);
}

DisplayConnection::~DisplayConnection() {
  PassOnHeld();
  delete held;
  held = nullptr;
  delete tried;
  tried = nullptr;
  delete failureText;
  failureText = nullptr;
  delete then;
  then = nullptr;
}

DisplayLoss::DisplayLoss(const std::string& platform) {
  //: %1 is the platform that the program was connected through, with its setting.
  const std::string line =
      Translate("DisplayConnection",
                QT_TRANSLATE_NOOP("DisplayConnection", "Plinvor: the connection to the display was lost: %1"))
          .arg(QString::fromStdString(Described(platform)))
          .toStdString() +
      "\n";
  lossLineLength = std::min(line.size(), sizeof lossLine);
  std::memcpy(lossLine, line.data(), lossLineLength);
  if (lossLineLength == sizeof lossLine) lossLine[lossLineLength - 1] = '\n';
  beforeLoss = qInstallMessageHandler(WatchForLoss);
}

DisplayLoss::~DisplayLoss() { qInstallMessageHandler(beforeLoss); }

}  // namespace plinvor
