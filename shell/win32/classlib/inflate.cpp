// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/inflate.h"

#include <array>
#include <cstring>

namespace plinvor {
namespace {

constexpr int kMaxBits = 15;  // the longest code deflate allows
constexpr int kFastBits = 9;  // codes up to this long are found in one look-up
constexpr int kMaxLiteralLength = 288;
constexpr int kMaxDistance = 30;

// The bits of the stream, least significant first, as deflate packs them.
// Past the end it reads zeros and counts them: a stream that needs them is
// truncated.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> in) : in_(in) {}

  // At least 56 bits in the buffer: enough for any code with its extra bits.
  void Refill() {
    if (in_.size() - pos_ >= 8) {
      // Eight bytes at once (x86 is little-endian), of which the whole
      // bytes that fit are counted; the bits above the count are those of
      // the next bytes, which the next refill puts in the same places.
      std::uint64_t word;
      std::memcpy(&word, in_.data() + pos_, sizeof word);
      bits_ |= word << count_;
      pos_ += static_cast<std::size_t>((63 - count_) >> 3);
      count_ |= 56;
      return;
    }
    while (count_ <= 56) {
      std::uint64_t byte = 0;
      if (pos_ < in_.size()) {
        byte = in_[pos_++];
      } else {
        ++padding_;
      }
      bits_ |= byte << count_;
      count_ += 8;
    }
  }
  std::uint32_t Peek() const { return static_cast<std::uint32_t>(bits_); }
  void Drop(int n) {
    bits_ >>= n;
    count_ -= n;
  }
  // `n` bits (at most 32), refilling first.
  std::uint32_t Take(int n) {
    if (count_ < n) Refill();
    const auto value = static_cast<std::uint32_t>(bits_ & ((std::uint64_t{1} << n) - 1));
    Drop(n);
    return value;
  }
  // Whether a zero read past the end was used.
  bool Overrun() const { return padding_ * 8 > count_; }

  // Goes to the next byte boundary and hands the buffered whole bytes back
  // to the input, so that bytes can be read as they stand. False when the
  // stream was overrun.
  bool AlignToByte() {
    Drop(count_ % 8);
    if (Overrun()) return false;
    pos_ -= static_cast<std::size_t>(count_ / 8 - padding_);
    bits_ = 0;
    count_ = 0;
    padding_ = 0;
    return true;
  }
  // The next `n` whole bytes (after AlignToByte), or an empty span when
  // fewer are left.
  std::span<const std::uint8_t> Bytes(std::size_t n) {
    if (in_.size() - pos_ < n) return {};
    const auto bytes = in_.subspan(pos_, n);
    pos_ += n;
    return bytes;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  std::uint64_t bits_ = 0;
  int count_ = 0;
  int padding_ = 0;  // zero bytes read past the end
};

// A canonical Huffman code: a table for the short codes, and the counts and
// symbols in code order for the long ones.
struct Huffman {
  std::array<std::uint16_t, 1 << kFastBits> fast;  // (symbol << 4) | length, 0 for a longer code
  std::array<std::uint16_t, kMaxBits + 1> count;  // codes of each length
  std::array<std::uint16_t, kMaxLiteralLength> symbol;

  // Builds the code from each symbol's code length (0: unused). False for
  // lengths that no code has (more codes of a length than fit).
  bool Build(const std::uint8_t* lengths, int n) {
    count.fill(0);
    fast.fill(0);
    for (int s = 0; s < n; ++s) ++count[lengths[s]];
    count[0] = 0;
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
      left = left * 2 - count[len];
      if (left < 0) return false;
    }
    std::array<std::uint16_t, kMaxBits + 2> offset{};
    std::array<std::uint32_t, kMaxBits + 2> next{};
    std::uint32_t code = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      offset[len + 1] = static_cast<std::uint16_t>(offset[len] + count[len]);
      code = (code + count[len - 1]) << 1;
      next[len] = code;
    }
    for (int s = 0; s < n; ++s) {
      const int len = lengths[s];
      if (len == 0) continue;
      symbol[offset[len]++] = static_cast<std::uint16_t>(s);
      const std::uint32_t c = next[len]++;
      if (len > kFastBits) continue;
      std::uint32_t reversed = 0;
      for (int i = 0; i < len; ++i) reversed |= ((c >> i) & 1) << (len - 1 - i);
      for (std::uint32_t i = reversed; i < fast.size(); i += 1u << len) {
        fast[i] = static_cast<std::uint16_t>((s << 4) | len);
      }
    }
    return true;
  }

