// SPDX-License-Identifier: MIT
// TForm1 as the window system sees it: its place, size, styles and colour
// key, its fields' places and identifiers, the close hotspot, and what the
// application object does for it (errors of handlers, settings changes).
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "shell/win32/classlib/exceptions.h"
#include "tests/win32/window/window_fixture.h"

namespace plinvor::test {
namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// `window`'s rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

struct Box {
  int x, y, width, height;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.x << "," << b.y << " " << b.width << "x" << b.height;
}
Box BoxOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

TEST_F(WindowTest, TakesItsPlaceSizeAndFieldsFromTheFormDescriptionAt96Dpi) {
  if (form->Dpi() != 96) GTEST_SKIP() << "the screen is at " << form->Dpi() << " dpi";
  RECT window{}, client{};
  GetWindowRect(form->Handle(), &window);
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(BoxOf(window), (Box{465, 178, 361, 328}));
  EXPECT_EQ(BoxOf(client), (Box{0, 0, 361, 328})) << "no border: the window is its client area";

  const Box fields[] = {{88, 132, 186, 21}, {88, 176, 186, 21}, {88, 220, 186, 21}};
  for (int tag = 0; tag < 3; ++tag) {
    const HWND field = Field(tag);
    EXPECT_EQ(BoxOf(PlaceInParent(field)), fields[tag]) << "tag " << tag;
    EXPECT_EQ(GetDlgCtrlID(field), 100 + tag);
    EXPECT_EQ(GetDlgItem(form->Handle(), 100 + tag), field);
    EXPECT_EQ(ClassOf(field), L"Edit");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(field, GWL_STYLE));
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_TRUE(style & ES_AUTOHSCROLL) << "one line, scrolling sideways";
    EXPECT_FALSE(style & (WS_BORDER | ES_MULTILINE | ES_READONLY | ES_PASSWORD));
    EXPECT_FALSE(GetWindowLongPtrW(field, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  }
}

// Moved to a monitor of another scale (WM_DPICHANGED, which Wine never
// sends: it has one scale for all monitors), the window takes the suggested
// place and the size of its 361 x 328 logical pixels at the new scale, and
// its fields and hotspot follow; back at 96 dpi it is as it was.
TEST_F(WindowTest, FollowsAMoveToAMonitorOfAnotherScale) {
  if (form->Dpi() != 96) GTEST_SKIP() << "the screen is at " << form->Dpi() << " dpi";
  const struct {
    UINT dpi;
    Box window, edff, hotspot;
  } cases[] = {
      {192, {300, 100, 722, 656}, {176, 352, 372, 42}, {650, 126, 68, 68}},
      // 1.5: each edge is rounded on its own (MulDiv), so a size may gain one
      {144, {300, 100, 542, 492}, {132, 264, 279, 32}, {488, 95, 51, 51}},
      {96, {465, 178, 361, 328}, {88, 176, 186, 21}, {325, 63, 34, 34}},
  };
  for (const auto& c : cases) {
    RECT suggested{c.window.x, c.window.y, c.window.x + c.window.width, c.window.y + c.window.height};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    RECT window{};
    GetWindowRect(form->Handle(), &window);
    EXPECT_EQ(form->Dpi(), c.dpi);
    EXPECT_EQ(BoxOf(window), c.window) << c.dpi << " dpi";
    EXPECT_EQ(BoxOf(PlaceInParent(Field(1))), c.edff) << c.dpi << " dpi";
    EXPECT_EQ(BoxOf(form->HotspotArea()), c.hotspot) << c.dpi << " dpi";
  }
  Type(L"1000");
  EXPECT_EQ(Fields(), (Texts{L"1000", L"54.97", L"8.38"}));
}

// The form carries the taskbar button itself (no owner, WS_EX_APPWINDOW),
// with a system menu that can minimise it and nothing that would frame,
// size or maximise it; the application window is never shown.
TEST_F(WindowTest, IsABorderlessLayeredPopupWithATaskbarButtonOfItsOwn) {
  EXPECT_EQ(ClassOf(form->Handle()), L"TForm1");
  EXPECT_EQ(TextOf(form->Handle()), L"Plinvor Euro");
  EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), nullptr);
  EXPECT_EQ(ClassOf(application->Handle()), L"TApplication");
  EXPECT_FALSE(IsWindowVisible(application->Handle()));
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(form->Handle(), GWL_STYLE));
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX), DWORD{WS_SYSMENU | WS_MINIMIZEBOX});
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(form->Handle(), GWL_EXSTYLE));
  EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(exStyle & WS_EX_CONTROLPARENT);
  EXPECT_FALSE(exStyle & WS_EX_TOPMOST);

  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(form->Handle(), &key, &alpha, &flags));
  EXPECT_EQ(key, RGB(255, 0, 0));
  EXPECT_EQ(flags, DWORD{LWA_COLORKEY});
}

