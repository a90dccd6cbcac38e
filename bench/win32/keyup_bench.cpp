// SPDX-License-Identifier: MIT
// Key-up to both fields written: the time from a key's release in the CFP
// field until the two other fields show the key's conversion, in-process,
// with the real application object and TForm1. Each round types a 0 at the
// end of the text (1000 becomes 10000) or takes it back with Backspace, so
// that every key-up converts. The release is what is measured; the press
// with its character (the edit control's own work) is timed apart, for
// comparison. Two texts: the short one, and one at the field's
// length bound (zeros before the amount), the worst a field can hold.
//
// Usage: win32_keyup_bench [ROUNDS [ROUNDS_LONG [LONG_LENGTH]]]
// (2000, 6 and the bound, TEdit::MaxTextLength; a shorter LONG_LENGTH shows
// how the cost grows with the text.)
// Under Wine 8 each round at the bound costs some 15 s, spent by the edit
// control itself on the press's character and on repainting.
// Prints the median, 90th percentile and maximum in microseconds.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "converter/conversion.h"
#include "converter/lire_montant.h"
#include "converter/separateurs.h"
#include "shell/win32/classlib/application.h"
#include "shell/win32/classlib/texte.h"
#include "shell/win32/window/form1.h"

namespace {

using plinvor::TagCfp;

std::wstring TextOf(HWND window) {
  const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The separators the window is given for the measures.
constexpr plinvor::Separateurs kSeparators{".", ","};

// What the FF and euro fields show for `cfp` typed into the CFP field.
std::array<std::wstring, 2> Expected(const std::wstring& cfp) {
  std::array<std::wstring, 2> texts;
  for (const auto& e :
       plinvor::Convertir(plinvor::TauxDeParite, TagCfp,
                          plinvor::LireMontant(plinvor::Utf8(cfp), kSeparators), kSeparators)) {
    texts.at(e.tag == plinvor::TagFf ? 0 : 1) = plinvor::Utf16(e.texte);
  }
  return texts;
}

LPARAM KeyData(WORD key, bool release) {
  const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  return 1 | (scan << 16) | (release ? (LPARAM{3} << 30) : 0);
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[i];
}

// `rounds` timed key-ups in `form`'s CFP field, which starts as `start`
// (ending in 1000, caret at its end). False if a field ever showed
// something else than the conversion.
bool Measure(TForm1& form, const char* what, const std::wstring& start, int rounds) {
  const HWND cfp = form.Field(TagCfp).Handle();
  const HWND ff = form.Field(plinvor::TagFf).Handle();
  const HWND euro = form.Field(plinvor::TagEuro).Handle();
  SetFocus(cfp);
  SetWindowTextW(cfp, L"");
  SendMessageW(cfp, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(start.c_str()));
  Pump();
  const std::array<std::array<std::wstring, 2>, 2> expected{Expected(L"10000"), Expected(L"1000")};

  LARGE_INTEGER frequency, t0, t1, t2;
  QueryPerformanceFrequency(&frequency);
  const auto micros = [&](const LARGE_INTEGER& a, const LARGE_INTEGER& b) {
    return static_cast<double>(b.QuadPart - a.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
  };
  std::vector<double> keyUps, presses;
  keyUps.reserve(static_cast<std::size_t>(rounds));
  presses.reserve(static_cast<std::size_t>(rounds));
  for (int i = 0; i < rounds; ++i) {
    const bool typing = i % 2 == 0;
    const WORD key = typing ? WORD{'0'} : WORD{VK_BACK};
    QueryPerformanceCounter(&t0);
    SendMessageW(cfp, WM_KEYDOWN, key, KeyData(key, false));
    SendMessageW(cfp, WM_CHAR, typing ? L'0' : L'\b', KeyData(key, false));
    Pump();
    const auto& want = expected[typing ? 0 : 1];
    QueryPerformanceCounter(&t1);
    SendMessageW(cfp, WM_KEYUP, key, KeyData(key, true));
    // The fields are written inside the key-up's handling; a message it
    // posted would be handled here before they are looked at again.
    for (int spins = 0; TextOf(ff) != want[0] || TextOf(euro) != want[1]; ++spins) {
      if (spins == 1000) {
        std::fprintf(stderr, "%s: round %d: the fields do not show the conversion\n", what, i);
        return false;
      }
      Pump();
    }
    QueryPerformanceCounter(&t2);
    Pump();  // the repaints, untimed
    presses.push_back(micros(t0, t1));
    keyUps.push_back(micros(t1, t2));
  }
  const auto print = [&](const char* measure, const std::vector<double>& v) {
    std::printf("%-26s %-14s rounds %5d  median %10.1f us  p90 %10.1f us  max %10.1f us\n", what, measure,
                rounds, Percentile(v, 0.5), Percentile(v, 0.9), *std::max_element(v.begin(), v.end()));
  };
  print("key-up", keyUps);
  print("(press + char)", presses);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int roundsAtBound = argc > 2 ? std::atoi(argv[2]) : 6;
  plinvor::TApplication application(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  application.CreateForm(Form1);
  Form1->SetSeparators(kSeparators);
  ShowWindow(Form1->Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(Form1->Handle());
  Pump();

  const std::size_t longLength =
      std::clamp<std::size_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : plinvor::TEdit::MaxTextLength,
                              5, plinvor::TEdit::MaxTextLength);
  bool ok = rounds <= 0 || Measure(*Form1, "1000 <-> 10000", L"1000", rounds);
  if (roundsAtBound > 0) {
    // One character short, so that the typed 0 reaches the length.
    const std::string what = std::to_string(longLength - 1) + " <-> " + std::to_string(longLength) + " chars";
    ok = Measure(*Form1, what.c_str(), std::wstring(longLength - 5, L'0') + L"1000", roundsAtBound) && ok;
  }
  Form1 = nullptr;
  application.DestroyForms();
  return ok ? 0 : 1;
}
