// A Deflate writer built for speed: codes, block headers, runs and the portable bit packer.
#include "platform/convert/deflate_fast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <vector>

namespace platform::convert::deflate {
namespace {

constexpr int kLiterals = 256;
constexpr int kEndOfBlock = 256;
constexpr int kLengthSymbols = 29;  // 257 .. 285
constexpr int kLiteralLengthSymbols = kLiterals + 1 + kLengthSymbols;
// Two distance codes of one bit: distance 1 (the only one used) and distance 2, which makes
// the code complete.
constexpr int kDistanceSymbols = 2;
constexpr int kCodeLengthSymbols = 19;
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr int kShortestRun = 3;
constexpr int kLongestRun = 258;
// A run shorter than this stays literals: a run's length code and distance bit cost about
// what a few literals of a frequent byte do.
constexpr int kRunWorthIt = 5;
// One byte in this many sampled ones inside a run of four makes a block worth the runs.
constexpr std::uint32_t kRunShare = 16;
// The histogram of a Huffman-only block reads one piece in every kSampleStride bytes.
constexpr std::size_t kSamplePiece = 64;
constexpr std::size_t kSampleStride = 256;
constexpr std::size_t kStoredMaximum = 65535;

constexpr std::array<std::uint16_t, kLengthSymbols> kLengthBase = {
    3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, kLengthSymbols> kLengthExtra = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// The length symbol (0-based from 257) of each run length 3 .. 258.
constexpr std::array<std::uint8_t, kLongestRun + 1> kLengthSymbolOf = [] {
  std::array<std::uint8_t, kLongestRun + 1> of{};
  for (int length = kShortestRun; length <= kLongestRun; ++length) {
    int symbol = kLengthSymbols - 1;
    while (kLengthBase[static_cast<std::size_t>(symbol)] > length) --symbol;
    of[static_cast<std::size_t>(length)] = static_cast<std::uint8_t>(symbol);
  }
  return of;
}();

std::uint16_t Reversed(std::uint32_t code, int bits) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < bits; ++i) reversed |= ((code >> i) & 1u) << (bits - 1 - i);
  return static_cast<std::uint16_t>(reversed);
}

// Code lengths of weights sorted from the lightest: the in-place method of Moffat and
// Katajainen. `a` holds the weights and receives the lengths; the lightest get the longest.
void MinimumRedundancy(std::vector<std::uint32_t>& a) {
  const int n = static_cast<int>(a.size());
  if (n == 1) {
    a[0] = 1;
    return;
  }
  a[0] += a[1];
  int root = 0;
  int leaf = 2;
  for (int next = 1; next < n - 1; ++next) {
    if (leaf >= n || a[root] < a[leaf]) {
      a[next] = a[root];
      a[root++] = static_cast<std::uint32_t>(next);
    } else {
      a[next] = a[leaf++];
    }
    if (leaf >= n || (root < next && a[root] < a[leaf])) {
      a[next] += a[root];
      a[root++] = static_cast<std::uint32_t>(next);
    } else {
      a[next] += a[leaf++];
    }
  }
  a[n - 2] = 0;
  for (int next = n - 3; next >= 0; --next) a[next] = a[a[next]] + 1;
  int available = 1;
  int used = 0;
  std::uint32_t depth = 0;
  root = n - 2;
  int next = n - 1;
  while (available > 0) {
    while (root >= 0 && a[root] == depth) {
      ++used;
      --root;
    }
    while (available > used) {
      a[next--] = depth;
      --available;
    }
    available = 2 * used;
    ++depth;
    used = 0;
  }
}

// A block's symbols: literals 0..255, end of block, runs (length symbols with extra bits and
// the distance-1 code).
struct BlockCodes {
  std::array<std::uint8_t, kLiteralLengthSymbols> lengths{};
  std::array<std::uint16_t, kLiteralLengthSymbols> codes{};
  LiteralTable literals{};