TEST_F(WindowTest, AClickOnTheHotspotClosesTheWindowAndEndsTheLoop) {
  const struct {
    POINT down, up;
    bool closes;
  } cases[] = {
      {{342, 80}, {342, 80}, true},  // the middle of the close button
      {{325, 63}, {358, 96}, true},  // its corners, both inside
      {{358, 96}, {325, 63}, true},   {{342, 80}, {359, 80}, false},  // released just right of it
      {{342, 80}, {342, 97}, false},  // just below it
      {{325, 63}, {324, 63}, false},  // just left of it
      {{342, 80}, {100, 140}, false},  // on a field
  };
  for (const auto& c : cases) {
    const std::wstring where = L"press " + std::to_wstring(c.down.x) + L"," + std::to_wstring(c.down.y) +
                               L", release " + std::to_wstring(c.up.x) + L"," + std::to_wstring(c.up.y);
    SCOPED_TRACE(Utf8(where));
    quitPosted = false;
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    Pump();
    PostMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.down.x, c.down.y));
    PostMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(c.up.x, c.up.y));
    Pump();
    EXPECT_EQ(quitPosted, c.closes);
    if (c.closes) {
      EXPECT_EQ(quitCode, 0);
    }
    EXPECT_EQ(IsWindowVisible(form->Handle()) != FALSE, !c.closes);
    EXPECT_NE(GetCapture(), form->Handle()) << "the press's capture is released";
  }
}

TEST_F(WindowTest, EveryOtherWayToCloseClosesAsTheHotspotDoes) {
  const struct {
    const char* what;
    bool toApplication;
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {"WM_CLOSE from another program", false, WM_CLOSE, 0},
      {"Alt+F4 or the taskbar button's Close (SC_CLOSE)", false, WM_SYSCOMMAND, SC_CLOSE},
      {"WM_CLOSE to the application window", true, WM_CLOSE, 0},
  };
  for (const auto& c : cases) {
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    quitPosted = false;
    SendMessageW(c.toApplication ? application->Handle() : form->Handle(), c.message, c.wParam, 0);
    Pump();
    EXPECT_TRUE(quitPosted) << c.what;
    EXPECT_FALSE(IsWindowVisible(form->Handle())) << c.what;
  }
}

// Watches the message boxes of this thread from another one: notes the texts
// of the first that shows and dismisses it.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher() : owner_(GetCurrentThreadId()), thread_([this] { Watch(); }) {}
  ~MessageBoxWatcher() { Stop(); }
  // The texts of the box that showed, or nothing if none did.
  std::vector<std::wstring> Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return texts_;
  }

 private:
  // Window enumeration callbacks (stdcall on 32-bit Windows: no lambdas).
  static BOOL CALLBACK FindBox(HWND w, LPARAM found) {
    if (ClassOf(w) != L"#32770" || !IsWindowVisible(w)) return TRUE;
    *reinterpret_cast<HWND*>(found) = w;
    return FALSE;
  }
  static BOOL CALLBACK AddText(HWND w, LPARAM texts) {
    reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(TextOf(w));
    return TRUE;
  }

  void Watch() {
    while (!stop_) {
      HWND box = nullptr;
      EnumThreadWindows(owner_, &FindBox, reinterpret_cast<LPARAM>(&box));
      if (box) {
        texts_.push_back(TextOf(box));  // the caption first
        EnumChildWindows(box, &AddText, reinterpret_cast<LPARAM>(&texts_));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(10);
    }
  }

  DWORD owner_;
  std::atomic<bool> stop_{false};
  std::vector<std::wstring> texts_;
  std::thread thread_;
};

bool Contains(const std::vector<std::wstring>& texts, const std::wstring& text) {
  for (const auto& t : texts) {
    if (t == text) return true;
  }
  return false;
}

