// SPDX-License-Identifier: MIT
// The window as its form description makes it, its shape, and what the
// mouse and Alt+F4 do to it.
#include <cmath>

#include <QBitmap>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include "shell/qt/classlib/application.h"
#include "shell/qt/classlib/form.h"
#include "shell/qt/startup/translation.h"
#include "tests/qt/window/form_description.h"
#include "tests/qt/window/text_roads.h"
#include "tests/qt/window/window_fixture.h"
#include "tools/skingen/skin_layout.h"

namespace {

const QRect stored = FormDescription::Rect("Form1");

TEST_F(WindowTest, IsAFixedFramelessWindowAtItsStoredPlace) {
  EXPECT_EQ(form->geometry(), stored);
  EXPECT_EQ(form->minimumSize(), stored.size());
  EXPECT_EQ(form->maximumSize(), stored.size());
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form->CoolForm1->geometry(), QRect(QPoint(), stored.size()));
  EXPECT_EQ(form->CoolForm1->Picture().size(), QSize(skin::kWidth, skin::kHeight));
}

// The form description against the skin that it is drawn for: the window
// shows the picture from its top-left corner, the bottom rows cut off; each
// amount field lies in the white of its frame, 10 pixels in from the white's
// left edge and 8 from its right, its top row that of its label plate; the
// hotspot covers the close disc but for the disc's last row and column.
TEST(FormDescription, FitsTheSkin) {
  EXPECT_EQ(stored.width(), skin::kWidth);
  EXPECT_LT(stored.height(), skin::kHeight);
  const char* fields[] = {"edcfp", "edff", "edeuro"};
  for (int i = 0; i < 3; ++i) {
    const QRect field = FormDescription::Rect(fields[i]);
    const skin::Box& white = skin::kFrameWhites[i];
    EXPECT_EQ(field.left(), white.left + 10) << fields[i];
    EXPECT_EQ(field.right(), white.right - 8) << fields[i];
    EXPECT_EQ(field.top(), skin::kPlates[i].top) << fields[i];
    EXPECT_LE(field.bottom(), white.bottom) << fields[i];
  }
  const int discLeft = static_cast<int>(std::ceil(skin::kCloseCx - skin::kCloseRadius));
  const int discTop = static_cast<int>(std::ceil(skin::kCloseCy - skin::kCloseRadius));
  const int discRight = static_cast<int>(std::floor(skin::kCloseCx + skin::kCloseRadius));
  const int discBottom = static_cast<int>(std::floor(skin::kCloseCy + skin::kCloseRadius));
  EXPECT_EQ(FormDescription::Rect("IQuitte"),
            QRect(QPoint(discLeft, discTop), QPoint(discRight - 1, discBottom - 1)));
}

TEST_F(WindowTest, CarriesTheApplicationsTitleAndIconAndKeepsItsCaptionForScreenReaders) {
  auto* app = qobject_cast<TApplication*>(qApp);
  EXPECT_EQ(form->windowTitle(), app->Title());
  EXPECT_EQ(form->Caption(), "Plinvor Euro");
  EXPECT_EQ(form->accessibleName(), "Plinvor Euro");
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_EQ(QApplication::applicationName(), "Plinvor");  // the X11 window class
}

struct FieldCase {
  const char* name;
  int tag;
  const char* accessibleName;
};

class FieldTest : public WindowTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(FieldTest, SitsInItsFrameWithItsTagAndSettings) {
  const FieldCase& c = GetParam();
  auto* field = form->findChild<TEdit*>(c.name);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->geometry(), FormDescription::Rect(c.name));
  EXPECT_EQ(field->Tag(), c.tag);
  EXPECT_EQ(field->accessibleName(), c.accessibleName);
  EXPECT_FALSE(field->hasFrame());
  EXPECT_EQ(field->contentsMargins(), QMargins());
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_EQ(field->maxLength(), std::numeric_limits<int>::max());
  const QFontInfo font(field->font());
  EXPECT_EQ(font.pixelSize(), -FormDescription::Number(c.name, "FontHeight"));
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.family() == "Liberation Sans" || font.family() == "DejaVu Sans")
      << font.family().toStdString();
  EXPECT_EQ(field->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldTest,
                         testing::Values(FieldCase{"edcfp", 0, "CFP francs"},
                                         FieldCase{"edff", 1, "French francs"},
                                         FieldCase{"edeuro", 2, "euros"}));

