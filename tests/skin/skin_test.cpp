// SPDX-License-Identifier: MIT
// Checks the committed skin picture (assets/skin.bmp) and application icon
// (assets/plinvor.ico) against what the window relies on: the file format, the
// key colour (255, 0, 0) exactly where the desktop must show through, the
// white wells where the amount fields sit, the colours of the frames, labels
// and close button. The files are read with a small reader of our own, not
// with the generator's code, and no display is needed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The 1x skin's size in pixels; every offset and index below is derived from it, e.g. a stored row
// takes 361 * 3 = 1083 bytes, padded to 1084.
constexpr int kWidth = 361, kHeight = 331;

// Channels are ints, so bytes read from the file convert without casts; the defaulted == compares
// all three, so only an exact match counts as the key colour.
struct Rgb {
  int r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
  // Lets gtest messages print a colour as "(r, g, b)".
  friend std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};
// Each colour is compared exactly, never within a tolerance, by the swatch and key tests below.
constexpr Rgb kKey{255, 0, 0}, kWhite{255, 255, 255}, kFrameBlue{36, 46, 122}, kOutlineGrey{153, 153, 153};

// Both edges are included, so {78, 127, 281, 156} covers 204 x 30 pixels.
struct Box {
  int left, top, right, bottom;  // inclusive
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Reads the whole file into memory. A file that cannot be read gives a short or empty vector,
// which the size assertions catch before any pixel is read.
std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian read of 1 to 4 bytes: it starts at the highest byte and shifts each lower one in.
// For example, the bytes 'B' 'M' at offset 0 read as 'B' | 'M' << 8. at() throws if the field runs
// past the end of the data.
std::uint32_t Le(const std::vector<std::uint8_t>& d, std::size_t offset, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | d.at(offset + i);
  return v;
}

// The skin as the window sees it: pixel (x, y) counted from the top left.
class Skin {
 public:
  // The file is read once, on the first call, and that single copy serves every test in the
  // program.
  static const Skin& Get() {
    static const Skin skin(ReadFile(SKIN_BMP));
    return skin;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // The offset is 54 = the 14-byte file header plus the 40-byte info header, with no palette. Each
  // row is padded to a multiple of 4 bytes, so pixel (0, 0) lies at 54 + 330 * 1084. Pixels are
  // stored blue, green, red, which is why the bytes are read in reverse.
  Rgb At(int x, int y) const {
    const std::size_t stride = (kWidth * 3 + 3) / 4 * 4;
    const std::size_t o = 54 + (kHeight - 1 - y) * stride + x * 3;  // rows stored bottom-up
    return {bytes_.at(o + 2), bytes_.at(o + 1), bytes_.at(o)};
  }
  // True only for exactly (255, 0, 0); a pixel one step off counts as artwork.
  bool Key(int x, int y) const { return At(x, y) == kKey; }

 private:
  // Private, so Get is the only way to build a Skin.
  explicit Skin(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::vector<std::uint8_t> bytes_;
};

// ---------------------------------------------------------------- file format

struct Field {
  // Printed with a failure, so a wrong header field is named.
  const char* name;
  std::size_t offset;
  int bytes;
  // Compared with the value that Le reads from offset and bytes.
  std::uint32_t expected;
};

// 358858 = 54 + 331 rows * 1084 bytes. Asserting the size first keeps the header reads below from
// running past a short file. Offsets 38 to 45 and 50 to 53 are left unchecked.
TEST(SkinFile, IsA358858ByteBottomUp24BitBitmapWithA40ByteInfoHeader) {
  const auto& d = Skin::Get().bytes();
  ASSERT_EQ(d.size(), 358858u);
  const Field fields[] = {
      {"signature", 0, 2, 'B' | 'M' << 8},
      {"file size", 2, 4, 358858},
      {"reserved", 6, 4, 0},
      {"pixel data offset (no palette)", 10, 4, 54},
      {"info header size", 14, 4, 40},
      {"width", 18, 4, 361},
      {"height, positive: bottom-up", 22, 4, 331},
      {"planes", 26, 2, 1},
      {"bits per pixel", 28, 2, 24},
      {"compression: none", 30, 4, 0},
      {"image size: 331 rows of 1084 bytes", 34, 4, 358804},
      {"colours used", 46, 4, 0},
  };
  for (const Field& f : fields) EXPECT_EQ(Le(d, f.offset, f.bytes), f.expected) << f.name;
}

// ----------------------------------------------------------------- key colour

TEST(SkinKeyColour, CoversBetween37400And38200Pixels) {
  // Counts key pixels over all 361 * 331 = 119491 pixels; the bounds allow some change to the
  // outline without an exact count.
  int count = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) count += Skin::Get().Key(x, y);
  EXPECT_GE(count, 37400);
  EXPECT_LE(count, 38200);
}

TEST(SkinKeyColour, NoOtherPixelHasARedTint) {
  int tinted = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb c = Skin::Get().At(x, y);
      // "Tinted" means red exceeds both green and blue by more than 1: (120, 119, 100) passes, but
      // (121, 119, 100) counts. Only the first five are reported, but every one is counted.
      if (c != kKey && c.r > std::max(c.g, c.b) + 1) {
        if (++tinted <= 5) ADD_FAILURE() << "red-tinted " << c << " at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(tinted, 0);
}

struct Point {
  const char* what;
  int x, y;
  // Whether the point must be exactly the key colour (true) or anything else (false).
  bool key;
};

// gtest calls this to name each parameter in its output, instead of dumping the struct's bytes.
void PrintTo(const Point& p, std::ostream* os) { *os << p.what << " (" << p.x << ", " << p.y << ")"; }

class SkinPoint : public testing::TestWithParam<Point> {};

TEST_P(SkinPoint, IsKeyColouredOrArtworkAsStated) {
  const Point& p = GetParam();
  EXPECT_EQ(Skin::Get().Key(p.x, p.y), p.key)
      << p.what << " at (" << p.x << ", " << p.y << ") is " << Skin::Get().At(p.x, p.y);
}

// Points of the outline, each stated key-coloured or artwork.
const Point kOutline[] = {
    {"gap between frames 1 and 2, where a press reaches the window beneath", 180, 163, true},
    {"the close disc's last column, outside the hotspot", 359, 80, false},
    {"the hotspot's last column", 358, 80, false},
    {"the close disc's first column", 325, 80, false},
    {"left of the close disc", 324, 80, true},
    {"right of the close disc", 360, 80, true},
    {"above the close disc", 342, 62, true},
    {"the close disc's last row, outside the hotspot", 342, 97, false},
    {"below the close disc", 342, 98, true},
    {"top-left corner", 0, 0, true},
    {"top-right corner", 360, 0, true},
    {"bottom-left corner", 0, 330, true},
    {"above the logo panel", 180, 1, true},
    {"the logo panel's top edge", 180, 2, false},
    {"hole under the frames inside ring B", 180, 258, true},
    {"ring B's inner edge on column 180", 180, 268, true},
    {"ring B's first row on column 180", 180, 269, false},
    {"ring B's last row on column 180", 180, 291, false},
    {"hole between the lower arcs of the rings", 180, 292, true},
    {"hole between the lower arcs, lower down", 180, 300, true},
    {"hole between the lower arcs, just above ring A", 180, 308, true},
    {"ring A's first row on column 180", 180, 309, false},
    {"ring A's last row on column 180 (bitmap only)", 180, 330, false},
    {"hole between the ring bands left of the logo panel", 100, 72, true},
    {"hole between the ring bands right of the logo panel", 260, 72, true},
    {"hole beside the logo panel's lower left corner", 95, 110, true},
    {"hole beside the logo panel's lower right corner", 265, 110, true},
    {"left panel, outer edge", 0, 180, false},
    {"right panel, outer edge", 360, 180, false},
};

// Runs the parameterised test once per entry of kOutline.
INSTANTIATE_TEST_SUITE_P(Outline, SkinPoint, testing::ValuesIn(kOutline));

// Each enclosed key-coloured area, named by a point inside it.
const Point kEnclosed[] = {
    {"gap between frames 1 and 2", 180, 163, true},
    {"gap between frames 2 and 3", 180, 208, true},
    {"hole under the frames inside ring B", 180, 258, true},
    {"hole between the lower arcs of the two rings", 180, 300, true},
    {"hole between the ring bands left of the logo panel", 100, 72, true},
    {"hole between the ring bands right of the logo panel", 260, 72, true},
    {"hole beside the logo panel's lower left corner", 95, 110, true},
    {"hole beside the logo panel's lower right corner", 265, 110, true},
};

// Labels every 4-connected key-coloured area; -1 for artwork.
struct KeyAreas {
  // One entry per pixel, in row-major order (index y * kWidth + x); -1 until a key pixel is given
  // an area id.
  std::vector<int> label = std::vector<int>(kWidth * kHeight, -1);
  // Indexed by area id; its size is the number of areas found.
  std::vector<bool> touchesBorder;

  // Flood fill with an explicit stack. A pixel is labelled when it is pushed, not when it is
  // popped, so no pixel enters the stack twice.
  KeyAreas() {
    const Skin& s = Skin::Get();
    for (int y0 = 0; y0 < kHeight; ++y0) {
      for (int x0 = 0; x0 < kWidth; ++x0) {
        // Skips artwork, and key pixels already reached from an earlier seed.
        if (!s.Key(x0, y0) || label[y0 * kWidth + x0] >= 0) continue;
        // Ids are handed out in scan order, top row first, starting at 0.
        const int id = static_cast<int>(touchesBorder.size());
        touchesBorder.push_back(false);
        std::vector<std::pair<int, int>> todo{{x0, y0}};
        label[y0 * kWidth + x0] = id;
        while (!todo.empty()) {
          const auto [x, y] = todo.back();
          todo.pop_back();
          // Any pixel on the picture's outer rows or columns marks its whole area as open to the
          // surround.
          if (x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1) touchesBorder[id] = true;
          // Only the four edge neighbours join areas, so two holes touching only at a corner stay
          // separate.
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
            if (!s.Key(nx, ny) || label[ny * kWidth + nx] >= 0) continue;
            label[ny * kWidth + nx] = id;
            todo.push_back({nx, ny});
          }
        }
      }
    }
  }
  int At(int x, int y) const { return label[y * kWidth + x]; }
};

// First, each named point must be key-coloured, closed off from the border, and in an area no
// earlier name used. Then every area must either touch the border or be named. Any number of
// border-touching areas passes.
TEST(SkinKeyColour, FillsTheSurroundTheTwoGapsAndSixEnclosedHolesAndNothingElse) {
  const KeyAreas areas;
  std::vector<int> named;
  for (const Point& p : kEnclosed) {
    const int id = areas.At(p.x, p.y);
    ASSERT_GE(id, 0) << p.what << " is not key-coloured";
    EXPECT_FALSE(areas.touchesBorder[id]) << p.what << " is open to the surround";
    EXPECT_EQ(std::count(named.begin(), named.end(), id), 0) << p.what << " runs into another hole";
    named.push_back(id);
  }
  for (int id = 0; id < static_cast<int>(areas.touchesBorder.size()); ++id) {
    const bool isNamed = std::count(named.begin(), named.end(), id) > 0;
    EXPECT_TRUE(areas.touchesBorder[id] || isNamed) << "stray enclosed key-coloured area " << id;
  }
}

// The key-coloured pixels of a row, as one run; {-1, -1} when there are none
// and {-2, -2} when they do not form a single run.
std::pair<int, int> KeyRun(int y, int from = 0, int to = kWidth - 1) {
  // first and last track the outermost key pixels in [from, to]. runs goes up when a key pixel
  // does not follow straight on from the previous key pixel; more than one gives {-2, -2}.
  int first = -1, last = -1, runs = 0;
  for (int x = from; x <= to; ++x) {
    if (!Skin::Get().Key(x, y)) continue;
    if (last != x - 1) ++runs;
    if (first < 0) first = x;
    last = x;
  }
  return runs > 1 ? std::pair{-2, -2} : std::pair{first, last};
}

// Describes one gap as the rows it spans and the runs expected on its top and bottom rows.
struct GapRows {
  const char* what;
  int top, bottom;
  std::pair<int, int> first, last;  // the key-coloured run on the top and bottom rows
};

// Rows 123 to 248 are the band of the three frames: every row outside the two gaps must have no
// key pixel at all.
TEST(SkinBar, RowsOfTheBarAreOpaqueAcrossTheWidthExceptTheTwoGaps) {
  const GapRows gaps[] = {
      {"gap between frames 1 and 2, narrowing", 160, 166, {155, 206}, {164, 196}},
      {"gap between frames 2 and 3, widening", 205, 211, {159, 202}, {149, 211}},
  };
  for (int y = 123; y <= 248; ++y) {
    const GapRows* gap = nullptr;
    for (const GapRows& g : gaps)
      if (y >= g.top && y <= g.bottom) gap = &g;
    // Returns {-1, -1} when the row has no key pixel and {-2, -2} when the key pixels split into
    // more than one run.
    const auto run = KeyRun(y);
    if (!gap) {
      EXPECT_EQ(run, (std::pair{-1, -1})) << "row " << y << " should be opaque across the width";
      continue;
    }
    if (y == gap->top) {
      EXPECT_EQ(run, gap->first) << gap->what << ", row " << y;
    }
    if (y == gap->bottom) {
      EXPECT_EQ(run, gap->last) << gap->what << ", row " << y;
    }
    // In between, each end moves steadily from its first place to its last.
    const auto prev = KeyRun(y == gap->top ? y : y - 1);
    // Inclusive, and works with the two limits in either order.
    auto between = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    // Each end must lie between the previous row's end and the bottom row's end, so it only moves
    // toward its last place. For gap 1, row 161's left end must lie between row 160's and 164. A
    // split row's -2 lies outside every range, so it fails here too.
    EXPECT_TRUE(between(run.first, prev.first, gap->last.first) &&
                between(run.second, prev.second, gap->last.second))
        << gap->what << ", row " << y << ": " << run.first << "-" << run.second;
  }
}

// Row 327 must be key everywhere except columns 150 to 210. Below it, only columns outside that
// span are checked; inside it, the bitmap may go on (see "ring A's last row").
TEST(SkinOutline, LastWindowRowIsAStraightEdgeFrom150To210AndNothingLowerSticksOut) {
  for (int x = 0; x < kWidth; ++x)
    EXPECT_EQ(Skin::Get().Key(x, 327), x < 150 || x > 210) << "row 327, x " << x;
  for (int y = 328; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (x < 150 || x > 210) {
        EXPECT_TRUE(Skin::Get().Key(x, y)) << "(" << x << ", " << y << ")";
      }
}

// Every pixel whose distance from the disc's centre (342, 80) is over 18 and up to 21 must be key.
// This gives a ring of key colour around the disc, e.g. (323, 80) at distance 19. The scanned box
// reaches well past radius 21 on every side.
TEST(SkinOutline, CloseDiscStandsAloneInTheKeyColour) {
  for (int y = 55; y <= 105; ++y) {
    for (int x = 315; x < kWidth; ++x) {
      const double d = std::hypot(x - 342, y - 80);
      if (d > 18.0 && d <= 21.0) {
        EXPECT_TRUE(Skin::Get().Key(x, y)) << "(" << x << ", " << y << ")";
      }
    }
  }
}

// ---------------------------------------------------------- where fields sit

struct Well {
  // Inclusive pixel box, all of which must be exactly white.
  Box white;  // the frame's white inside
  Box field;  // the amount field lying in it
};

// For each of the three frames, the field must fit inside its white well. The whole well must be
// white, and the pixel just past each side, at the middle of that side, must not be, so the white
// ends exactly at the stated box.
TEST(SkinFrames, WhiteInsidesHoldTheAmountFieldsAndStopAtTheBorder) {
  const Well wells[] = {
      {{78, 127, 281, 156}, {88, 132, 273, 152}},
      {{78, 171, 281, 200}, {88, 176, 273, 196}},
      {{78, 216, 281, 245}, {88, 220, 273, 240}},
  };
  for (const Well& w : wells) {
    EXPECT_TRUE(w.white.Contains(w.field.left, w.field.top) &&
                w.white.Contains(w.field.right, w.field.bottom));
    EXPECT_EQ(w.field.left - w.white.left, 10);  // fields sit 10 pixels in from the left
    EXPECT_EQ(w.white.right - w.field.right, 8);  // and 8 from the right
    int notWhite = 0;
    for (int y = w.white.top; y <= w.white.bottom; ++y)
      for (int x = w.white.left; x <= w.white.right; ++x) notWhite += Skin::Get().At(x, y) != kWhite;
    EXPECT_EQ(notWhite, 0) << "frame white at y " << w.white.top;
    // For frame 1, midY = (127 + 156) / 2 = 141.
    const int midY = (w.white.top + w.white.bottom) / 2, midX = 180;
    EXPECT_NE(Skin::Get().At(w.white.left - 1, midY), kWhite);
    EXPECT_NE(Skin::Get().At(w.white.right + 1, midY), kWhite);
    EXPECT_NE(Skin::Get().At(midX, w.white.top - 1), kWhite);
    EXPECT_NE(Skin::Get().At(midX, w.white.bottom + 1), kWhite);
  }
}

// One pixel that must have an exact colour; the scaled tests reuse these.
struct Swatch {
  const char* what;
  int x, y;
  Rgb colour;
};

// Names the swatch in gtest output.
void PrintTo(const Swatch& s, std::ostream* os) { *os << s.what << " (" << s.x << ", " << s.y << ")"; }

class SkinColour : public testing::TestWithParam<Swatch> {};

TEST_P(SkinColour, IsExactlyTheStatedColour) {
  const Swatch& s = GetParam();
  EXPECT_EQ(Skin::Get().At(s.x, s.y), s.colour) << s.what << " at (" << s.x << ", " << s.y << ")";
}

// Reused by the 2x and 3x tests, at the middle device pixel of each point.
const Swatch kSwatches[] = {
    {"frame 1 left border", 75, 140, kFrameBlue},
    {"frame 1 right border", 284, 140, kFrameBlue},
    {"frame 1 top border", 180, 124, kFrameBlue},
    {"frame 1 bottom border", 180, 159, kFrameBlue},
    {"frame 2 left border", 74, 185, kFrameBlue},
    {"frame 2 top border", 180, 167, kFrameBlue},
    {"frame 2 bottom border", 180, 203, kFrameBlue},
    {"frame 3 right border", 285, 230, kFrameBlue},
    {"frame 3 top border", 180, 212, kFrameBlue},
    {"frame 3 bottom border", 180, 248, kFrameBlue},
    {"logo panel outline, left", 107, 60, kOutlineGrey},
    {"logo panel outline, right", 252, 60, kOutlineGrey},
    {"logo panel outline, top", 180, 2, kOutlineGrey},
    {"logo panel outline, bottom", 180, 122, kOutlineGrey},
    {"logo panel white, left", 109, 60, kWhite},
    {"logo panel white, bottom", 180, 120, kWhite},
    {"close button face, left of the mark", 331, 80, kWhite},
    {"close button face, right of the mark", 354, 80, kWhite},
    {"close button face, above the mark", 342, 69, kWhite},
    {"close button mark, where its strokes cross", 342, 80, kFrameBlue},
};

// One test per swatch, named under "Elements".
INSTANTIATE_TEST_SUITE_P(Elements, SkinColour, testing::ValuesIn(kSwatches));

// Counts pixels in box for which pick is true, and their bounding box.
template <class Pick>
std::pair<int, Box> InkIn(const Box& box, Pick pick) {
  // Starts inverted (left = kWidth, right = -1), so the first matching pixel sets the box. With no
  // match, n stays 0 and the box stays inverted.
  int n = 0;
  Box ink{kWidth, kHeight, -1, -1};
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (!pick(Skin::Get().At(x, y))) continue;
      ++n;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
    }
  }
  return {n, ink};
}

// Dark pixels: no channel above 96.
bool BlackInk(Rgb c) { return std::max({c.r, c.g, c.b}) <= 96; }
// Blue that clearly outweighs red and green; kFrameBlue (36, 46, 122) qualifies, since 122 >= 76
// on both counts and red is 36.
bool BlueInk(Rgb c) { return c.b >= c.r + 40 && c.b >= c.g + 30 && c.r <= 160; }
// Every channel at least 206, so pure white counts as well.
bool LightLetters(Rgb c) { return std::min({c.r, c.g, c.b}) >= 206; }

struct Inked {
  const char* what;
  Box around;  // where to look: inside the plate or panel face, clear of its edge
  // May reach past the around box, e.g. "Cfp" down to row 153 while its around box stops at 152.
  Box text;  // where all of the ink must lie
  bool (*ink)(Rgb);
};

TEST(SkinLabels, InkStaysInsideItsTextBoxAndFillsIt) {
  const Inked cases[] = {
      {"Cfp on label plate 1", {305, 134, 345, 152}, {309, 136, 340, 153}, BlackInk},
      {"FF on label plate 2", {305, 178, 345, 196}, {313, 181, 336, 193}, BlackInk},
      {"euro sign on label plate 3", {305, 222, 345, 240}, {314, 223, 334, 240}, BlackInk},
      {"close button's x mark", {327, 64, 357, 95}, {334, 73, 350, 86}, BlueInk},
      {"CALCULATOR on the left panel", {11, 112, 60, 256}, {28, 122, 43, 251}, LightLetters},
  };
  for (const Inked& c : cases) {
    // All matching pixels around the text, including any outside its box.
    const int all = InkIn(c.around, c.ink).first;
    const auto [inside, insideBox] = InkIn(c.text, c.ink);
    // At least 15% of the box inked, so a missing or tiny text fails.
    const int area = (c.text.right - c.text.left + 1) * (c.text.bottom - c.text.top + 1);
    EXPECT_GE(inside * 100, area * 15) << c.what << ": " << inside << " ink pixels";
    // Every ink pixel round the text lies in the text box.
    const Box clipped{std::max(c.around.left, c.text.left), std::max(c.around.top, c.text.top),
                      std::min(c.around.right, c.text.right), std::min(c.around.bottom, c.text.bottom)};
    EXPECT_EQ(all, InkIn(clipped, c.ink).first) << c.what << " spills out of its text box";
    // The text fills its box in width or in height.
    const int w = insideBox.right - insideBox.left, h = insideBox.bottom - insideBox.top;
    EXPECT_TRUE(w >= c.text.right - c.text.left - 2 || h >= c.text.bottom - c.text.top - 2)
        << c.what << " is " << w + 1 << " x " << h + 1;
  }
}

// ------------------------------------------------- the skin at 2x and 3x

// A skin picture drawn for a screen at an integer scale: the same format,
// each side scale times longer.
class ScaledSkin {
 public:
  explicit ScaledSkin(int scale)
      : scale_(scale),
        bytes_(ReadFile((std::string(ASSETS_DIR) + "/skin@" + std::to_string(scale) + "x.bmp").c_str())) {}
  int Scale() const { return scale_; }
  int Width() const { return kWidth * scale_; }
  int Height() const { return kHeight * scale_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // Same layout as Skin::At at the scaled size. The stride is 2168 bytes at 2x (722 * 3 = 2166,
  // padded) and 3252 at 3x.
  Rgb At(int x, int y) const {
    const std::size_t stride = (Width() * 3 + 3) / 4 * 4;
    const std::size_t o = 54 + (Height() - 1 - y) * stride + x * 3;
    return {bytes_.at(o + 2), bytes_.at(o + 1), bytes_.at(o)};
  }
  bool Key(int x, int y) const { return At(x, y) == kKey; }
  // The device pixel at the middle of 1x pixel (x, y).
  Rgb AtMiddleOf(int x, int y) const { return At(x * scale_ + scale_ / 2, y * scale_ + scale_ / 2); }

 private:
  int scale_;
  std::vector<std::uint8_t> bytes_;
};

class ScaledSkinTest : public testing::TestWithParam<int> {
 protected:
  // Both pictures are read once and kept for every test; indexing by scale - 2 means only scales 2
  // and 3 are valid.
  static const ScaledSkin& Skin(int scale) {
    static const ScaledSkin skins[] = {ScaledSkin(2), ScaledSkin(3)};
    return skins[scale - 2];
  }
  const ScaledSkin& skin = Skin(GetParam());
  // The scale; device coordinates are 1x coordinates times n.
  const int n = GetParam();
};

TEST_P(ScaledSkinTest, IsABottomUp24BitBitmapScaleTimesTheSize) {
  const auto& d = skin.bytes();
  // At 2x: 2168 * 662 = 1435216 image bytes, so a 1435270-byte file.
  const std::uint32_t stride = (skin.Width() * 3 + 3) / 4 * 4, image = stride * skin.Height();
  ASSERT_EQ(d.size(), 54u + image);
  const Field fields[] = {
      {"signature", 0, 2, 'B' | 'M' << 8},
      {"file size", 2, 4, 54 + image},
      {"pixel data offset (no palette)", 10, 4, 54},
      {"info header size", 14, 4, 40},
      {"width", 18, 4, static_cast<std::uint32_t>(kWidth * n)},
      {"height, positive: bottom-up", 22, 4, static_cast<std::uint32_t>(kHeight * n)},
      {"bits per pixel", 28, 2, 24},
      {"compression: none", 30, 4, 0},
      {"image size", 34, 4, image},
  };
  for (const Field& f : fields) EXPECT_EQ(Le(d, f.offset, f.bytes), f.expected) << f.name;
}

// Every device pixel is key-coloured exactly where the 1x picture is, scaled,
// except along the outline, where it may follow the curve one device pixel
// either way: then a neighbouring device pixel is on its side in the 1x
// picture scaled.
TEST_P(ScaledSkinTest, TheOutlineIsThe1xOutlineScaledToWithinOneDevicePixel) {
  // Maps a device pixel to its 1x pixel by integer division. Anything outside the picture counts
  // as key, so border pixels have key neighbours there.
  const auto key1x = [&](int x, int y) {
    return x < 0 || y < 0 || x >= skin.Width() || y >= skin.Height() || Skin::Get().Key(x / n, y / n);
  };
  int key = 0, differ = 0, far = 0;
  for (int y = 0; y < skin.Height(); ++y) {
    for (int x = 0; x < skin.Width(); ++x) {
      const bool k = skin.Key(x, y);
      key += k;
      if (k == key1x(x, y)) continue;
      ++differ;
      // The pixel is accepted if any of its 3 x 3 neighbours, in the scaled 1x picture, matches it
      // in being key or not.
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near = near || key1x(x + dx, y + dy) == k;
      if (!near && ++far <= 5) ADD_FAILURE() << "device pixel (" << x << ", " << y << ") is off the outline";
    }
  }
  EXPECT_EQ(far, 0);
  EXPECT_GT(differ, 0) << "the curves are drawn at the finer resolution, not as enlarged pixels";
  // The key area is compared with 37777 1x pixels times n², within 2%; at 2x that is 151108 ±
  // 3022.
  EXPECT_NEAR(key, 37777.0 * n * n, 37777.0 * n * n * 0.02);
}

TEST_P(ScaledSkinTest, NoOtherPixelHasARedTint) {
  int tinted = 0;
  for (int y = 0; y < skin.Height(); ++y) {
    for (int x = 0; x < skin.Width(); ++x) {
      const Rgb c = skin.At(x, y);
      // The count and the cap on reports share one condition; every tinted pixel is still counted.
      if (c != kKey && c.r > std::max(c.g, c.b) + 1 && ++tinted <= 5)
        ADD_FAILURE() << "red-tinted " << c << " at (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(tinted, 0);
}

TEST_P(ScaledSkinTest, TheFramesWhiteInsidesAreWhiteToTheirScaledEdges) {
  for (const Box& white : {Box{78, 127, 281, 156}, Box{78, 171, 281, 200}, Box{78, 216, 281, 245}}) {
    int notWhite = 0;
    // A 1x pixel covers n x n device pixels, so at 2x the left edge 78 becomes 156 and the right
    // edge 281 ends before 564.
    for (int y = white.top * n; y < (white.bottom + 1) * n; ++y)
      for (int x = white.left * n; x < (white.right + 1) * n; ++x) notWhite += skin.At(x, y) != kWhite;
    EXPECT_EQ(notWhite, 0) << "frame white at y " << white.top;
    const int midY = (white.top + white.bottom) / 2 * n;
    // The device pixels just outside the scaled left and right edges, at the middle row.
    EXPECT_NE(skin.At(white.left * n - 1, midY), kWhite);
    EXPECT_NE(skin.At((white.right + 1) * n, midY), kWhite);
  }
}

TEST_P(ScaledSkinTest, StatedColoursAndKeyPointsHoldAtTheMiddleOfTheirPixels) {
  // Taking the middle device pixel keeps these checks clear of the curves, which are redrawn at
  // the finer scale.
  for (const Swatch& s : kSwatches) EXPECT_EQ(skin.AtMiddleOf(s.x, s.y), s.colour) << s.what;
  for (const Point& p : kEnclosed) EXPECT_EQ(skin.AtMiddleOf(p.x, p.y), kKey) << p.what;
}

// Names the instances "2x" and "3x".
INSTANTIATE_TEST_SUITE_P(Scales, ScaledSkinTest, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "x";
                         });

// ------------------------------------------------------------------ the icon

TEST(Icon, IsOne32x32SixteenColourImageWithItsMask) {
  const auto d = ReadFile(PLINVOR_ICO);
  // 22 = the 6-byte directory header plus one 16-byte entry. After it come 40 header bytes, 16
  // palette entries of 4 bytes, 32 rows of 16 bytes (32 pixels at 4 bits), and 32 mask rows of 4
  // bytes: 766 bytes in all.
  ASSERT_EQ(d.size(), 22u + 40 + 16 * 4 + 32 * 16 + 32 * 4);
  // The DIB height is 64 because it counts the colour image and the mask stacked together.
  const Field fields[] = {
      {"reserved", 0, 2, 0},
      {"type: icon", 2, 2, 1},
      {"image count", 4, 2, 1},
      {"width", 6, 1, 32},
      {"height", 7, 1, 32},
      {"palette size", 8, 1, 16},
      {"planes", 10, 2, 1},
      {"bits per pixel", 12, 2, 4},
      {"image bytes", 14, 4, static_cast<std::uint32_t>(d.size() - 22)},
      {"image offset", 18, 4, 22},
      {"DIB header size", 22, 4, 40},
      {"DIB width", 26, 4, 32},
      {"DIB height: colour and mask", 30, 4, 64},
      {"DIB planes", 34, 2, 1},
      {"DIB bits per pixel", 36, 2, 4},
      {"DIB compression: none", 38, 4, 0},
  };
  for (const Field& f : fields) EXPECT_EQ(Le(d, f.offset, f.bytes), f.expected) << f.name;

  // The picture: a round emblem, so the corners are transparent, the middle
  // opaque, and the opaque part uses many of the 16 colours.
  const std::size_t colours = 22 + 40 + 64, mask = colours + 32 * 16;
  // A set mask bit means transparent. The leftmost pixel is the top bit of each byte, and rows are
  // stored bottom-up.
  auto transparent = [&](int x, int y) {  // y from the top
    return (d[mask + (31 - y) * 4 + x / 8] >> (7 - x % 8) & 1) != 0;
  };
  // Two pixels per byte, the even column in the high nibble.
  auto index = [&](int x, int y) { return d[colours + (31 - y) * 16 + x / 2] >> (x % 2 ? 0 : 4) & 0xF; };
  EXPECT_TRUE(transparent(0, 0) && transparent(31, 0) && transparent(0, 31) && transparent(31, 31));
  EXPECT_FALSE(transparent(16, 16));
  // Collects the distinct palette indices used by opaque pixels.
  std::vector<int> used;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (!transparent(x, y) && std::count(used.begin(), used.end(), index(x, y)) == 0)
        used.push_back(index(x, y));
  EXPECT_GE(used.size(), 8u);
}

}  // namespace
