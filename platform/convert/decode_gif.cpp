// GIF sources through giflib: the first frame laid on the logical screen, its transparent
// colour and the rest of the screen shown as the background; a GIF without any colour map
// shows index i as the grey (i, i, i).
#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

constexpr int kGraphicsControlBytes = 4;
constexpr unsigned kTransparentFlag = 1;

struct Reader {
  Data data;
  std::size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  if (count <= 0) return 0;
  const std::size_t n =
      std::min<std::size_t>(static_cast<std::size_t>(count), reader->data.size() - reader->at);
  std::memcpy(out, reader->data.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

struct CloseGif {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// Skips extensions up to the first image; -1 when the frame has no transparent colour, the
// transparent index otherwise; nullopt when the file ends or is corrupt first.
std::optional<int> SkipToFirstImage(GifFileType* gif) {
  int transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) != GIF_OK) return std::nullopt;
    if (type == IMAGE_DESC_RECORD_TYPE) return transparent;
    if (type != EXTENSION_RECORD_TYPE) return std::nullopt;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return std::nullopt;
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= kGraphicsControlBytes) {
      transparent = (block[1] & kTransparentFlag) != 0 ? block[4] : -1;
    }
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif, &block) != GIF_OK) return std::nullopt;
    }
  }
}

// The rows of a frame in the order they are stored: interlaced frames in four passes.
std::vector<int> StoredRowOrder(int height, bool interlaced) {
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
  }
  return order;
}

// The colours of a GIF that gives none: a grey ramp over all 256 indices.
const ColorMapObject& GreyRamp() {
  static GifColorType greys[256];
  static const ColorMapObject ramp = [] {
    for (int i = 0; i < 256; ++i) {
      const auto v = static_cast<GifByteType>(i);
      greys[i] = {v, v, v};
    }
    return ColorMapObject{256, 8, false, greys};
  }();
  return ramp;
}

}  // namespace

std::optional<DecodedPicture> DecodeGif(Data data) {
  Reader reader{data};
  int error = 0;
  const std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&reader, ReadFromMemory, &error));
  if (!gif) return std::nullopt;
  const std::optional<int> transparent = SkipToFirstImage(gif.get());
  if (!transparent || DGifGetImageDesc(gif.get()) != GIF_OK) return std::nullopt;
  const GifImageDesc frame = gif->Image;
  if (!SizeAccepted(frame.Width, frame.Height)) return std::nullopt;
  const bool screenGiven = SizeAccepted(gif->SWidth, gif->SHeight);
  std::optional<DecodedPicture> picture =
      DecodedPicture::Create(screenGiven ? gif->SWidth : frame.Left + frame.Width,
                             screenGiven ? gif->SHeight : frame.Top + frame.Height);
  const ColorMapObject* colours = frame.ColorMap != nullptr   ? frame.ColorMap
                                  : gif->SColorMap != nullptr ? gif->SColorMap
                                                              : &GreyRamp();
  if (!picture) return std::nullopt;

  const int width = picture->Width();
  for (int y = 0; y < picture->Height(); ++y) {
    std::memset(picture->Row(y), kBackground, 3 * static_cast<std::size_t>(width));
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  for (const int y : StoredRowOrder(frame.Height, frame.Interlace)) {
    if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) return std::nullopt;
    const int top = frame.Top + y;
    if (top >= picture->Height()) continue;
    std::uint8_t* out = picture->Row(top);
    for (int x = 0; x < frame.Width && frame.Left + x < width; ++x) {
      const int index = line[static_cast<std::size_t>(x)];
      if (index == *transparent) {
        picture->MarkFlattened();
        continue;
      }
      std::uint8_t* bgr = out + 3 * static_cast<std::size_t>(frame.Left + x);
      if (index < colours->ColorCount) {
        const GifColorType& c = colours->Colors[index];
        bgr[0] = c.Blue;
        bgr[1] = c.Green;
        bgr[2] = c.Red;
      } else {
        std::memset(bgr, 0, 3);
      }
    }
  }
  return picture;
}

}  // namespace platform::convert
