// PNG writing: rows filtered in two threads, one zlib stream from libdeflate in one IDAT chunk.
#include <libdeflate.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/convert/encoders.h"
#include "platform/convert/png_chunks.h"
#include "platform/interrupt.h"
#include "platform/threads.h"

namespace platform::convert {
namespace {

constexpr int kFilterCount = 5;  // none, sub, up, average, Paeth
constexpr std::size_t kBytesWorthASecondThread = std::size_t{1} << 20;

// Filters rows [first, last) of the picture into `out`, one filter-type byte and the filtered
// samples per row; each row takes the filter whose output has the smallest sum of magnitudes
// (read as signed bytes), the usual heuristic. The loops have no branches, so they vectorise.
void FilterRows(const DecodedPicture& picture, int first, int last, std::uint8_t* out) {
  const std::size_t bytes = 3 * static_cast<std::size_t>(picture.Width());
  // RGB rows with three zero bytes in front: the "left" of the first pixel.
  std::vector<std::uint8_t> previousRow(bytes + 3, 0);
  std::vector<std::uint8_t> currentRow(bytes + 3, 0);
  std::array<std::vector<std::uint8_t>, kFilterCount> trial;
  for (auto& t : trial) t.resize(bytes);
  if (first > 0) RgbRowToBgr(picture.Row(first - 1), picture.Width(), previousRow.data() + 3);
  for (int y = first; y < last && !InterruptRequested(); ++y) {
    RgbRowToBgr(picture.Row(y), picture.Width(),
                currentRow.data() + 3);  // the swap works both ways
    const std::uint8_t* raw = currentRow.data() + 3;
    const std::uint8_t* up = previousRow.data() + 3;
    const std::uint8_t* left = currentRow.data();  // left[i] is the byte 3 before raw[i]
    const std::uint8_t* upLeft = previousRow.data();
    std::array<std::uint64_t, kFilterCount> sums{};
    std::uint8_t* none = trial[0].data();
    std::uint8_t* sub = trial[1].data();
    std::uint8_t* upFiltered = trial[2].data();
    std::uint8_t* average = trial[3].data();
    std::uint8_t* paeth = trial[4].data();
    for (std::size_t i = 0; i < bytes; ++i) {
      const int x = raw[i];
      const int a = left[i];
      const int b = up[i];
      const int c = upLeft[i];
      const int pa = std::abs(b - c);
      const int pb = std::abs(a - c);
      const int pc = std::abs(a + b - 2 * c);
      const int predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
      none[i] = static_cast<std::uint8_t>(x);
      sub[i] = static_cast<std::uint8_t>(x - a);
      upFiltered[i] = static_cast<std::uint8_t>(x - b);
      average[i] = static_cast<std::uint8_t>(x - ((a + b) >> 1));
      paeth[i] = static_cast<std::uint8_t>(x - predicted);
      sums[0] += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(none[i])));
      sums[1] += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(sub[i])));
      sums[2] += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(upFiltered[i])));
      sums[3] += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(average[i])));
      sums[4] += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(paeth[i])));
    }
    const auto best =
        static_cast<std::size_t>(std::min_element(sums.begin(), sums.end()) - sums.begin());
    *out++ = static_cast<std::uint8_t>(best);
    out = std::copy(trial[best].begin(), trial[best].end(), out);
    std::swap(previousRow, currentRow);
  }
}

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// How often the thread that waits for the compression looks for an interruption request.
constexpr auto kInterruptPoll = std::chrono::milliseconds(10);

// The one libdeflate call that compresses all the filtered rows, with everything it uses, so
// that it can run on a thread of its own and end after the encoder gave up on it.
struct Compression {
  std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor;
  Bytes filtered;
  Bytes file;          // the PNG file: head, then the zlib stream at `stream`
  std::size_t stream;  // offset of the zlib stream in `file`
  std::size_t bound;   // room for it
  std::size_t compressed = 0;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;  // guarded by mutex

  void Run() {
    compressed = libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(),
                                          file.data() + stream, bound);
    const std::lock_guard lock(mutex);
    done = true;
    ended.notify_all();
  }
};

// Runs the compression on a second thread named "nerav-deflate" (on this one when none can
// start) while this one watches for an interruption request; false when one came first.
// libdeflate's call cannot be stopped: it then ends on its own thread, which frees what it used
// (the process that asked to stop usually ends first).
bool CompressUnlessInterrupted(const std::shared_ptr<Compression>& compression) {
  std::thread worker;
  try {
    worker = std::thread([compression] { compression->Run(); });
  } catch (const std::system_error&) {
    compression->Run();
    return true;
  }
  pthread_setname_np(worker.native_handle(), "nerav-deflate");
  std::unique_lock lock(compression->mutex);
  while (!compression->ended.wait_for(lock, kInterruptPoll, [&] { return compression->done; })) {
    if (InterruptRequested()) {
      worker.detach();
      return false;
    }
  }
  lock.unlock();
  worker.join();
  return true;
}

}  // namespace

std::optional<Bytes> EncodePng(const DecodedPicture& picture, int level,
                               const std::function<void()>& besideCompression) {
  const std::size_t lineBytes = 1 + 3 * static_cast<std::size_t>(picture.Width());
  const auto height = static_cast<std::size_t>(picture.Height());
  Bytes filtered(lineBytes * height);
  if (filtered.size() < kBytesWorthASecondThread) {
    FilterRows(picture, 0, picture.Height(), filtered.data());
  } else {
    const int middle = picture.Height() / 2;
    RunSideBySide(
        [&] {
          FilterRows(picture, middle, picture.Height(),
                     filtered.data() + lineBytes * static_cast<std::size_t>(middle));
        },
        [&] { FilterRows(picture, 0, middle, filtered.data()); });
  }
  if (InterruptRequested()) return std::nullopt;
  // Joined on every way out; run here first when no thread can start.
  std::jthread beside;
  if (besideCompression) beside = StartOrRunHere(besideCompression);

  const auto compression = std::make_shared<Compression>();
  compression->compressor.reset(libdeflate_alloc_compressor(std::clamp(level, 1, 12)));
  if (!compression->compressor) return std::nullopt;
  compression->bound =
      libdeflate_zlib_compress_bound(compression->compressor.get(), filtered.size());
  compression->filtered = std::move(filtered);
  Bytes& file = compression->file;
  file.resize(png::kHeadBytes + png::kChunkOverhead + compression->bound + png::kChunkOverhead);
  std::uint8_t* at = png::WriteHead(file.data(), picture.Width(), picture.Height());
  compression->stream = static_cast<std::size_t>(at - file.data()) + png::kChunkHeadBytes;
  if (!CompressUnlessInterrupted(compression) || compression->compressed == 0) return std::nullopt;
  at = png::CloseChunk(at, "IDAT", compression->compressed);
  at = png::CloseChunk(at, "IEND", 0);
  file.resize(static_cast<std::size_t>(at - file.data()));
  return std::move(file);
}

}  // namespace platform::convert