// What a screen reader says of the fields and the close hotspot follows the
// language of the translation loaded before the window is made: French for
// any French locale, English for every other. The window's own caption and
// the hotspot's hint are the same in every language. Qt's own texts, a
// field's context menu among them, follow the same language.
constexpr int kMenuSize = 7;
constexpr int kPasteEntry = 4;  // Undo, Redo, Cut, Copy, then Paste
struct LanguageTexts {
  const char* names[4];  // edcfp, edff, edeuro, IQuitte
  const char* closeDescription;
  const char* menu[kMenuSize];  // a field's context menu, as the user reads it
};
constexpr LanguageTexts kEnglish{{"CFP francs", "French francs", "euros", "Quit"},
                                 "Closes Plinvor",
                                 {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}};
constexpr LanguageTexts kFrench{
    {"francs CFP", "francs français", "euros", "Quitter"},
    "Ferme Plinvor",
    {"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"}};

struct LanguageCase {
  const char* locale;
  const char* language;
  const LanguageTexts* texts;
};

class LanguageTest : public testing::TestWithParam<LanguageCase> {
 protected:
  // The other window tests read the texts as written.
  void TearDown() override { plinvor::LoadTranslation(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_P(LanguageTest, NamesTheFieldsAndTheHotspotInTheUsersLanguage) {
  const LanguageCase& c = GetParam();
  plinvor::LoadTranslation(QLocale(c.locale));
  EXPECT_EQ(plinvor::TranslationLanguage(), c.language);
  TForm1 form;
  const QWidget* widgets[] = {form.edcfp, form.edff, form.edeuro, form.IQuitte};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(widgets[i]->accessibleName(), QString::fromUtf8(c.texts->names[i]))
        << widgets[i]->objectName().toStdString();
    EXPECT_FALSE(widgets[i]->accessibleDescription().isEmpty()) << widgets[i]->objectName().toStdString();
  }
  EXPECT_EQ(form.IQuitte->accessibleDescription(), QString::fromUtf8(c.texts->closeDescription));
  EXPECT_EQ(form.IQuitte->toolTip(), "Quitter");
  EXPECT_EQ(form.Caption(), "Plinvor Euro");
  EXPECT_EQ(form.accessibleName(), "Plinvor Euro");
}

// Qt's own texts follow the program's language, not the user's first one:
// under de_DE the whole window speaks English. Whatever its words, the
// menu's Paste is the field's own, which takes the blanks around the text
// away.
TEST_P(LanguageTest, FieldsContextMenuSpeaksTheLanguageAndPastesAsTheField) {
  const LanguageCase& c = GetParam();
  plinvor::LoadTranslation(QLocale(c.locale));
  TForm1 form;
  QMenu* menu = OpenContextMenu(form.edcfp);
  ASSERT_NE(menu, nullptr);
  QStringList shown;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) shown << ShownLabel(action->text());
  }
  menu->close();
  QStringList expected;
  for (int i = 0; i < kMenuSize; ++i) expected << QString::fromUtf8(c.texts->menu[i]);
  EXPECT_EQ(shown.join(" | ").toStdString(), expected.join(" | ").toStdString());

  QGuiApplication::clipboard()->setText(QStringLiteral(" \t12 \n"));
  ASSERT_TRUE(TriggerContextMenu(form.edcfp, QString::fromUtf8(c.texts->menu[kPasteEntry])));
  EXPECT_EQ(form.edcfp->text(), "12");
  EXPECT_FALSE(form.edeuro->text().isEmpty());  // a change without a key converts at once
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         testing::Values(LanguageCase{"en_US", "en", &kEnglish},
                                         LanguageCase{"fr_FR", "fr", &kFrench},
                                         LanguageCase{"fr_CA", "fr", &kFrench},
                                         LanguageCase{"de_DE", "en", &kEnglish}));

