// The fast PNG writer: each row's filter chosen from a sample of it, the rows compressed by
// the fast Deflate writer in bands on all cores, the bands joined as one zlib stream.
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/convert/deflate_fast.h"
#include "platform/convert/encoders.h"
#include "platform/convert/png_chunks.h"
#include "platform/interrupt.h"
#include "platform/threads.h"

namespace platform::convert {
namespace {

enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth, kFilterCount };

// A band should be worth a thread: at least this many bytes of rows.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;
constexpr unsigned kMostBands = 8;
// The filter of a row is chosen from pieces of kSamplePiece bytes, one every kSampleStride.
constexpr std::size_t kSamplePiece = 64;
constexpr std::size_t kSampleStride = 256;

// The GCC builds get an AVX2 copy of the filter loops, chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define NERAV_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define NERAV_ROW_LOOP
#endif

// Bytes [0, size) of a row filtered: `raw` and `up` may be read 3 bytes before 0 (the pixel to
// the left, zero at the row's start).
NERAV_ROW_LOOP void FilterBytes(Filter filter, const std::uint8_t* __restrict raw,
                                const std::uint8_t* __restrict up, std::size_t size,
                                std::uint8_t* __restrict out) {
  const std::uint8_t* left = raw - 3;
  const std::uint8_t* upLeft = up - 3;
  switch (filter) {
    case kNone:
      std::memcpy(out, raw, size);
      break;
    case kSub:
      for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(raw[i] - left[i]);
      break;
    case kUp:
      for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(raw[i] - up[i]);
      break;
    case kAverage:
      for (std::size_t i = 0; i < size; ++i) {
        out[i] = static_cast<std::uint8_t>(raw[i] - ((left[i] & up[i]) + ((left[i] ^ up[i]) >> 1)));
      }
      break;
    default:
      for (std::size_t i = 0; i < size; ++i) {
        const std::int16_t a = left[i];
        const std::int16_t b = up[i];
        const std::int16_t c = upLeft[i];
        const std::int16_t pa = static_cast<std::int16_t>(std::abs(b - c));
        const std::int16_t pb = static_cast<std::int16_t>(std::abs(a - c));
        const std::int16_t pc = static_cast<std::int16_t>(std::abs(a + b - 2 * c));
        const std::int16_t predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        out[i] = static_cast<std::uint8_t>(raw[i] - predicted);
      }
      break;
  }
}

NERAV_ROW_LOOP std::uint32_t SumOfMagnitudes(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < size; ++i) {
    sum += static_cast<std::uint32_t>(std::abs(static_cast<std::int8_t>(bytes[i])));
  }
  return sum;
}

// The filter whose output on the sampled pieces of the row has the smallest sum of magnitudes
// (read as signed bytes), the usual estimate of what compresses best.
Filter ChooseFilter(const std::uint8_t* raw, const std::uint8_t* up, std::size_t size) {
  std::array<std::uint32_t, kFilterCount> sums{};
  std::array<std::uint8_t, kSamplePiece> trial;
  for (std::size_t piece = 0; piece < size; piece += kSampleStride) {
    const std::size_t length = std::min(kSamplePiece, size - piece);
    for (int f = 0; f < kFilterCount; ++f) {
      FilterBytes(static_cast<Filter>(f), raw + piece, up + piece, length, trial.data());
      sums[static_cast<std::size_t>(f)] += SumOfMagnitudes(trial.data(), length);
    }
  }
  return static_cast<Filter>(std::min_element(sums.begin(), sums.end()) - sums.begin());
}

// Rows [first, last) filtered and compressed as one part of the zlib stream, from `out` on;
// answers the part's end and the Adler-32 of its uncompressed bytes.
struct Band {
  std::uint8_t* end = nullptr;
  std::uint32_t adler = 1;
};

