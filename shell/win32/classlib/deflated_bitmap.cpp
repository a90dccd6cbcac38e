// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/deflated_bitmap.h"

#include <cstring>

#include "shell/win32/classlib/inflate.h"

namespace plinvor {

namespace {

// Each rejection of the data returns through here, so a caller sees ERROR_INVALID_DATA as the last
// error.
HBITMAP Invalid() {
  SetLastError(ERROR_INVALID_DATA);
  return nullptr;
}

}  // namespace

// The header is copied into a BITMAPINFO, which CreateDIBSection takes with no colour table, as a
// 24-bit bitmap needs none.
HBITMAP DeflatedBitmap(std::span<const std::uint8_t> resource) {
  BITMAPINFO info{};
  if (resource.size() < sizeof(info.bmiHeader)) return Invalid();
  std::memcpy(&info.bmiHeader, resource.data(), sizeof(info.bmiHeader));
  const BITMAPINFOHEADER& header = info.bmiHeader;
  // A skin is a few thousand pixels on a side at most: anything larger is
  // no skin, and is never allocated.
  constexpr LONG kMaxSide = 16384;
  // A negative biHeight marks top-down rows; its size alone is checked, and the sign goes
  // unchanged to CreateDIBSection.
  const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 || header.biBitCount != 24 ||
      header.biCompression != BI_RGB || header.biClrUsed != 0 || header.biWidth <= 0 ||
      header.biWidth > kMaxSide || height <= 0 || height > kMaxSide) {
    return Invalid();
  }
  // Rows are padded to four bytes: a width of 5 gives 15 bytes, rounded up to a stride of 16.
  const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) / 4 * 4;
  const std::size_t size = stride * static_cast<std::size_t>(height);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Here the last error is the one CreateDIBSection left.
  if (!bitmap) return nullptr;
  // Inflate writes straight into the section's pixel memory; when it fails, the partly filled
  // bitmap is deleted.
  if (!Inflate(resource.subspan(sizeof(info.bmiHeader)), {static_cast<std::uint8_t*>(bits), size})) {
    DeleteObject(bitmap);
    return Invalid();
  }
  return bitmap;
}

HBITMAP LoadDeflatedBitmap(HINSTANCE module, const wchar_t* name) {
  const HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return nullptr;
  const HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return nullptr;
  // SizeofResource bounds the span, so DeflatedBitmap never reads past the resource.
  return DeflatedBitmap({static_cast<const std::uint8_t*>(data), SizeofResource(module, found)});
}

}  // namespace plinvor
