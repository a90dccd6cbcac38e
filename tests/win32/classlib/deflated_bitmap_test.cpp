// SPDX-License-Identifier: MIT
// The program's skin drawings, stored deflated, give the very pixels of the
// bitmaps they are made from (which this test carries beside them), and a
// damaged resource gives no bitmap, never a wrong or partial one.
#include "shell/win32/classlib/deflated_bitmap.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "shell/win32/window/form1_description.h"

namespace plinvor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of the RCDATA resource `name` of this program.
Bytes Resource(const wchar_t* name) {
  // RCDATA resources have type 10. A missing resource gives an empty vector. The bytes are copied
  // out of the module's mapped image, so the vector owns them.
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(10));
  if (!found) return {};
  const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
  return Bytes(data, data + SizeofResource(module, found));
}

// A DIB section's pixel rows, as stored.
struct Pixels {
  // All fields stay zero when the bitmap is not a DIB section, so every comparison against a real
  // bitmap then fails.
  LONG width = 0, height = 0;
  WORD bitsPerPixel = 0;
  Bytes bits;
};

// GetObjectW fills the whole DIBSECTION only for a DIB section. The bytes copied are the row
// stride times the rows, padding included. For example, a 101-pixel row at 24 bits is 303 bytes,
// stored in 304.
Pixels Read(HBITMAP bitmap) {
  DIBSECTION dib{};
  Pixels p;
  if (GetObjectW(bitmap, sizeof(dib), &dib) != sizeof(dib) || !dib.dsBm.bmBits) return p;
  p.width = dib.dsBm.bmWidth;
  p.height = dib.dsBm.bmHeight;
  p.bitsPerPixel = dib.dsBm.bmBitsPixel;
  const auto* bits = static_cast<const std::uint8_t*>(dib.dsBm.bmBits);
  p.bits.assign(bits, bits + static_cast<std::size_t>(dib.dsBm.bmWidthBytes) * dib.dsBm.bmHeight);
  return p;
}

// Each deflated skin must decode to the same width, height, depth and bytes as the plain bitmap
// stored beside it.
TEST(DeflatedBitmap, GivesThePixelsOfEachSkinBitmap) {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  // Each drawing of the form description, beside its bitmap; the drawing
  // for scale n is n times the window's width.
  ASSERT_EQ(std::size(form1::kPictures), 3u);
  for (const auto& picture : form1::kPictures) {
    // The plain bitmap carries the deflated resource's name followed by "_BMP".
    const std::wstring bitmapName = std::wstring(picture.resource) + L"_BMP";
    const struct {
      const wchar_t* deflated;
      const wchar_t* bitmap;
      LONG width;
    } skin{picture.resource, bitmapName.c_str(), form1::kClientWidth * picture.scale};
    const HBITMAP deflated = LoadDeflatedBitmap(module, skin.deflated);
    // The last error is printed so a failed load says why it failed.
    ASSERT_NE(deflated, nullptr) << skin.deflated << ": error " << GetLastError();
    const auto bitmap =
        static_cast<HBITMAP>(LoadImageW(module, skin.bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr) << skin.bitmap;
    const Pixels got = Read(deflated), want = Read(bitmap);
    EXPECT_EQ(got.width, skin.width) << skin.deflated;
    EXPECT_EQ(got.width, want.width) << skin.deflated;
    EXPECT_EQ(got.height, want.height) << skin.deflated;
    EXPECT_EQ(got.bitsPerPixel, 24) << skin.deflated;
    EXPECT_EQ(got.bitsPerPixel, want.bitsPerPixel) << skin.deflated;
    EXPECT_FALSE(want.bits.empty()) << skin.bitmap;
    // EXPECT_TRUE is used rather than EXPECT_EQ, so a failure prints the two names and not both
    // pixel buffers.
    EXPECT_TRUE(got.bits == want.bits) << skin.deflated << ": other pixels than " << skin.bitmap;
    DeleteObject(deflated);
    DeleteObject(bitmap);
  }
}

// Every damaged form of a real resource must give null and ERROR_INVALID_DATA, never a bitmap.
TEST(DeflatedBitmap, GivesNoBitmapForADamagedResource) {
  const Bytes whole = Resource(form1::kPictures[0].resource);
  // The resource must be more than a header plus 100 bytes. Then the header-only and half-length
  // cuts both fall short of the whole, and the flipped byte lies past the header.
  ASSERT_GT(whole.size(), sizeof(BITMAPINFOHEADER) + 100);
  // withHeader copies the resource and rewrites only its leading BITMAPINFOHEADER. It goes through
  // memcpy because the vector's bytes carry no alignment for the struct. The deflated data after
  // the header is left as it was.
  auto withHeader = [&](auto change) {
    Bytes b = whole;
    BITMAPINFOHEADER header;
    std::memcpy(&header, b.data(), sizeof(header));
    change(header);
    std::memcpy(b.data(), &header, sizeof(header));
    return b;
  };
  Bytes flipped = whole;
  // This flips bit 4 of the middle byte, which the size check above puts inside the deflated data
  // rather than the header.
  flipped[whole.size() / 2] ^= 0x10;
  const struct {
    const char* what;
    Bytes resource;
  } cases[] = {
      {"empty", {}},
      {"a header only", Bytes(whole.begin(), whole.begin() + sizeof(BITMAPINFOHEADER))},
      {"cut in half", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))},
      {"its last byte missing", Bytes(whole.begin(), whole.end() - 1)},
      {"a flipped bit", flipped},
      {"32 bits a pixel", withHeader([](BITMAPINFOHEADER& h) { h.biBitCount = 32; })},
      {"run-length encoded", withHeader([](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; })},
      {"one pixel wider", withHeader([](BITMAPINFOHEADER& h) { ++h.biWidth; })},
      {"one row shorter", withHeader([](BITMAPINFOHEADER& h) { --h.biHeight; })},
      {"no width", withHeader([](BITMAPINFOHEADER& h) { h.biWidth = 0; })},
      {"a huge size", withHeader([](BITMAPINFOHEADER& h) { h.biWidth = h.biHeight = 0x40000000; })},
      {"another header size", withHeader([](BITMAPINFOHEADER& h) { h.biSize = 108; })},
  };
  for (const auto& c : cases) {
    // The error is cleared first, so the check below sees what DeflatedBitmap set and not an error
    // left by an earlier case.
    SetLastError(0);
    const HBITMAP bitmap = DeflatedBitmap(c.resource);
    EXPECT_EQ(bitmap, nullptr) << c.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << c.what;
    // A bitmap made despite the expectation is deleted, so one failing case does not leak a GDI
    // object into the next.
    if (bitmap) DeleteObject(bitmap);
  }
  // A resource name that does not exist also gives null.
  EXPECT_EQ(LoadDeflatedBitmap(GetModuleHandleW(nullptr), L"NO_SUCH_SKIN"), nullptr);
}

}  // namespace
}  // namespace plinvor