Band CompressRows(const DecodedPicture& picture, int first, int last, bool lastBand,
                  std::uint8_t* out) {
  const std::size_t sampleBytes = 3 * static_cast<std::size_t>(picture.Width());
  const std::size_t lineBytes = 1 + sampleBytes;
  const std::size_t rowsPerBlock =
      std::max<std::size_t>(1, deflate::Stream::kBlockBytes / lineBytes);
  // RGB rows with three zero bytes in front: the "left" of the first pixel.
  std::vector<std::uint8_t> previous(sampleBytes + 3, 0);
  std::vector<std::uint8_t> current(sampleBytes + 3, 0);
  std::vector<std::uint8_t> filtered(rowsPerBlock * lineBytes);
  if (first > 0) RgbRowToBgr(picture.Row(first - 1), picture.Width(), previous.data() + 3);
  deflate::Stream stream(out);
  Band band;
  for (int y = first; y < last && !InterruptRequested();) {
    std::uint8_t* at = filtered.data();
    for (std::size_t r = 0; r < rowsPerBlock && y < last; ++r, ++y) {
      RgbRowToBgr(picture.Row(y), picture.Width(), current.data() + 3);  // swaps both ways
      const std::uint8_t* raw = current.data() + 3;
      const std::uint8_t* up = previous.data() + 3;
      const Filter filter = ChooseFilter(raw, up, sampleBytes);
      *at = filter;
      FilterBytes(filter, raw, up, sampleBytes, at + 1);
      at += lineBytes;
      std::swap(previous, current);
    }
    const auto size = static_cast<std::size_t>(at - filtered.data());
    band.adler = libdeflate_adler32(band.adler, filtered.data(), size);
    stream.Write({filtered.data(), size});
  }
  band.end = stream.End(lastBand);
  return band;
}

}  // namespace

std::optional<Bytes> EncodePngFast(const DecodedPicture& picture,
                                   const std::function<void()>& besideCompression) {
  const std::size_t lineBytes = 1 + 3 * static_cast<std::size_t>(picture.Width());
  const int height = picture.Height();
  const std::size_t rowBytes = lineBytes * static_cast<std::size_t>(height);
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const auto bands = static_cast<int>(
      std::clamp<std::size_t>(std::min<std::size_t>({rowBytes / kBandBytes, cores, kMostBands}), 1,
                              static_cast<std::size_t>(height)));

  // Each band is one IDAT chunk, written into room of its own and moved up to the one before.
  std::vector<int> firstRows(static_cast<std::size_t>(bands) + 1);
  std::vector<std::size_t> rooms(static_cast<std::size_t>(bands) + 1);
  rooms[0] = png::kHeadBytes;
  for (int b = 0; b <= bands; ++b) {
    firstRows[static_cast<std::size_t>(b)] =
        static_cast<int>(static_cast<std::int64_t>(height) * b / bands);
  }
  for (std::size_t b = 0; b < static_cast<std::size_t>(bands); ++b) {
    const std::size_t bytes = lineBytes * static_cast<std::size_t>(firstRows[b + 1] - firstRows[b]);
    rooms[b + 1] =
        rooms[b] + png::kChunkOverhead + png::kZlibHeaderBytes + deflate::Stream::Bound(bytes);
  }
  Bytes file(rooms.back() + 2 * png::kChunkOverhead + png::kAdlerBytes);
  png::WriteHead(file.data(), picture.Width(), height);

  std::vector<Band> done(static_cast<std::size_t>(bands));
  const auto compress = [&](std::size_t b) {
    std::uint8_t* body = file.data() + rooms[b] + png::kChunkHeadBytes;
    std::uint8_t* deflate = body;
    if (b == 0) deflate = png::WriteZlibHeader(body);
    done[b] = CompressRows(picture, firstRows[b], firstRows[b + 1],
                           b + 1 == static_cast<std::size_t>(bands), deflate);
    png::CloseChunk(file.data() + rooms[b], "IDAT", static_cast<std::size_t>(done[b].end - body));
  };
  {
    // Joined on every way out; work whose thread cannot start is done on this one.
    std::jthread beside;
    if (besideCompression) beside = StartOrRunHere(besideCompression);
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<std::size_t>(bands));
    std::vector<std::size_t> here{0};
    here.reserve(static_cast<std::size_t>(bands));
    for (std::size_t b = 1; b < static_cast<std::size_t>(bands); ++b) {
      try {
        helpers.emplace_back(compress, b);
      } catch (const std::system_error&) {
        here.push_back(b);
      }
    }
    for (const std::size_t b : here) compress(b);
  }
  if (InterruptRequested()) return std::nullopt;

  std::uint8_t* at = done[0].end + png::kChunkTailBytes;
  std::uint32_t adler = done[0].adler;
  for (std::size_t b = 1; b < static_cast<std::size_t>(bands); ++b) {
    const std::uint8_t* chunk = file.data() + rooms[b];
    const auto size = static_cast<std::size_t>(done[b].end - chunk) + png::kChunkTailBytes;
    std::memmove(at, chunk, size);
    at += size;
    const auto bytes =
        static_cast<z_off_t>(lineBytes * static_cast<std::size_t>(firstRows[b + 1] - firstRows[b]));
    adler = static_cast<std::uint32_t>(adler32_combine(adler, done[b].adler, bytes));
  }
  at = png::WriteTail(at, adler);
  file.resize(static_cast<std::size_t>(at - file.data()));
  return file;
}

}  // namespace platform::convert