  // The next symbol, or -1 for bits that are no code. The reader holds at
  // least kMaxBits bits.
  int Decode(BitReader& reader) const {
    const std::uint32_t bits = reader.Peek();
    if (const std::uint16_t entry = fast[bits & ((1u << kFastBits) - 1)]) {
      reader.Drop(entry & 15);
      return entry >> 4;
    }
    // Canonical decoding, one bit at a time: the codes of each length are
    // consecutive numbers following those of the shorter lengths.
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      code |= static_cast<int>((bits >> (len - 1)) & 1);
      const int n = count[len];
      if (code - n < first) {
        reader.Drop(len);
        return symbol[index + (code - first)];
      }
      index += n;
      first = (first + n) << 1;
      code <<= 1;
    }
    return -1;
  }
};

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                             33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class Inflater {
 public:
  Inflater(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) : reader_(in), out_(out) {}

  bool Run() {
    const std::uint32_t cmf = reader_.Take(8), flg = reader_.Take(8);
    // Deflate with a window of at most 32 KB, no preset dictionary.
    if ((cmf & 15) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20)) return false;
    bool last = false;
    while (!last) {
      if (reader_.Overrun()) return false;
      last = reader_.Take(1) != 0;
      const std::uint32_t type = reader_.Take(2);
      bool ok = false;
      if (type == 0) {
        ok = Stored();
      } else if (type == 1) {
        ok = Fixed();
      } else if (type == 2) {
        ok = Dynamic();
      }
      if (!ok) return false;
    }
    if (pos_ != out_.size() || !reader_.AlignToByte()) return false;
    const auto check = reader_.Bytes(4);
    if (check.empty()) return false;
    const std::uint32_t expected = (std::uint32_t{check[0]} << 24) | (std::uint32_t{check[1]} << 16) |
                                   (std::uint32_t{check[2]} << 8) | check[3];
    return Adler32(out_) == expected;
  }

 private:
  bool Stored() {
    if (!reader_.AlignToByte()) return false;
    const auto header = reader_.Bytes(4);
    if (header.empty()) return false;
    const std::size_t length = header[0] | (header[1] << 8);
    const std::size_t complement = header[2] | (header[3] << 8);
    if (complement != (~length & 0xFFFF)) return false;
    const auto bytes = reader_.Bytes(length);
    if (bytes.size() != length || out_.size() - pos_ < length) return false;
    if (length > 0) std::memcpy(out_.data() + pos_, bytes.data(), length);
    pos_ += length;
    return true;
  }

  bool Fixed() {
    std::uint8_t lengths[kMaxLiteralLength + kMaxDistance];
    std::memset(lengths, 8, 144);
    std::memset(lengths + 144, 9, 256 - 144);
    std::memset(lengths + 256, 7, 280 - 256);
    std::memset(lengths + 280, 8, kMaxLiteralLength - 280);
    std::memset(lengths + kMaxLiteralLength, 5, kMaxDistance);
    return literals_.Build(lengths, kMaxLiteralLength) &&
           distances_.Build(lengths + kMaxLiteralLength, kMaxDistance) && Codes();
  }

  bool Dynamic() {
    reader_.Refill();
    const int nLiterals = static_cast<int>(reader_.Take(5)) + 257;
    const int nDistances = static_cast<int>(reader_.Take(5)) + 1;
    const int nLengthCodes = static_cast<int>(reader_.Take(4)) + 4;
    if (nLiterals > 286 || nDistances > kMaxDistance) return false;
    static constexpr std::uint8_t kOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::uint8_t lengths[kMaxLiteralLength + kMaxDistance] = {};
    for (int i = 0; i < nLengthCodes; ++i) lengths[kOrder[i]] = static_cast<std::uint8_t>(reader_.Take(3));
    Huffman& lengthCode = literals_;  // built again below, once the lengths are read
    if (!lengthCode.Build(lengths, 19)) return false;
    const int total = nLiterals + nDistances;
    for (int i = 0; i < total;) {
      reader_.Refill();
      const int symbol = lengthCode.Decode(reader_);
      if (symbol < 0) return false;
      if (symbol < 16) {
        lengths[i++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      std::uint8_t value = 0;
      int repeat = 0;
      if (symbol == 16) {
        if (i == 0) return false;
        value = lengths[i - 1];
        repeat = 3 + static_cast<int>(reader_.Take(2));
      } else if (symbol == 17) {
        repeat = 3 + static_cast<int>(reader_.Take(3));
      } else {
        repeat = 11 + static_cast<int>(reader_.Take(7));
      }
      if (i + repeat > total) return false;
      while (repeat-- > 0) lengths[i++] = value;
    }
    if (lengths[256] == 0) return false;  // no end-of-block code
    return literals_.Build(lengths, nLiterals) && distances_.Build(lengths + nLiterals, nDistances) &&
           Codes();
  }

  // The block's literals and copies, up to its end-of-block code.
  bool Codes() {
    std::uint8_t* const out = out_.data();
    const std::size_t size = out_.size();
    for (;;) {
      reader_.Refill();
      const int symbol = literals_.Decode(reader_);
      if (symbol < 0) return false;
      if (symbol < 256) {
        if (pos_ == size) return false;
        out[pos_++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      if (symbol == 256) return !reader_.Overrun();
      const int index = symbol - 257;
      if (index >= 29) return false;
      const std::size_t length = kLengthBase[index] + reader_.Take(kLengthExtra[index]);
      const int d = distances_.Decode(reader_);
      if (d < 0 || d >= kMaxDistance) return false;
      const std::size_t distance = kDistanceBase[d] + reader_.Take(kDistanceExtra[d]);
      if (distance > pos_ || length > size - pos_) return false;
      std::uint8_t* to = out + pos_;
      const std::uint8_t* from = to - distance;
      if (distance >= length) {
        std::memcpy(to, from, length);
      } else {
        for (std::size_t i = 0; i < length; ++i) to[i] = from[i];  // the copy overlaps what it writes
      }
      pos_ += length;
    }
  }

  BitReader reader_;
  std::span<std::uint8_t> out_;
  std::size_t pos_ = 0;
  Huffman literals_;
  Huffman distances_;
};

}  // namespace

bool Inflate(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  return Inflater(in, out).Run();
}

std::uint32_t Adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t kBase = 65521;
  // 5552 bytes are the most that b can take in before 32 bits overflow.
  constexpr std::size_t kChunk = 5552;
  std::uint32_t a = 1, b = 0;
  while (!data.empty()) {
    const std::size_t n = data.size() < kChunk ? data.size() : kChunk;
    for (std::size_t i = 0; i < n; ++i) {
      a += data[i];
      b += a;
    }
    a %= kBase;
    b %= kBase;
    data = data.subspan(n);
  }
  return (b << 16) | a;
}

}  // namespace plinvor
