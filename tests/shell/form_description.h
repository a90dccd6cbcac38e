// Where the form description (shell/calc.ui) puts the window and its
// components, read from the description itself: the tests check the window
// against it, and it against the skin, without stating any of it again.
#pragma once

#include <map>

#include <QFile>
#include <QRect>
#include <QString>
#include <QXmlStreamReader>

class FormDescription {
 public:
  // The window's rectangle on the screen (its Left, Top and size), or a
  // component's within the window; an empty rectangle for a name that has
  // no stated geometry.
  static QRect Rect(const QString& name) { return Instance().rects_[name]; }
  // A number that the description gives a component, e.g. ("edcfp",
  // "FontHeight"); 0 when it gives none.
  static int Number(const QString& name, const QString& property) {
    return Instance().numbers_[name + u'.' + property];
  }

 private:
  FormDescription() {
    QFile file(QStringLiteral(CALC_UI));
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QString widget, property;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const auto tag = xml.name();
      if (tag == u"widget") widget = xml.attributes().value(QLatin1String("name")).toString();
      if (tag == u"property") property = xml.attributes().value(QLatin1String("name")).toString();
      if (tag == u"number") numbers_[widget + u'.' + property] = xml.readElementText().toInt();
      if (tag == u"rect") ReadRect(xml, rects_[widget]);
    }
    const QString form = QStringLiteral("Form1");
    rects_[form].moveTo(numbers_[form + QLatin1String(".Left")], numbers_[form + QLatin1String(".Top")]);
  }

  static void ReadRect(QXmlStreamReader& xml, QRect& rect) {
    while (xml.readNextStartElement()) {
      const int value = xml.readElementText().toInt();
      if (xml.name() == u"x") rect.moveLeft(value);
      if (xml.name() == u"y") rect.moveTop(value);
      if (xml.name() == u"width") rect.setWidth(value);
      if (xml.name() == u"height") rect.setHeight(value);
    }
  }

  static FormDescription& Instance() {
    static FormDescription description;
    return description;
  }

  std::map<QString, QRect> rects_;
  std::map<QString, int> numbers_;  // by "name.property"
};
