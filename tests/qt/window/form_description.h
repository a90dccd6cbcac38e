// SPDX-License-Identifier: MIT
// Where the form description (shell/form/form1.ui) puts the window and its
// components, read from the description itself: the tests check the window
// against it, and it against the skin, without stating any of it again.
#pragma once

#include <map>
#include <vector>

#include <QFile>
#include <QRect>
#include <QString>
#include <QXmlStreamReader>

class FormDescription {
 public:
  // The window's rectangle on the screen (its Left, Top and size), or a
  // component's within the window; an empty rectangle for a name that has
  // no stated geometry.
  static QRect Rect(const QString& name) { return Instance().RectOf(name); }
  // A number that the description gives a component, e.g. ("edcfp",
  // "FontHeight"); 0 when it gives none.
  static int Number(const QString& name, const QString& property) {
    return Instance().NumberOf(name, property);
  }

  // The description in `ui` (a .ui document), read as the one above is.
  explicit FormDescription(QIODevice& ui) {
    QXmlStreamReader xml(&ui);
    // The widgets open around the element read: a property belongs to the
    // innermost, also when it comes after that widget's own children.
    std::vector<QString> widgets;
    QString property;
    while (!xml.atEnd()) {
      const QXmlStreamReader::TokenType token = xml.readNext();
      if (token == QXmlStreamReader::EndElement && xml.name() == u"widget" && !widgets.empty())
        widgets.pop_back();
      if (token != QXmlStreamReader::StartElement) continue;
      const auto tag = xml.name();
      if (tag == u"widget") widgets.push_back(xml.attributes().value(QLatin1String("name")).toString());
      if (widgets.empty()) continue;
      if (tag == u"property") property = xml.attributes().value(QLatin1String("name")).toString();
      if (tag == u"number") numbers_[widgets.back() + u'.' + property] = xml.readElementText().toInt();
      if (tag == u"rect") ReadRect(xml, rects_[widgets.back()]);
    }
    const QString form = QStringLiteral("Form1");
    rects_[form].moveTo(NumberOf(form, QStringLiteral("Left")), NumberOf(form, QStringLiteral("Top")));
  }

  QRect RectOf(const QString& name) const { return rects_.count(name) ? rects_.at(name) : QRect(); }
  int NumberOf(const QString& name, const QString& property) const {
    const auto found = numbers_.find(name + u'.' + property);
    return found == numbers_.end() ? 0 : found->second;
  }

 private:
  static void ReadRect(QXmlStreamReader& xml, QRect& rect) {
    while (xml.readNextStartElement()) {
      const int value = xml.readElementText().toInt();
      if (xml.name() == u"x") rect.moveLeft(value);
      if (xml.name() == u"y") rect.moveTop(value);
      if (xml.name() == u"width") rect.setWidth(value);
      if (xml.name() == u"height") rect.setHeight(value);
    }
  }

  static const FormDescription& Instance() {
    static const FormDescription description = [] {
      QFile file(QStringLiteral(FORM_UI));
      file.open(QIODevice::ReadOnly);
      return FormDescription(file);
    }();
    return description;
  }

  std::map<QString, QRect> rects_;
  std::map<QString, int> numbers_;  // by "name.property"
};