  explicit BlockCodes(std::span<const std::uint32_t> counts) {
    BuildCodeLengths(counts, kMaxCodeBits, lengths);
    CanonicalCodes(lengths, codes);
    for (int i = 0; i < kLiterals; ++i) {
      literals[i] = codes[static_cast<std::size_t>(i)] |
                    (std::uint32_t{lengths[static_cast<std::size_t>(i)]} << 16);
    }
  }
  void Put(BitSink& sink, int symbol) const {
    sink.Put(codes[static_cast<std::size_t>(symbol)], lengths[static_cast<std::size_t>(symbol)]);
  }
};

// The dynamic block header: the code lengths of both alphabets, run-length coded.
void PutHeader(BitSink& sink, const BlockCodes& block) {
  int literalCount = kLiteralLengthSymbols;
  while (literalCount > kLiterals + 1 && block.lengths[literalCount - 1] == 0) --literalCount;
  std::vector<std::uint8_t> all(block.lengths.begin(), block.lengths.begin() + literalCount);
  all.insert(all.end(), kDistanceSymbols, 1);

  // Code-length symbols with their extra bits.
  struct Item {
    std::uint8_t symbol;
    std::uint8_t extra;
  };
  std::vector<Item> items;
  for (std::size_t i = 0; i < all.size();) {
    const std::uint8_t value = all[i];
    std::size_t run = 1;
    while (i + run < all.size() && all[i + run] == value) ++run;
    i += run;
    if (value == 0) {
      for (; run >= 11; run -= std::min<std::size_t>(run, 138)) {
        items.push_back({18, static_cast<std::uint8_t>(std::min<std::size_t>(run, 138) - 11)});
      }
      if (run >= 3) {
        items.push_back({17, static_cast<std::uint8_t>(run - 3)});
        run = 0;
      }
    } else {
      items.push_back({value, 0});
      --run;
      for (; run >= 3; run -= std::min<std::size_t>(run, 6)) {
        items.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(run, 6) - 3)});
      }
    }
    for (; run > 0; --run) items.push_back({value, 0});
  }
  std::array<std::uint32_t, kCodeLengthSymbols> counts{};
  for (const Item& item : items) ++counts[item.symbol];
  std::array<std::uint8_t, kCodeLengthSymbols> lengths{};
  std::array<std::uint16_t, kCodeLengthSymbols> codes{};
  BuildCodeLengths(counts, kMaxCodeLengthBits, lengths);
  CanonicalCodes(lengths, codes);
  int sent = kCodeLengthSymbols;
  while (sent > 4 && lengths[kCodeLengthOrder[static_cast<std::size_t>(sent - 1)]] == 0) --sent;

  sink.Put(2, 2);  // dynamic Huffman codes
  sink.Put(static_cast<std::uint64_t>(literalCount - 257), 5);
  sink.Put(kDistanceSymbols - 1, 5);
  sink.Put(static_cast<std::uint64_t>(sent - 4), 4);
  for (int i = 0; i < sent; ++i)
    sink.Put(lengths[kCodeLengthOrder[static_cast<std::size_t>(i)]], 3);
  constexpr std::array<std::uint8_t, 3> kExtraBits = {2, 3, 7};  // of symbols 16, 17, 18
  for (const Item& item : items) {
    sink.Put(codes[item.symbol], lengths[item.symbol]);
    if (item.symbol >= 16) sink.Put(item.extra, kExtraBits[item.symbol - 16u]);
  }
}

// How many bytes from `at` (at most `limit`) equal the byte before it.
std::size_t RunLength(const std::uint8_t* at, std::size_t limit) {
  const std::uint64_t repeated = std::uint64_t{at[-1]} * 0x0101010101010101u;
  std::size_t length = 0;
  while (length + 8 <= limit) {
    std::uint64_t word;
    std::memcpy(&word, at + length, 8);
    const std::uint64_t differ = word ^ repeated;
    if (differ != 0) return length + static_cast<std::size_t>(__builtin_ctzll(differ) >> 3);
    length += 8;
  }
  while (length < limit && at[length] == at[-1]) ++length;
  return length;
}

// Per byte of the eight from `at`: its top bit set when it equals the byte before it.
std::uint64_t EqualToPrevious(const std::uint8_t* at) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  std::uint64_t here;
  std::uint64_t before;
  std::memcpy(&here, at, 8);
  std::memcpy(&before, at - 1, 8);
  if constexpr (std::endian::native == std::endian::big) {
    here = __builtin_bswap64(here);
    before = __builtin_bswap64(before);
  }
  const std::uint64_t differ = here ^ before;
  return ~(((differ & kLow7) + kLow7) | differ) & ~kLow7;
}

