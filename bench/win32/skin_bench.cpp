// SPDX-License-Identifier: MIT
// skin_bench [ROUNDS]: what each skin drawing costs at start-up, as the
// program stores it (deflated, inflated by LoadDeflatedBitmap) and as a
// bitmap resource (LoadImage), in one run; the median of ROUNDS rounds
// (default 50) of each, in ms. The program carries both (the class
// library test's skin_bitmaps.rc). What the bitmaps cost besides is not in
// it: Wine reads a program's resources whole at every start, 5 MB of
// bitmaps against 0.4 MB deflated.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/win32/classlib/deflated_bitmap.h"
#include "shell/win32/window/form1_description.h"

namespace {

double NowMs() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

template <class Load>
double MedianMs(int rounds, Load load) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const double start = NowMs();
    const HBITMAP bitmap = load();
    times.push_back(NowMs() - start);
    if (!bitmap) {
      std::fprintf(stderr, "no bitmap\n");
      std::exit(1);
    }
    DeleteObject(bitmap);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const HINSTANCE module = GetModuleHandleW(nullptr);
  std::printf("Skin drawing to a DIB section, ms (median of %d rounds)\n", rounds);
  std::printf("%-8s %12s %12s\n", "", "deflated", "bitmap");
  // Each drawing of the form description, beside its bitmap (the test
  // resources name it after the drawing's resource, with "_BMP").
  for (const auto& picture : plinvor::form1::kPictures) {
    const std::string name = std::to_string(picture.scale) + "x";
    const std::wstring bitmapName = std::wstring(picture.resource) + L"_BMP";
    const struct {
      const char* name;
      const wchar_t* deflated;
      const wchar_t* bitmap;
    } skin{name.c_str(), picture.resource, bitmapName.c_str()};
    const double deflated =
        MedianMs(rounds, [&] { return plinvor::LoadDeflatedBitmap(module, skin.deflated); });
    const double bitmap = MedianMs(rounds, [&] {
      return static_cast<HBITMAP>(LoadImageW(module, skin.bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    });
    std::printf("%-8s %12.3f %12.3f\n", skin.name, deflated, bitmap);
  }
  return 0;
}
