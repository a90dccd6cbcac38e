// SPDX-License-Identifier: MIT
// THint on a window of its own: the tooltip made only when the pointer first
// comes over the area, with the hint timing both programs share, over the
// area given, and following the area when it changes.
#include "shell/win32/classlib/hint.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "shell/behaviour/hint_timing.h"

// RECT compared and printed where gtest finds them: beside RECT.
bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
}

namespace plinvor {
namespace {

class HintTest : public testing::Test {
 protected:
  void SetUp() override {
    owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 100, 100, 200, 150, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
  }
  void TearDown() override {
    hint.reset();
    DestroyWindow(owner);
  }

  void MoveTo(int x, int y) { SendMessageW(owner, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

  // The tool's rectangle and text as the tooltip control holds them.
  std::pair<RECT, std::wstring> Tool() const {
    wchar_t text[80] = {};
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = owner;
    tool.uId = 1;
    tool.lpszText = text;
    EXPECT_TRUE(SendMessageW(hint->Handle(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
    return {tool.rect, text};
  }

  HWND owner = nullptr;
  std::unique_ptr<THint> hint;
};

TEST_F(HintTest, ComesOnlyOverItsAreaWithTheSharedTiming) {
  const RECT area{150, 10, 180, 40};
  hint = std::make_unique<THint>(owner, area, L"Quitter");
  EXPECT_EQ(hint->Handle(), nullptr) << "made with the window";
  MoveTo(20, 20);
  MoveTo(149, 25);  // just left of the area
  EXPECT_EQ(hint->Handle(), nullptr) << "made for a move outside the area";
  MoveTo(150, 10);
  ASSERT_NE(hint->Handle(), nullptr);
  EXPECT_EQ(SendMessageW(hint->Handle(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), HintPauseMs);
  EXPECT_EQ(SendMessageW(hint->Handle(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), HintHidePauseMs);
  const auto [rect, text] = Tool();
  EXPECT_EQ(rect, area);
  EXPECT_EQ(text, L"Quitter");
  EXPECT_EQ(GetWindow(hint->Handle(), GW_OWNER), owner);
}

TEST_F(HintTest, FollowsItsAreaBeforeAndAfterTheTooltipIsMade) {
  hint = std::make_unique<THint>(owner, RECT{150, 10, 180, 40}, L"Quitter");
  // At 200 %, before the tooltip exists: a move over the old area makes
  // nothing, one over the new area makes it.
  hint->SetArea({20, 60, 80, 120});
  MoveTo(160, 20);
  EXPECT_EQ(hint->Handle(), nullptr);
  MoveTo(50, 90);
  ASSERT_NE(hint->Handle(), nullptr);
  EXPECT_EQ(Tool().first, (RECT{20, 60, 80, 120}));
  // Back at 100 %: the tooltip's tool follows.
  hint->SetArea({150, 10, 180, 40});
  EXPECT_EQ(Tool().first, (RECT{150, 10, 180, 40}));
}

TEST_F(HintTest, GoesWithItsOwnerOrBeforeIt) {
  // Destroyed before the pointer came: the owner no longer calls it.
  hint = std::make_unique<THint>(owner, RECT{0, 0, 50, 50}, L"Quitter");
  hint.reset();
  MoveTo(10, 10);  // would reach a destroyed hint if it were still hooked
  // Destroyed after: its tooltip goes with it.
  hint = std::make_unique<THint>(owner, RECT{0, 0, 50, 50}, L"Quitter");
  MoveTo(10, 10);
  const HWND tooltip = hint->Handle();
  ASSERT_NE(tooltip, nullptr);
  hint.reset();
  EXPECT_FALSE(IsWindow(tooltip));
}

}  // namespace
}  // namespace plinvor
