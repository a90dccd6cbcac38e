// SPDX-License-Identifier: MIT
// The hint of the close hotspot: its timing and what hides it. The pointer
// moves through the window, as the window system moves it.
#include "shell/qt/classlib/hints.h"
#include <QElapsedTimer>
#include "shell/qt/classlib/application.h"

#include "tests/qt/window/window_fixture.h"

namespace {

class HintTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A new window under a pointer that does not move gets no Enter on this
    // platform: start from outside it.
    MoveTo(QPoint(-30, -30));
  }
  void MoveTo(QPoint inWindow) { QTest::mouseMove(window, inWindow); }
  static bool Shown() { return qobject_cast<TApplication*>(qApp)->Hints().ShownText() == "Quitter"; }
  // Waits up to `ms` for the hint to show (or, with `shown` false, to hide).
  static bool WaitFor(bool shown, int ms) {
    return QTest::qWaitFor([&] { return Shown() == shown; }, ms);
  }

  const QPoint onHotspot{340, 80};
  const QPoint onSkin{200, 100};
};

TEST_F(HintTest, ShowsAfterHalfASecondAndHidesTwoAndAHalfSecondsLater) {
  MoveTo(onSkin);
  QElapsedTimer clock;
  MoveTo(onHotspot);
  clock.start();
  // Watched from the move on, so that it is seen as soon as it shows, however
  // slowly this machine runs the test.
  ASSERT_TRUE(WaitFor(true, 2000));
  const qint64 shownAt = clock.elapsed();
  EXPECT_GE(shownAt, 450) << "too early";
  ASSERT_TRUE(WaitFor(false, 4000));
  EXPECT_GE(clock.elapsed() - shownAt, 2000);
}

TEST_F(HintTest, AfterItsTimeOutItWaitsForThePointerToLeaveAndComeBack) {
  MoveTo(onSkin);
  MoveTo(onHotspot);
  ASSERT_TRUE(WaitFor(true, 2000));
  ASSERT_TRUE(WaitFor(false, 4000));
  MoveTo(onHotspot + QPoint(3, 3));
  EXPECT_FALSE(WaitFor(true, 1200)) << "shown again without leaving";
  MoveTo(onSkin);
  MoveTo(onHotspot);
  EXPECT_TRUE(WaitFor(true, 2000));
}

TEST_F(HintTest, LeavingTheHotspotHidesIt) {
  MoveTo(onSkin);
  MoveTo(onHotspot);
  ASSERT_TRUE(WaitFor(true, 2000));
  MoveTo(onSkin);
  EXPECT_TRUE(WaitFor(false, 100));
}

TEST_F(HintTest, AnyKeyHidesItAndAMoveStartsANewPause) {
  MoveTo(onSkin);
  MoveTo(onHotspot);
  ASSERT_TRUE(WaitFor(true, 2000));
  Click(Qt::Key_Shift);
  EXPECT_TRUE(WaitFor(false, 100));
  MoveTo(onHotspot + QPoint(2, 0));
  EXPECT_TRUE(WaitFor(true, 2000));
}

TEST_F(HintTest, LeavingBeforeThePauseShowsNothing) {
  MoveTo(onSkin);
  MoveTo(onHotspot);
  QTest::qWait(250);
  MoveTo(onSkin);
  EXPECT_FALSE(WaitFor(true, 1000));
}

// Where the hint shows: below the pointer, kept inside the area (the screen
// on X11, the window on Wayland).
struct PlaceCase {
  const char* what;
  QPoint pointer;
  QPoint expected;
};

TEST(HintPlace, BelowThePointerKeptInsideTheArea) {
  const QRect area(100, 50, 360, 330);  // a window at (100, 50)
  const QSize hint(50, 20);
  const PlaceCase cases[] = {
      {"room below and to the right", {200, 100}, {200, 120}},
      {"on the close disc at the right edge", {440, 130}, {410, 150}},
      {"at the left edge", {100, 130}, {100, 150}},
      {"near the bottom: above the pointer", {200, 370}, {200, 350}},
      {"in the bottom-right corner", {455, 370}, {410, 350}},
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(plinvor::HintPlace(c.pointer, hint, area), c.expected) << c.what;
  EXPECT_EQ(plinvor::HintPlace({440, 130}, hint, QRect()), QPoint(440, 150)) << "no area known";
}

}  // namespace
