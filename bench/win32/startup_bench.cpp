// SPDX-License-Identifier: MIT
// startup_bench [--runs N] [--probe X,Y] PLINVOR_EXE FLOOR_EXE BARE_EXE
//
// Start-up to first paint of Plinvor against its floor (three_fields_window:
// a bare layered Win32 window with Plinvor's three Edit controls) and a bare
// layered Win32 window (bare_window), measured the same way in one run. Each
// program is started with CreateProcess, RUNS times (default 20) after one
// unmeasured warm-up, the three taking turns; from just before
// CreateProcess, two times are taken:
//   idle    WaitForInputIdle returns: the program's GUI thread waits for
//           input with an empty queue, which it reaches once its first
//           WM_PAINT has been handled (GetMessage hands out WM_PAINT only
//           when nothing else is queued);
//   screen  the screen pixel at the probe point (default 645, 238: Plinvor's
//           window at 180, 60 from its top-left corner) first shows the
//           colour that it keeps once the program has settled (300 ms
//           after idle), other than what it showed before the start.
// The idle time is the one that covers the whole first paint. The screen
// time is a lower bound: Wine shows what a paint has drawn while the paint
// goes on (a window that waits 200 ms after its fill, inside WM_PAINT, shows
// the fill at once and is idle 200 ms later).
// Then the program is asked to close (WM_CLOSE to its window) and must end.
// Prints the median, the fastest and the slowest run of each, in ms, and the
// ratios of Plinvor's medians to the floor's and the bare window's; exit
// code 1 when a run fails.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "shell/win32/window/form1_description.h"

namespace {

constexpr DWORD kTimeoutMs = 10000;

double NowMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

COLORREF ScreenPixel(POINT at) {
  HDC screen = GetDC(nullptr);
  COLORREF colour = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

struct Search {
  DWORD processId;
  HWND window;
};

BOOL CALLBACK FindVisibleWindowOf(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<Search*>(lParam);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId == search->processId && IsWindowVisible(window)) {
    search->window = window;
    return FALSE;
  }
  return TRUE;
}

struct Run {
  double idleMs = 0;
  double screenMs = 0;
  bool ok = false;
};

// Starts EXE, takes both times, closes it. What went wrong goes to stderr.
Run MeasureOnce(const std::wstring& exe, POINT probe) {
  Run run;
  // The previous window must be gone from the probe point first.
  const COLORREF before = ScreenPixel(probe);
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const double start = NowMs();
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", exe.c_str(), GetLastError());
    return run;
  }
  // One loop for both times, polling about once a millisecond until the
  // program has been idle for kSettleMs. The screen time is when the probe
  // first showed the colour it settles on: Wine maps the window before its
  // first paint reaches the X server, so any change alone could be the bare
  // X window.
  constexpr double kSettleMs = 300;
  bool idle = false;
  std::vector<std::pair<double, COLORREF>> changes;
  COLORREF last = before;
  while (NowMs() - start < kTimeoutMs && !(idle && NowMs() - start - run.idleMs >= kSettleMs)) {
    if (!idle && WaitForInputIdle(process.hProcess, 0) == 0) {
      run.idleMs = NowMs() - start;
      idle = true;
    }
    const COLORREF now = ScreenPixel(probe);
    if (now != last) changes.emplace_back(NowMs() - start, last = now);
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  bool shown = false;
  for (const auto& [at, colour] : changes) {
    if (colour == last && last != before) {
      run.screenMs = at;
      shown = true;
      break;
    }
  }
  if (!idle || !shown) {
    std::fwprintf(stderr, L"%ls: %ls within %lu ms\n", exe.c_str(),
                  !idle ? L"never idle" : L"nothing painted at the probe point", kTimeoutMs);
  }

  Search search = {process.dwProcessId, nullptr};
  EnumWindows(FindVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
  if (search.window != nullptr) PostMessageW(search.window, WM_CLOSE, 0, 0);
  bool ended = WaitForSingleObject(process.hProcess, kTimeoutMs) == WAIT_OBJECT_0;
  if (!ended) {
    std::fwprintf(stderr, L"%ls did not end on WM_CLOSE\n", exe.c_str());
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, kTimeoutMs);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // The next run starts from the desktop again.
  const double closed = NowMs();
  while (ScreenPixel(probe) != before && NowMs() - closed < kTimeoutMs) Sleep(5);
  run.ok = idle && shown && ended;
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
  double median, fastest, slowest;
};

Figures Summarise(const std::vector<double>& values) {
  return {Median(values), *std::min_element(values.begin(), values.end()),
          *std::max_element(values.begin(), values.end())};
}

int Usage() {
  std::fwprintf(stderr, L"usage: startup_bench [--runs N] [--probe X,Y] PLINVOR_EXE FLOOR_EXE BARE_EXE\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int runs = 20;
  POINT probe = {plinvor::form1::kLeft + 180, plinvor::form1::kTop + 60};
  std::vector<std::wstring> programs;
  for (int i = 1; i < argc; ++i) {
    std::wstring arg = argv[i];
    if (arg == L"--runs" && i + 1 < argc) {
      runs = _wtoi(argv[++i]);
      if (runs < 1) return Usage();
    } else if (arg == L"--probe" && i + 1 < argc) {
      if (std::swscanf(argv[++i], L"%ld,%ld", &probe.x, &probe.y) != 2) return Usage();
    } else {
      programs.push_back(arg);
    }
  }
  constexpr int kPrograms = 3;
  if (programs.size() != kPrograms) return Usage();

  const wchar_t* names[kPrograms] = {L"Plinvor", L"three-field floor", L"bare layered window"};
  std::vector<double> idle[kPrograms], screen[kPrograms];
  bool failed = false;
  for (int p = 0; p < kPrograms; ++p) failed |= !MeasureOnce(programs[p], probe).ok;  // warm-up
  for (int i = 0; i < runs; ++i) {
    for (int p = kPrograms - 1; p >= 0; --p) {
      Run run = MeasureOnce(programs[p], probe);
      if (!run.ok) {
        failed = true;
        continue;
      }
      idle[p].push_back(run.idleMs);
      screen[p].push_back(run.screenMs);
    }
  }
  if (idle[0].empty() || idle[1].empty() || idle[2].empty()) {
    std::fwprintf(stderr, L"no complete run: no figures\n");
    return 1;
  }

  std::wprintf(L"Start-up to first paint, ms (median, fastest - slowest of %d runs each; probe at %ld,%ld)\n",
               runs, probe.x, probe.y);
  std::wprintf(L"%-22ls %26ls %26ls\n", L"", L"input idle", L"on screen");
  Figures figures[kPrograms][2];
  for (int p = kPrograms - 1; p >= 0; --p) {
    figures[p][0] = Summarise(idle[p]);
    figures[p][1] = Summarise(screen[p]);
    std::wprintf(L"%-22ls %8.1f (%6.1f - %6.1f) %8.1f (%6.1f - %6.1f)\n", names[p], figures[p][0].median,
                 figures[p][0].fastest, figures[p][0].slowest, figures[p][1].median, figures[p][1].fastest,
                 figures[p][1].slowest);
  }
  for (int p = 1; p < kPrograms; ++p) {
    std::wprintf(L"%-22ls %8.2f %26.2f\n", p == 1 ? L"Plinvor / floor" : L"Plinvor / bare",
                 figures[0][0].median / figures[p][0].median, figures[0][1].median / figures[p][1].median);
  }
  if (failed) std::fwprintf(stderr, L"some runs failed (see above): they are left out\n");
  return failed ? 1 : 0;
}
