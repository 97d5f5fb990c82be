// A Deflate writer built for speed: Huffman-only blocks (codes from a sample of the block) or
// blocks of literals and runs of one byte, never LZ77 matches beyond distance 1.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace platform::convert::deflate {

// Deflate's longest code, and the longest of the code-length alphabet.
inline constexpr int kMaxCodeBits = 15;
inline constexpr int kMaxCodeLengthBits = 7;

// Code lengths of at most `limit` bits, a canonical Huffman code's, for symbols with the given
// counts: a symbol with count 0 gets no code (length 0); frequent symbols get short codes. One
// symbol alone gets a code of 1 bit.
void BuildCodeLengths(std::span<const std::uint32_t> counts, int limit,
                      std::span<std::uint8_t> lengths);

// The canonical codes of the lengths, bit-reversed as Deflate writes them (first bit lowest).
void CanonicalCodes(std::span<const std::uint8_t> lengths, std::span<std::uint16_t> codes);

// Eight bytes, lowest first.
inline void Store(std::uint8_t* at, std::uint64_t bits) {
  if constexpr (std::endian::native == std::endian::big) bits = __builtin_bswap64(bits);
  std::memcpy(at, &bits, sizeof bits);
}

// Bits written lowest first into memory that has room for 8 bytes past the last one written.
struct BitSink {
  std::uint8_t* out = nullptr;
  std::uint64_t pending = 0;  // bits not yet counted into `out`, at most 7 after Put
  unsigned count = 0;

  // Adds up to 57 bits of `value`.
  void Put(std::uint64_t value, unsigned bits) {
    pending |= value << count;
    count += bits;
    Flush();
  }
  void Flush() {
    Store(out, pending);
    out += count >> 3;
    pending >>= count & 56u;
    count &= 7u;
  }
  // Pads to a byte boundary; returns the end of what was written.
  std::uint8_t* Align() {
    if (count > 0) {
      *out++ = static_cast<std::uint8_t>(pending);
      pending = 0;
      count = 0;
    }
    return out;
  }
};

// Literal codes as the packers read them: code in the low 16 bits, length above.
using LiteralTable = std::uint32_t[256];

// Writes the code of each byte of `data`. The AVX2 packer (deflate_pack_avx2.cpp) and the
// portable one write the same bits.
void PackLiterals(const std::uint8_t* data, std::size_t size, const LiteralTable& table,
                  BitSink& sink);
void PackLiteralsPortable(const std::uint8_t* data, std::size_t size, const LiteralTable& table,
                          BitSink& sink);
bool HaveAvx2Packer();
void PackLiteralsAvx2(const std::uint8_t* data, std::size_t size, const LiteralTable& table,
                      BitSink& sink);

// Literals, then a run of the byte before (length 0: none), as a block with runs holds them.
struct RunPiece {
  std::uint32_t literals = 0;
  std::uint16_t run = 0;
};

// One part of a zlib stream: blocks written one after another from `out`, ended on a byte
// boundary so that parts written apart can be joined.
class Stream {
 public:
  // Input bytes per block; larger input is cut into blocks of this size.
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 17;

  explicit Stream(std::uint8_t* out) { sink_.out = out; }

  // Room that `bytes` of input may need, whatever they hold, including End's bytes and the
  // 8 bytes a write may run past its end.
  static std::size_t Bound(std::size_t bytes);

  // Compresses `data` as the next blocks: Huffman-only, or literals and runs when the data
  // repeats bytes, or stored when neither would be smaller.
  void Write(std::span<const std::uint8_t> data);

  // Ends the part: with an empty last block when `last`, otherwise with an empty stored block
  // (a sync point). Returns the end of the part's bytes.
  std::uint8_t* End(bool last);

 private:
  void WriteBlock(std::span<const std::uint8_t> data);
  void WriteStored(std::span<const std::uint8_t> data);

  BitSink sink_;
  std::vector<RunPiece> pieces_;  // of a block with runs, kept for the next one
};

}  // namespace platform::convert::deflate
