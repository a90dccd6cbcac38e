// SPDX-License-Identifier: MIT
// What assistive technology sees of a form: its controls, and no picture
// that only decorates it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>

#include <gtest/gtest.h>

#include "shell/qt/classlib/edit.h"
#include "shell/qt/classlib/form.h"
#include "shell/qt/classlib/image.h"

namespace {

// A form with, in this order, a skin (no name, no click), a named picture,
// a close button (a clickable image) and a field.
TEST(FormAccessibility, LeavesOutOnlyTheNamelessGraphics) {
  TForm form;
  auto* skin = new TImage(&form);
  auto* logo = new TImage(&form);
  logo->setAccessibleName("logo");
  auto* close = new TImage(&form);
  close->setAccessibleName("Quit");
  QObject::connect(close, &TImage::clicked, &form, [] {});
  auto* field = new TEdit(&form);
  field->setAccessibleName("euros");

  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&form);
  ASSERT_NE(iface, nullptr);
  QStringList seen;
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    ASSERT_NE(child, nullptr) << i;
    seen << child->text(QAccessible::Name);
    EXPECT_EQ(iface->indexOfChild(child), i) << seen.last().toStdString();
    EXPECT_EQ(child->parent(), iface) << seen.last().toStdString();
  }
  EXPECT_EQ(seen.join(", ").toStdString(), "logo, Quit, euros");
  EXPECT_EQ(iface->indexOfChild(QAccessible::queryAccessibleInterface(skin)), -1);
  EXPECT_EQ(iface->child(iface->childCount()), nullptr);

  // Named, the same picture is there to be spoken.
  skin->setAccessibleName("panel");
  ASSERT_EQ(iface->childCount(), 4);
  EXPECT_EQ(iface->child(0)->object(), skin);
}

}  // namespace
