// SPDX-License-Identifier: MIT
// TForm1 as the window system sees it: its place, size, styles and colour
// key, its fields' places and identifiers, the close hotspot, and what the
// application object does for it (errors of handlers, settings changes).
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cwctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "shell/win32/classlib/exceptions.h"
#include "shell/win32/window/form1_description.h"
#include "tests/win32/window/window_fixture.h"

namespace plinvor::test {
namespace {

namespace form1 = plinvor::form1;

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// A window enumeration callback (stdcall on 32-bit Windows: no lambda).
BOOL CALLBACK AddWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

// The top-level windows of `thread` (this one by default), shown or not.
std::vector<HWND> ThreadWindows(DWORD thread = GetCurrentThreadId()) {
  std::vector<HWND> windows;
  EnumThreadWindows(thread, &AddWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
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

// The window at its stored place and size, as the form description states
// them.
constexpr Box kStored{form1::kLeft, form1::kTop, form1::kClientWidth, form1::kClientHeight};

// The amount field of currency `tag` in the form description.
const form1::Component& FieldInDescription(int tag) {
  for (const auto& c : form1::kComponents) {
    if (std::wstring_view(c.klass) == L"TEdit" && c.tag == tag) return c;
  }
  throw std::logic_error("no field of tag " + std::to_string(tag));
}

TEST_F(WindowTest, TakesItsPlaceSizeAndFieldsFromTheFormDescriptionAt96Dpi) {
  if (form->Dpi() != 96) GTEST_SKIP() << "the screen is at " << form->Dpi() << " dpi";
  RECT window{}, client{};
  GetWindowRect(form->Handle(), &window);
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(BoxOf(window), kStored);
  EXPECT_EQ(BoxOf(client), (Box{0, 0, kStored.width, kStored.height}))
      << "no border: the window is its client area";

  const Box fields[] = {{88, 132, 186, 21}, {88, 176, 186, 21}, {88, 220, 186, 21}};
  for (int tag = 0; tag < 3; ++tag) {
    const HWND field = Field(tag);
    EXPECT_EQ(BoxOf(PlaceInParent(field)), fields[tag]) << "tag " << tag;
    const int id = FieldInDescription(tag).controlId;
    EXPECT_EQ(GetDlgCtrlID(field), id);
    EXPECT_EQ(GetDlgItem(form->Handle(), id), field);
    EXPECT_EQ(ClassOf(field), L"Edit");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(field, GWL_STYLE));
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_TRUE(style & ES_AUTOHSCROLL) << "one line, scrolling sideways";
    EXPECT_FALSE(style & (WS_BORDER | ES_MULTILINE | ES_READONLY | ES_PASSWORD));
    EXPECT_FALSE(GetWindowLongPtrW(field, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  }
}

// A field background of the user's colours, unlike the skin under the
// fields (white): the form's window answers the fields' WM_CTLCOLOREDIT
// with it, as a form of a colour scheme would.
constexpr COLORREF kFieldBackground = RGB(0x20, 0x60, 0xA0);
WNDPROC formProcedure = nullptr;
HBRUSH fieldBrush = nullptr;
LRESULT CALLBACK WithFieldBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLOREDIT) {
    SetBkColor(reinterpret_cast<HDC>(wParam), kFieldBackground);
    return reinterpret_cast<LRESULT>(fieldBrush);
  }
  return CallWindowProcW(formProcedure, window, message, wParam, lParam);
}

// Each field shows as a box of its background: the strips above and below
// its line of text, which the form paints, and the line, which the field
// paints and the form's skin never covers, even when the form alone is
// repainted.
TEST_F(WindowTest, TheFieldsShowAsBoxesOfTheirBackground) {
  fieldBrush = CreateSolidBrush(kFieldBackground);
  formProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WithFieldBackground)));
  const struct {
    const char* what;
    UINT flags;
  } cases[] = {
      {"the form and the fields repainted", RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW},
      {"the form alone repainted", RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RedrawWindow(form->Handle(), nullptr, nullptr, c.flags);
    Pump();
    const HDC dc = GetDC(form->Handle());
    for (int tag = 0; tag < 3; ++tag) {
      const RECT box = PlaceInParent(Field(tag));
      RECT line{};
      GetClientRect(Field(tag), &line);
      MapWindowPoints(Field(tag), form->Handle(), reinterpret_cast<POINT*>(&line), 2);
      ASSERT_GT(line.top, box.top) << "a strip above the line, tag " << tag;
      ASSERT_LT(line.bottom, box.bottom) << "a strip below the line, tag " << tag;
      // Down the middle of the box and down its right edge (the empty line
      // leaves both in the background).
      for (const LONG x : {(box.left + box.right) / 2, box.right - 2}) {
        for (LONG y = box.top; y < box.bottom; ++y) {
          EXPECT_EQ(GetPixel(dc, x, y), kFieldBackground) << "tag " << tag << " at " << x << "," << y;
        }
      }
    }
    ReleaseDC(form->Handle(), dc);
  }
  SetWindowLongPtrW(form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(formProcedure));
  DeleteObject(fieldBrush);
}

// Where the program asks for its window: at its stored place when the work
// area of its monitor holds it whole, else just inside. Run on the session's
// screen, and by win32_window_test_800x600 on an 800 x 600 desktop of Wine's
// own, where no window manager moves a window (openbox would move one that
// overhangs, hiding a program that asks for the wrong place).
TEST_F(WindowTest, OpensInsideTheWorkAreaOfItsMonitor) {
  if (form->Dpi() != 96) GTEST_SKIP() << "the screen is at " << form->Dpi() << " dpi";
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(form->Handle(), MONITOR_DEFAULTTONEAREST), &monitor));
  const Box work = BoxOf(monitor.rcWork);
  // Set by the run on a desktop of that size: a desktop that Wine did not
  // make must not pass for the session's screen.
  if (const char* expected = std::getenv("PLINVOR_WORK_AREA")) {
    ASSERT_EQ(std::to_string(work.width) + "x" + std::to_string(work.height), expected);
  }
  // The stored place and size are the form description's; on 800 x 600 the
  // window comes just inside the right edge and keeps its top.
  using namespace form1;
  const struct {
    Box work, window;
  } cases[] = {
      {{0, 0, 1280, 1024}, {kLeft, kTop, kClientWidth, kClientHeight}},
      {{0, 0, 800, 600}, {800 - kClientWidth, kTop, kClientWidth, kClientHeight}},
  };
  const auto found =
      std::find_if(std::begin(cases), std::end(cases), [&](const auto& c) { return c.work == work; });
  ASSERT_NE(found, std::end(cases)) << "no case for a work area of " << work;
  RECT window{};
  GetWindowRect(form->Handle(), &window);
  EXPECT_EQ(BoxOf(window), found->window) << "on a work area of " << work;
}

