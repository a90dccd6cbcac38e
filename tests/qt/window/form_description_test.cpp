// SPDX-License-Identifier: MIT
// The tests' reader of form descriptions: each value goes to the widget that
// states it.
#include "tests/qt/window/form_description.h"

#include <gtest/gtest.h>
#include <QBuffer>

namespace {

// Form1's own values come after its children, as Designer may write them.
constexpr char kUi[] = R"(<ui version="4.0">
 <widget class="TForm1" name="Form1">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
  <widget class="TEdit" name="edcfp">
   <property name="geometry"><rect><x>88</x><y>126</y><width>265</width><height>22</height></rect></property>
   <property name="Tag"><number>0</number></property>
  </widget>
  <widget class="TEdit" name="edff">
   <property name="Tag"><number>1</number></property>
  </widget>
  <property name="Left"><number>410</number></property>
  <property name="Top"><number>120</number></property>
 </widget>
</ui>)";

TEST(FormDescription, GivesEachValueToTheWidgetThatStatesIt) {
  QByteArray ui(kUi);
  QBuffer buffer(&ui);
  buffer.open(QIODevice::ReadOnly);
  const FormDescription description(buffer);
  EXPECT_EQ(description.RectOf("Form1"), QRect(410, 120, 300, 200));
  EXPECT_EQ(description.NumberOf("Form1", "Left"), 410);
  EXPECT_EQ(description.NumberOf("edff", "Left"), 0) << "the last child opened states no Left";
  EXPECT_EQ(description.NumberOf("edff", "Tag"), 1);
  EXPECT_EQ(description.RectOf("edcfp"), QRect(88, 126, 265, 22));
  EXPECT_EQ(description.RectOf("edff"), QRect());
}

}  // namespace
