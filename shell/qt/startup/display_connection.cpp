// SPDX-License-Identifier: MIT
#include "shell/qt/startup/display_connection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <unistd.h>

#include <QByteArray>
#include <QString>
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
// Made before Qt starts: a platform plugin may change the environment.
std::string* failureLine = nullptr;

std::string Translated(const char* source) { return Translate("DisplayConnection", source).toStdString(); }

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return std::string(name) + "=" +
         (value && *value ? value : Translated(QT_TRANSLATE_NOOP("DisplayConnection", "(unset)")));
}

std::string Described(const std::string& platform) {
  // A platform may carry options after a colon (xcb:foo=bar).
  const std::string name = platform.substr(0, platform.find(':'));
  if (name == "wayland" || name.rfind("wayland-", 0) == 0)
    return platform + " (" + Setting("WAYLAND_DISPLAY") + ")";
  if (name == "xcb") return platform + " (" + Setting("DISPLAY") + ")";
  return platform;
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
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, failureLine->data(), failureLine->size());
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

}  // namespace

std::string TriedDisplays() {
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
  std::string tried;
  for (const std::string& p : platforms) {
    if (!tried.empty()) tried += Translated(QT_TRANSLATE_NOOP("DisplayConnection", ", then "));
    tried += Described(p);
  }
  return tried;
}

DisplayConnection::DisplayConnection() {
  held = new std::vector<HeldMessage>;
  //: %1 names each platform tried, with its setting.
  failureLine = new std::string(
      Translate("DisplayConnection",
                QT_TRANSLATE_NOOP("DisplayConnection", "Plinvor: cannot open a display: tried %1"))
          .arg(QString::fromStdString(TriedDisplays()))
          .toStdString() +
      "\n");
  previous = qInstallMessageHandler(Hold);
}

DisplayConnection::~DisplayConnection() {
  PassOnHeld();
  delete held;
  held = nullptr;
  delete failureLine;
  failureLine = nullptr;
}

}  // namespace plinvor