TEST_F(WindowTest, TextStartsAtTheFieldsLeftEdge) {
  form->edcfp->setText("8");
  const QImage image = form->edcfp->grab().toImage();
  int first = image.width();
  for (int x = 0; x < image.width() && first == image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        first = x;
        break;
      }
    }
  }
  EXPECT_LE(first, 1) << "no inner margin before the text";
}

TEST_F(WindowTest, TabOrderIsCfpFfEuroAndFocusStartsInCfp) {
  EXPECT_EQ(QApplication::focusWidget(), form->edcfp);
  EXPECT_EQ(form->edcfp->nextInFocusChain(), form->edff);
  EXPECT_EQ(form->edff->nextInFocusChain(), form->edeuro);
  for (QWidget* w : {static_cast<QWidget*>(form->CoolForm1), static_cast<QWidget*>(form->IQuitte)}) {
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
  }
}

TEST_F(WindowTest, TheFocusedFieldIsRememberedAcrossActivations) {
  form->edeuro->setFocus();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), form->edeuro);
}

TEST_F(WindowTest, TheCloseHotspotHasAHandCursorAndTheHintQuitter) {
  EXPECT_EQ(form->IQuitte->geometry(), FormDescription::Rect("IQuitte"));
  EXPECT_EQ(form->IQuitte->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form->IQuitte->toolTip(), "Quitter");
}

// The window's shape is everything it paints except the key colour.
TEST_F(WindowTest, KeyColouredPixelsAreCutOutOfTheShape) {
  const QImage painted = form->grab().toImage();
  const QRegion shape = form->mask();
  ASSERT_FALSE(shape.isEmpty());
  int cut = 0, wrong = 0;
  for (int y = 0; y < painted.height(); ++y) {
    for (int x = 0; x < painted.width(); ++x) {
      const bool key = painted.pixel(x, y) == qRgb(255, 0, 0);
      cut += key;
      wrong += key == shape.contains(QPoint(x, y));
    }
  }
  EXPECT_GT(cut, 0);
  EXPECT_EQ(wrong, 0);
}

TEST_F(WindowTest, ANearlyRedPixelIsOpaqueAndAPaintedRedOneIsCut) {
  QPixmap picture(form->CoolForm1->Picture().size());
  picture.fill(QColor(254, 0, 0));
  {
    QPainter p(&picture);
    p.fillRect(0, 0, 10, 10, QColor(255, 0, 0));
  }
  form->CoolForm1->setPicture(picture);
  form->UpdateShape();
  EXPECT_FALSE(form->mask().contains(QPoint(5, 5)));
  EXPECT_TRUE(form->mask().contains(QPoint(15, 5)));
}

TEST_F(WindowTest, AFieldInTheKeyColourBecomesSeeThroughToo) {
  QPalette red = form->edff->palette();
  red.setColor(QPalette::Base, QColor(255, 0, 0));
  form->edff->setPalette(red);
  form->UpdateShape();
  EXPECT_FALSE(form->mask().contains(QPoint(150, 186)));
  EXPECT_TRUE(form->mask().contains(QPoint(150, 142)));
}

TEST_F(WindowTest, PressAndReleaseOnTheHotspotCloses) {
  QTest::mouseClick(form->IQuitte, Qt::LeftButton, {}, QPoint(17, 17));
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, ReleaseOutsideTheHotspotNeitherClosesNorMoves) {
  QTest::mousePress(form->IQuitte, Qt::LeftButton, {}, QPoint(17, 17));
  QTest::mouseMove(form->IQuitte, QPoint(-40, 60));
  QTest::mouseRelease(form->IQuitte, Qt::LeftButton, {}, QPoint(-40, 60));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->pos(), stored.topLeft());
}