// The block as pieces: literals, then a run of the byte before them (length 0: none), into
// `pieces`, counting the symbols.
void FindRuns(std::span<const std::uint8_t> data, std::span<std::uint32_t> counts,
              std::vector<RunPiece>& pieces) {
  pieces.clear();
  RunPiece piece;
  const std::size_t size = data.size();
  std::size_t i = 1;
  ++counts[data[0]];
  piece.literals = 1;
  while (i < size) {
    // Literals up to the next byte equal to the one before it.
    if (i + 8 <= size) {
      const std::uint64_t equal = EqualToPrevious(data.data() + i);
      const std::size_t plain =
          equal == 0 ? 8 : static_cast<std::size_t>(__builtin_ctzll(equal) >> 3);
      for (std::size_t k = 0; k < plain; ++k) ++counts[data[i + k]];
      piece.literals += static_cast<std::uint32_t>(plain);
      i += plain;
      if (plain == 8) continue;
    } else if (data[i] != data[i - 1]) {
      ++counts[data[i]];
      ++piece.literals;
      ++i;
      continue;
    }
    const std::size_t run =
        RunLength(data.data() + i, std::min<std::size_t>(kLongestRun, size - i));
    if (run < kRunWorthIt) {
      for (std::size_t k = 0; k < run; ++k) ++counts[data[i + k]];
      piece.literals += static_cast<std::uint32_t>(run);
      i += run;
      continue;
    }
    piece.run = static_cast<std::uint16_t>(run);
    ++counts[kLiterals + 1 + kLengthSymbolOf[run]];
    pieces.push_back(piece);
    piece = {};
    i += run;
  }
  pieces.push_back(piece);
}

}  // namespace

void BuildCodeLengths(std::span<const std::uint32_t> counts, int limit,
                      std::span<std::uint8_t> lengths) {
  std::fill(lengths.begin(), lengths.end(), std::uint8_t{0});
  std::vector<std::uint32_t> symbols;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] != 0) symbols.push_back(static_cast<std::uint32_t>(i));
  }
  if (symbols.empty()) return;
  std::stable_sort(symbols.begin(), symbols.end(),
                   [&](std::uint32_t x, std::uint32_t y) { return counts[x] < counts[y]; });
  std::vector<std::uint32_t> depths(symbols.size());
  std::transform(symbols.begin(), symbols.end(), depths.begin(),
                 [&](std::uint32_t s) { return counts[s]; });
  MinimumRedundancy(depths);
  // Codes past the limit are brought within it and the lengths made complete again: a code of
  // the longest length is given up for each surplus of the Kraft sum, a shorter code being
  // split in two (as miniz does).
  std::vector<std::uint32_t> perLength(
      std::max<std::size_t>(symbols.size() + 1, static_cast<std::size_t>(limit) + 1));
  for (std::uint32_t depth : depths) ++perLength[depth];
  if (std::any_of(depths.begin(), depths.end(),
                  [&](std::uint32_t d) { return d > static_cast<std::uint32_t>(limit); })) {
    for (std::size_t d = static_cast<std::size_t>(limit) + 1; d < perLength.size(); ++d) {
      perLength[static_cast<std::size_t>(limit)] += perLength[d];
      perLength[d] = 0;
    }
    std::uint64_t total = 0;
    for (int d = limit; d > 0; --d)
      total += std::uint64_t{perLength[static_cast<std::size_t>(d)]} << (limit - d);
    while (total != (std::uint64_t{1} << limit)) {
      --perLength[static_cast<std::size_t>(limit)];
      for (int d = limit - 1; d > 0; --d) {
        if (perLength[static_cast<std::size_t>(d)] != 0) {
          --perLength[static_cast<std::size_t>(d)];
          perLength[static_cast<std::size_t>(d) + 1] += 2;
          break;
        }
      }
      --total;
    }
  }
  // The shortest lengths to the most frequent symbols.
  std::size_t next = symbols.size();
  for (std::size_t d = 1; d < perLength.size(); ++d) {
    for (std::uint32_t k = perLength[d]; k > 0; --k)
      lengths[symbols[--next]] = static_cast<std::uint8_t>(d);
  }
}

void CanonicalCodes(std::span<const std::uint8_t> lengths, std::span<std::uint16_t> codes) {
  std::array<std::uint32_t, kMaxCodeBits + 2> perLength{};
  for (std::uint8_t length : lengths) ++perLength[length];
  perLength[0] = 0;
  std::array<std::uint32_t, kMaxCodeBits + 2> next{};
  std::uint32_t code = 0;
  for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
    code = (code + perLength[static_cast<std::size_t>(bits) - 1]) << 1;
    next[static_cast<std::size_t>(bits)] = code;
  }
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const int bits = lengths[i];
    codes[i] = bits == 0 ? 0 : Reversed(next[static_cast<std::size_t>(bits)]++, bits);
  }
}

void PackLiteralsPortable(const std::uint8_t* data, std::size_t size, const LiteralTable& table,
                          BitSink& sink) {
  // Three codes of at most 15 bits fit beside the 7 bits a flush may leave.
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t entry = table[data[i + k]];
      sink.pending |= std::uint64_t{entry & 0xFFFFu} << sink.count;
      sink.count += entry >> 16;
    }
    sink.Flush();
  }
  for (; i < size; ++i) sink.Put(table[data[i]] & 0xFFFFu, table[data[i]] >> 16);
}

