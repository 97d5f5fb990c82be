// The AVX2 literal packer: eight codes looked up at once and joined in wide registers into two
// strings of bits, which are then added to the stream.
#include "platform/convert/deflate_fast.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace platform::convert::deflate {

#define NERAV_AVX2 __attribute__((target("avx2")))

bool HaveAvx2Packer() {
  return __builtin_cpu_supports("avx2");
}

NERAV_AVX2 void PackLiteralsAvx2(const std::uint8_t* data, std::size_t size,
                                 const LiteralTable& table, BitSink& sink) {
  const __m256i codeMask = _mm256_set1_epi32(0xFFFF);
  const __m256i lowHalf = _mm256_set1_epi64x(0xFFFFFFFF);
  // Adds up to 60 bits to the stream: what goes past the 64-bit register is taken from `bits`.
  const auto put = [&sink](std::uint64_t bits, unsigned count) NERAV_AVX2 {
    const unsigned total = sink.count + count;
    sink.pending |= bits << sink.count;
    Store(sink.out, sink.pending);
    const unsigned written = total & ~7u;
    sink.out += total >> 3;
    if (written != 0) sink.pending = bits >> (written - sink.count);
    sink.count = total & 7u;
  };
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const __m256i index =
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + i)));
    const __m256i entries = _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4);
    const __m256i codes = _mm256_and_si256(entries, codeMask);
    const __m256i lengths = _mm256_srli_epi32(entries, 16);
    // Pairs: the second code shifted past the first, in 64-bit lanes.
    const __m256i firstLength = _mm256_and_si256(lengths, lowHalf);
    const __m256i pairs =
        _mm256_or_si256(_mm256_and_si256(codes, lowHalf),
                        _mm256_sllv_epi64(_mm256_srli_epi64(codes, 32), firstLength));
    const __m256i pairLengths = _mm256_add_epi64(firstLength, _mm256_srli_epi64(lengths, 32));
    // Fours: the second pair of each 128-bit half shifted past the first.
    const __m256i fours =
        _mm256_or_si256(pairs, _mm256_sllv_epi64(_mm256_srli_si256(pairs, 8), pairLengths));
    const __m256i fourLengths = _mm256_add_epi64(pairLengths, _mm256_srli_si256(pairLengths, 8));
    put(static_cast<std::uint64_t>(_mm256_extract_epi64(fours, 0)),
        static_cast<unsigned>(_mm256_extract_epi64(fourLengths, 0)));
    put(static_cast<std::uint64_t>(_mm256_extract_epi64(fours, 2)),
        static_cast<unsigned>(_mm256_extract_epi64(fourLengths, 2)));
  }
  PackLiteralsPortable(data + i, size - i, table, sink);
}

}  // namespace platform::convert::deflate

#else

namespace platform::convert::deflate {

bool HaveAvx2Packer() {
  return false;
}

void PackLiteralsAvx2(const std::uint8_t* data, std::size_t size, const LiteralTable& table,
                      BitSink& sink) {
  PackLiteralsPortable(data, size, table, sink);
}

}  // namespace platform::convert::deflate

#endif