TEST_F(WindowTest, OtherButtonsOnTheHotspotDoNothing) {
  QTest::mouseClick(form->IQuitte, Qt::RightButton, {}, QPoint(17, 17));
  QTest::mouseClick(form->IQuitte, Qt::MiddleButton, {}, QPoint(17, 17));
  EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowTest, AltF4ClosesTheWindowAfterTheFieldHasSeenTheKey) {
  QSignalSpy keyDowns(form->edcfp, &TEdit::keyDown);
  Click(Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(keyDowns.size(), 2);  // Alt, then F4
  EXPECT_EQ(keyDowns.at(1).at(1).toInt(), 0x73);
}

TEST_F(WindowTest, CtrlAltF4DoesNotClose) {
  Click(Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_TRUE(form->isVisible());
}

// The offscreen platform has no window manager: the skin moves the window.
TEST_F(WindowTest, ALeftDragOnTheSkinMovesTheWindowFromThePressOn) {
  const QPoint press = stored.topLeft() + QPoint(40, 150);  // screen coordinates
  auto at = [&](QPoint global) { return form->CoolForm1->mapFromGlobal(global); };
  QTest::mousePress(form->CoolForm1, Qt::LeftButton, {}, at(press));
  QTest::mouseMove(form->CoolForm1, at(press + QPoint(1, 0)));
  EXPECT_EQ(form->pos(), stored.topLeft() + QPoint(1, 0)) << "no drag threshold";
  QTest::mouseMove(form->CoolForm1, at(press + QPoint(30, 20)));
  QTest::mouseRelease(form->CoolForm1, Qt::LeftButton, {}, at(press + QPoint(30, 20)));
  EXPECT_EQ(form->pos(), stored.topLeft() + QPoint(30, 20));
  EXPECT_FALSE(form->Moving());
  // A move with no button held (sent as is: QTest would warp the pointer).
  QMouseEvent after(QEvent::MouseMove, at(press + QPoint(60, 60)), press + QPoint(60, 60), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form->CoolForm1, &after);
  EXPECT_EQ(form->pos(), stored.topLeft() + QPoint(30, 20)) << "the release ends the move";
}

TEST_F(WindowTest, ADoubleClickOnTheSkinMovesTheWindowToo) {
  QTest::mouseDClick(form->CoolForm1, Qt::LeftButton, {}, QPoint(40, 150));  // button still down
  QTest::mouseMove(form->CoolForm1, QPoint(50, 160));
  QTest::mouseRelease(form->CoolForm1, Qt::LeftButton, {}, QPoint(50, 160));
  EXPECT_EQ(form->pos(), stored.topLeft() + QPoint(10, 10));
}

TEST_F(WindowTest, RightAndMiddleDragsDoNotMoveTheWindow) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(form->CoolForm1, button, {}, QPoint(40, 150));
    QTest::mouseMove(form->CoolForm1, QPoint(80, 190));
    QTest::mouseRelease(form->CoolForm1, button, {}, QPoint(80, 190));
  }
  EXPECT_EQ(form->pos(), stored.topLeft());
}

// Where the window opens: at its stored place when the screen's available
// area holds it whole, else just inside that area.
struct PlaceCase {
  const char* screen;
  QRect area;
  QPoint expected;
};

class PlaceInsideTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInsideTest, KeepsTheStoredPlaceOrComesJustInside) {
  EXPECT_EQ(PlaceInside(stored, GetParam().area), GetParam().expected) << GetParam().screen;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceInsideTest,
    testing::Values(PlaceCase{"1280 x 1024", {0, 0, 1280, 1024}, {465, 178}},
                    PlaceCase{"826 x 506, just large enough", {0, 0, 826, 506}, {465, 178}},
                    PlaceCase{"800 x 600", {0, 0, 800, 600}, {439, 178}},
                    PlaceCase{"768 x 1024, portrait", {0, 0, 768, 1024}, {407, 178}},
                    PlaceCase{"1280 x 1024 at 200 % (640 x 512)", {0, 0, 640, 512}, {279, 178}},
                    PlaceCase{"1920 x 1080 at 300 % (640 x 360)", {0, 0, 640, 360}, {279, 32}},
                    PlaceCase{"a 32-pixel panel on the left", {32, 0, 992, 768}, {465, 178}},
                    PlaceCase{"a panel at the top, 800 x 500 below it", {0, 100, 800, 500}, {439, 178}},
                    PlaceCase{"a second screen left of the first", {-1024, 0, 1024, 768}, {-361, 178}},
                    PlaceCase{"smaller than the window", {0, 0, 300, 200}, {0, 0}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::to_string(info.index); });

}  // namespace