// What a screen reader says of each field (Wine does not implement the
// annotations that carry it, so what the field is given is read back): the
// form description's words, in the language the form is made in, which is
// by default the user's display language.
TEST_F(WindowTest, GivesTheFieldsAccessibleNamesAndDescriptionsInItsLanguage) {
  const struct {
    Language language;
    Texts names, descriptions;
  } cases[] = {
      {Language::kEnglish,
       {L"CFP francs", L"French francs", L"euros"},
       {L"Amount in CFP francs; the French francs and the euros follow as you type",
        L"Amount in French francs; the CFP francs and the euros follow as you type",
        L"Amount in euros; the CFP francs and the French francs follow as you type"}},
      {Language::kFrench,
       {L"francs CFP", L"francs fran\u00e7ais", L"euros"},
       {L"Montant en francs CFP ; les francs fran\u00e7ais et les euros suivent la saisie",
        L"Montant en francs fran\u00e7ais ; les francs CFP et les euros suivent la saisie",
        L"Montant en euros ; les francs CFP et les francs fran\u00e7ais suivent la saisie"}},
  };
  for (const auto& c : cases) {
    const TForm1 made(*application, c.language);
    for (int tag = 0; tag < 3; ++tag) {
      SCOPED_TRACE("tag " + std::to_string(tag) +
                   (c.language == Language::kFrench ? ", French" : ", English"));
      EXPECT_EQ(made.Field(tag).AccessibleName(), c.names[static_cast<std::size_t>(tag)]);
      EXPECT_EQ(made.Field(tag).AccessibleDescription(), c.descriptions[static_cast<std::size_t>(tag)]);
    }
    if (c.language == UserLanguage()) {
      EXPECT_EQ(form->Field(TagCfp).AccessibleName(), c.names[TagCfp]) << "the program's form";
    }
  }
}

// Moved to a monitor of another scale (WM_DPICHANGED, which Wine never
// sends: it has one scale for all monitors), the window takes the suggested
// place and the size of its logical pixels at the new scale, and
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
      {96, kStored, {88, 176, 186, 21}, {325, 63, 34, 34}},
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
// size or maximise it; it is the one window that the user sees.
TEST_F(WindowTest, IsABorderlessLayeredPopupWithATaskbarButtonOfItsOwn) {
  EXPECT_EQ(ClassOf(form->Handle()), L"TForm1");
  EXPECT_EQ(TextOf(form->Handle()), L"Plinvor Euro");
  EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), nullptr);
  // The one window the user sees: the application has no window of its own.
  for (const HWND window : ThreadWindows()) {
    if (IsWindowVisible(window)) {
      EXPECT_EQ(window, form->Handle()) << Utf8(ClassOf(window));
    }
  }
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
  const auto& stated = form1::kTransparentColorValue;
  EXPECT_EQ(key, RGB(stated.red, stated.green, stated.blue));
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

