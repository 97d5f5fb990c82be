// TIFF sources through libtiff's RGBA interface: the first page, alpha flattened onto the
// background, every message of the library kept quiet.
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

// This caps any single allocation libtiff makes at 256 MiB, so a header that claims huge strips
// fails instead of allocating.
constexpr tmsize_t kMaxLibraryAllocation = tmsize_t{256} << 20;

// at is the cursor into data, moved by reads and seeks alike.
struct Reader {
  Data data;
  toff_t at = 0;
};

// A read returns fewer bytes than asked near the end, and 0 when count is negative or the cursor
// is at or past the end.
tmsize_t ReadFromMemory(thandle_t handle, void* out, tmsize_t count) {
  auto* reader = static_cast<Reader*>(handle);
  if (count < 0 || reader->at >= reader->data.size()) return 0;
  const auto n =
      std::min<std::size_t>(static_cast<std::size_t>(count), reader->data.size() - reader->at);
  std::memcpy(out, reader->data.data() + reader->at, n);
  reader->at += n;
  return static_cast<tmsize_t>(n);
}
// The file is opened read-only, so any write reports failure with -1.
tmsize_t RefuseWrite(thandle_t /*handle*/, void* /*data*/, tmsize_t /*count*/) {
  return -1;
}
// SEEK_SET and any unknown whence count from 0. The cursor is not clamped to the data;
// ReadFromMemory returns 0 once the cursor has passed the end.
toff_t SeekInMemory(thandle_t handle, toff_t offset, int whence) {
  auto* reader = static_cast<Reader*>(handle);
  const toff_t base = whence == SEEK_CUR   ? reader->at
                      : whence == SEEK_END ? reader->data.size()
                                           : 0;
  reader->at = base + offset;
  return reader->at;
}
// The memory belongs to the caller, so closing has nothing to release.
int CloseNothing(thandle_t /*handle*/) {
  return 0;
}
toff_t SizeOfMemory(thandle_t handle) {
  return static_cast<Reader*>(handle)->data.size();
}
// Returning 0 reports that mapping is unavailable. The "m" in the open mode already keeps libtiff
// from mapping, so all reads go through ReadFromMemory.
int NoMapping(thandle_t /*handle*/, void** /*base*/, toff_t* /*size*/) {
  return 0;
}
void NoUnmapping(thandle_t /*handle*/, void* /*base*/, toff_t /*size*/) {}
// Returning 1 tells libtiff the message was handled, so its global error and warning handlers are
// not called.
int Quiet(TIFF* /*tiff*/, void* /*user*/, const char* /*module*/, const char* /*format*/,
          va_list /*arguments*/) {
  return 1;
}

struct CloseTiff {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
struct FreeOptions {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

}  // namespace

// Only the first directory is read; TIFFReadRGBAImageOriented converts any photometric
// interpretation and depth it supports to 8-bit ABGR words.
std::optional<DecodedPicture> DecodeTiff(Data data) {
  Reader reader{data};
  const std::unique_ptr<TIFFOpenOptions, FreeOptions> options(TIFFOpenOptionsAlloc());
  if (!options) return std::nullopt;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxLibraryAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Quiet, nullptr);
  const std::unique_ptr<TIFF, CloseTiff> tiff(
      TIFFClientOpenExt("memory", "rm", &reader, ReadFromMemory, RefuseWrite, SeekInMemory,
                        CloseNothing, SizeOfMemory, NoMapping, NoUnmapping, options.get()));
  if (!tiff) return std::nullopt;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // Width and length are required tags; a file lacking either is refused.
  if (TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
      TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) != 1) {
    return std::nullopt;
  }
  std::optional<DecodedPicture> picture = DecodedPicture::Create(width, height);
  if (!picture) return std::nullopt;
  // Every pixel is written by the library when it succeeds.
  const auto abgr = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t{width} * height);
  // The stop-on-error argument 1 makes any strip or tile error fail the whole picture.
  // ORIENTATION_TOPLEFT puts image row 0 at index 0, matching Row(y).
  if (TIFFReadRGBAImageOriented(tiff.get(), width, height, abgr.get(), ORIENTATION_TOPLEFT, 1) !=
      1) {
    return std::nullopt;
  }
  // The library hands out alpha premultiplied into the colour samples.
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint32_t* in = abgr.get() + std::size_t{width} * y;
    std::uint8_t* out = picture->Row(static_cast<int>(y));
    for (std::uint32_t x = 0; x < width; ++x, out += 3) {
      const std::uint32_t p = in[x];
      // The colour samples already hold colour·alpha, so only the background's share is added. For
      // example, A=128 and R=64 give under = 127 and red = 191; A=0 gives pure white. min keeps a
      // sample above its alpha from wrapping past 255.
      const unsigned under = (kBackground * (255 - TIFFGetA(p)) + 127) / 255;
      out[0] = static_cast<std::uint8_t>(std::min(255u, TIFFGetB(p) + under));
      out[1] = static_cast<std::uint8_t>(std::min(255u, TIFFGetG(p) + under));
      out[2] = static_cast<std::uint8_t>(std::min(255u, TIFFGetR(p) + under));
    }
  }
  return picture;
}

}  // namespace platform::convert