TEST_F(WindowTest, AnExceptionFromAHandlerShowsTheErrorMessageAndTheProgramGoesOn) {
  const struct {
    const char* what;
    std::function<void()> fail;
    const wchar_t* message;  // null: no message
  } cases[] = {
      {"runtime_error", [] { throw std::runtime_error("Disk full"); }, L"Disk full."},
      {"an int", [] { throw 42; }, L"Unknown exception."},
      {"EAbort", [] { throw EAbort(); }, nullptr},
  };
  TEdit& field = form->Field(TagCfp);
  const auto keyDown = field.OnKeyDown;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    field.OnKeyDown = [&](TEdit&, WORD, UINT) { c.fail(); };
    MessageBoxWatcher watcher;
    Press('1');  // the handler fails: the key does not act
    const auto box = watcher.Stop();
    if (c.message) {
      ASSERT_FALSE(box.empty()) << "no message box";
      EXPECT_EQ(box.front(), application->Title()) << "caption";
      EXPECT_TRUE(Contains(box, c.message));
    } else {
      EXPECT_TRUE(box.empty()) << "a message box for an EAbort";
    }
    Release('1');
    EXPECT_EQ(Fields(), (Texts{})) << "the failed key-down's key did not act";
    // The box gave the activation back to the form, which gives the focus
    // back to its field: under Wine that comes through the X server, a few
    // messages later.
    for (int i = 0; i < 200 && GetFocus() != Field(0); ++i) {
      Sleep(10);
      Pump();
    }
    ASSERT_EQ(GetFocus(), Field(0)) << "the focus did not come back to the CFP field after the message";
    // The program goes on: with the handler back, keys convert again.
    field.OnKeyDown = keyDown;
    Type(L"1000");
    EXPECT_EQ(Fields(), (Texts{L"1000", L"54.97", L"8.38"}));
    SendMessageW(Field(0), EM_SETSEL, 0, -1);
    Menu(Field(0), WM_CLEAR);
  }
}

// The user's separators as Windows gives them now.
Separateurs SeparatorsOfTheUser() {
  auto read = [](LCTYPE what) {
    wchar_t value[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, what, value, 16);
    return SeparateurUtf16(value).value_or(Separateur());
  };
  return {read(LOCALE_SDECIMAL), read(LOCALE_STHOUSAND)};
}

TEST_F(WindowTest, ASettingsChangeReadsTheSeparatorsAgain) {
  const Separateurs user = SeparatorsOfTheUser();
  ASSERT_FALSE(user.decimal.empty());
  const struct {
    const char* what;
    UINT message;
    LPARAM lParam;
  } cases[] = {
      {"WM_SETTINGCHANGE intl", WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(L"intl")},
      {"WM_SETTINGCHANGE", WM_SETTINGCHANGE, 0},
      {"TaskbarCreated", RegisterWindowMessageW(L"TaskbarCreated"), 0},
  };
  for (const auto& c : cases) {
    form->SetSeparators({"#", "_"});
    SendMessageW(application->Handle(), c.message, 0, c.lParam);
    EXPECT_EQ(std::string(form->Separators().decimal), std::string(user.decimal)) << c.what;
    EXPECT_EQ(std::string(form->Separators().milliers), std::string(user.milliers)) << c.what;
  }
  // And the next conversion, and the check of a text pasted whole, go with
  // them, not with the ones they replaced.
  Type(L"1000");
  EXPECT_EQ(Fields(), Converted(L"1000"));
  EXPECT_EQ(TextOf(Field(1)).find(L'#'), std::wstring::npos);
  // Grouped in twos with the user's grouping separator: refused whole, the
  // selection kept (the replaced separators would let it through, to be
  // rolled back with the caret at the end).
  ASSERT_FALSE(user.milliers.empty());
  SendMessageW(Field(0), EM_SETSEL, 0, -1);
  SetClipboardText(L"1" + Utf16(std::string_view(user.milliers)) + L"23");
  Menu(Field(0), WM_PASTE);
  EXPECT_EQ(Fields(), Converted(L"1000"));
  EXPECT_EQ(SelectionOf(Field(0)), std::make_pair(DWORD{0}, DWORD{4}));
}

}  // namespace
}  // namespace plinvor::test