// The fields and the hotspot's tooltip are the common controls of version 6,
// which the manifest asks for and which draw as the system's own, though
// the program imports no comctl32: the tooltip's is loaded when it is made.
TEST_F(WindowTest, TheFieldsAndTheHotspotsTooltipAreTheVersion6CommonControls) {
  // Whether the window procedure of `window`'s class is in comctl32 of the
  // version 6 assembly ("...microsoft.windows.common-controls_..._6.0.x...").
  auto isVersion6Control = [](HWND window) {
    const auto procedure = reinterpret_cast<LPCWSTR>(GetClassLongPtrW(window, GCLP_WNDPROC));
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = {};
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, procedure,
            &module) ||
        !GetModuleFileNameW(module, path, MAX_PATH))
      return testing::AssertionFailure() << "no module for the class's procedure";
    std::wstring file = path;
    std::transform(file.begin(), file.end(), file.begin(), [](wchar_t c) { return std::towlower(c); });
    if (file.find(L"microsoft.windows.common-controls_") != std::wstring::npos &&
        file.find(L"_6.0.") != std::wstring::npos && file.ends_with(L"\\comctl32.dll"))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "drawn by " << Utf8(file);
  };
  for (int tag = 0; tag < 3; ++tag) EXPECT_TRUE(isVersion6Control(form->Field(tag).Handle())) << tag;

  auto findTooltip = [this] {
    for (const HWND window : ThreadWindows()) {
      if (ClassOf(window) == L"tooltips_class32" && GetWindow(window, GW_OWNER) == form->Handle())
        return window;
    }
    return HWND{};
  };
  // (The real pointer may rest on the close button already: the tooltip is
  // then made; that it waits for the pointer is the hint's own test.)
  PostMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(342, 80));  // on the close button
  Pump();
  const HWND tooltip = findTooltip();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(isVersion6Control(tooltip));
}

// A press on the hotspot that something interrupts before its release (the
// capture taken by another window, the window deactivated) is no click: the
// release over the hotspot that follows closes nothing.
TEST_F(WindowTest, APressOnTheHotspotInterruptedBeforeItsReleaseClosesNothing) {
  const HWND other =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  const struct {
    const char* what;
    std::function<void()> interrupt;
  } cases[] = {
      {"the capture taken by another window", [&] { SetCapture(other); }},
      {"the capture released", [] { ReleaseCapture(); }},
      {"the window deactivated",
       [&] { SendMessageW(form->Handle(), WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(other)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quitPosted = false;
    SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(342, 80));
    ASSERT_EQ(GetCapture(), form->Handle());
    c.interrupt();
    Pump();
    SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(342, 80));
    Pump();
    EXPECT_FALSE(quitPosted);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    ReleaseCapture();
  }
  DestroyWindow(other);
}

TEST_F(WindowTest, EveryOtherWayToCloseClosesAsTheHotspotDoes) {
  const struct {
    const char* what;
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {"WM_CLOSE from another program", WM_CLOSE, 0},
      {"Alt+F4 or the taskbar button's Close (SC_CLOSE)", WM_SYSCOMMAND, SC_CLOSE},
  };
  for (const auto& c : cases) {
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    quitPosted = false;
    SendMessageW(form->Handle(), c.message, c.wParam, 0);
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
  // A window enumeration callback (stdcall on 32-bit Windows: no lambda).
  static BOOL CALLBACK AddText(HWND w, LPARAM texts) {
    reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(TextOf(w));
    return TRUE;
  }

  void Watch() {
    while (!stop_) {
      HWND box = nullptr;
      for (const HWND w : ThreadWindows(owner_)) {
        if (ClassOf(w) == L"#32770" && IsWindowVisible(w)) {
          box = w;
          break;
        }
      }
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

// The error box speaks the user's display language, as the Linux program's
// speaks the user's message language: French under a French one, English
// otherwise. Run in the session's language, and by win32_window_test_fr
// under a French one (PLINVOR_DISPLAY_LANGUAGE=fr: a French run that Wine
// did not give a French display language must not pass for an English one).
TEST_F(WindowTest, TheErrorBoxIsInTheUsersDisplayLanguage) {
  const bool french = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH;
  if (const char* expected = std::getenv("PLINVOR_DISPLAY_LANGUAGE")) {
    ASSERT_EQ(french ? "fr" : "en", std::string(expected));
  }
  TEdit& field = form->Field(TagCfp);
  const auto keyDown = field.OnKeyDown;
  field.OnKeyDown = [](TEdit&, WORD, UINT) { throw 42; };
  MessageBoxWatcher watcher;
  Press('1');
  const auto box = watcher.Stop();
  Release('1');
  field.OnKeyDown = keyDown;
  ASSERT_FALSE(box.empty()) << "no message box";
  EXPECT_EQ(box.front(), application->Title()) << "caption";
  EXPECT_TRUE(Contains(box, french ? L"Exception inconnue." : L"Unknown exception."));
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
  // As Windows sends them: to every top-level window.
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
    SendMessageTimeoutW(HWND_BROADCAST, c.message, 0, c.lParam, SMTO_ABORTIFHUNG, 2000, nullptr);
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