void PackLiterals(const std::uint8_t* data, std::size_t size, const LiteralTable& table,
                  BitSink& sink) {
  static const bool avx2 = HaveAvx2Packer();
  if (avx2) {
    PackLiteralsAvx2(data, size, table, sink);
  } else {
    PackLiteralsPortable(data, size, table, sink);
  }
}

std::size_t Stream::Bound(std::size_t bytes) {
  // Stored blocks at worst: 5 bytes per 65535 and one for the alignment of each block; while
  // a block is tried it may take up to 15 bits per byte and its header.
  const std::size_t blocks = bytes / kBlockBytes + 1;
  return bytes + 6 * (bytes / kStoredMaximum + 1) + 6 * blocks + kBlockBytes * 2 + 1024;
}

void Stream::Write(std::span<const std::uint8_t> data) {
  while (!data.empty()) {
    const std::size_t size = std::min(data.size(), kBlockBytes);
    WriteBlock(data.first(size));
    data = data.subspan(size);
  }
}

void Stream::WriteBlock(std::span<const std::uint8_t> data) {
  const BitSink start = sink_;
  std::array<std::uint32_t, kLiteralLengthSymbols> counts{};
  std::uint32_t sampled = 0;
  std::uint32_t inRuns = 0;
  for (std::size_t piece = 0; piece < data.size(); piece += kSampleStride) {
    const std::size_t end = std::min(data.size(), piece + kSamplePiece);
    for (std::size_t i = piece; i < end; ++i) ++counts[data[i]];
    // Bytes equal to the three before them (over whole words only).
    for (std::size_t i = piece + 8; i + 8 <= end; i += 8) {
      const std::uint64_t equal = EqualToPrevious(data.data() + i);
      inRuns += static_cast<std::uint32_t>(std::popcount(equal & (equal << 8) & (equal << 16)));
    }
    sampled += static_cast<std::uint32_t>(end - piece);
  }
  sink_.Put(0, 1);  // not the last block
  if (inRuns * kRunShare >= sampled) {
    counts.fill(0);
    FindRuns(data, counts, pieces_);
    counts[kEndOfBlock] = 1;
    const BlockCodes block(counts);
    PutHeader(sink_, block);
    const std::uint8_t* at = data.data();
    for (const RunPiece& piece : pieces_) {
      PackLiterals(at, piece.literals, block.literals, sink_);
      at += piece.literals + piece.run;
      if (piece.run == 0) continue;
      const std::uint8_t symbol = kLengthSymbolOf[piece.run];
      block.Put(sink_, kLiterals + 1 + symbol);
      // The length's extra bits, then the one-bit code of distance 1 (0).
      sink_.Put(piece.run - kLengthBase[symbol], kLengthExtra[symbol] + 1u);
    }
    block.Put(sink_, kEndOfBlock);
  } else {
    // Every byte gets a code, seen in the sample or not.
    for (int i = 0; i <= kEndOfBlock; ++i) ++counts[static_cast<std::size_t>(i)];
    const BlockCodes block(counts);
    PutHeader(sink_, block);
    PackLiterals(data.data(), data.size(), block.literals, sink_);
    block.Put(sink_, kEndOfBlock);
  }
  const std::size_t written = static_cast<std::size_t>(sink_.out - start.out);
  if (written > data.size() + 5 * (data.size() / kStoredMaximum + 1)) {
    sink_ = start;
    WriteStored(data);
  }
}

void Stream::WriteStored(std::span<const std::uint8_t> data) {
  while (!data.empty()) {
    const std::size_t size = std::min(data.size(), kStoredMaximum);
    sink_.Put(0, 3);  // not the last block, stored
    std::uint8_t* at = sink_.Align();
    const auto length = static_cast<std::uint16_t>(size);
    const auto complement = static_cast<std::uint16_t>(~length);
    const std::uint8_t head[4] = {
        static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
        static_cast<std::uint8_t>(complement), static_cast<std::uint8_t>(complement >> 8)};
    std::memcpy(at, head, 4);
    std::memcpy(at + 4, data.data(), size);
    sink_.out = at + 4 + size;
    data = data.subspan(size);
  }
}

std::uint8_t* Stream::End(bool last) {
  if (last) {
    sink_.Put(1 | (1 << 1), 3);  // the last block, fixed codes
    sink_.Put(0, 7);             // end of block
    return sink_.Align();
  }
  sink_.Put(0, 3);  // not the last block, stored, empty
  std::uint8_t* at = sink_.Align();
  const std::uint8_t head[4] = {0, 0, 0xFF, 0xFF};
  std::memcpy(at, head, 4);
  return at + 4;
}

}  // namespace platform::convert::deflate
