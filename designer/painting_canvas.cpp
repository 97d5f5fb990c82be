// The painting canvas: templates as Bitmaps, objects in stacking order, painted on request.
#include "designer/painting_canvas.h"

#include <algorithm>
#include <tuple>

#include "bitmap/bmp_format.h"
#include "platform/bmp_header.h"

namespace nerav::designer {
namespace {

// Reads four bytes as a big-endian unsigned 32-bit value. Widening the first byte to 64 bits keeps
// a set top bit from making the result negative.
std::int64_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::int64_t{b[at]} << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// The little-endian counterpart: the fourth byte is the high one, and it is widened for the same
// reason.
std::int64_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::int64_t{b[at + 3]} << 24;
}

// The size a PNG's IHDR or a BMP's header states, or 0 x 0.
std::pair<int, int> HeaderSize(std::span<const std::uint8_t> bytes) {
  // The PNG test skips byte 0 and checks "PNG" at bytes 1-3, and IHDR's width and height sit at
  // bytes 16 and 20. A BMP header holds them at bytes 18 and 22.
  std::int64_t width = 0, height = 0;
  if (bytes.size() >= 24 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
    width = BigEndian32(bytes, 16);
    height = BigEndian32(bytes, 20);
  } else if (bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
    width = LittleEndian32(bytes, 18);
    height = LittleEndian32(bytes, 22);
  }
  // A size must lie within 1..1048576 (1 << 20) on each side, or the result is 0 x 0; a negative
  // BMP height gives 0 x 0 too. For the mask, 0 x 0 leaves KeepShown nothing to keep and makes
  // Paint's result empty.
  constexpr std::int64_t kLargest = 1 << 20;
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return {0, 0};
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

// The mask keeps only its stated size and stores no pixels, and Paint never draws mask objects.
void PaintingCanvas::SetTemplatePicture(Template which, std::span<const std::uint8_t> bytes) {
  if (which == Template::kMask) {
    std::tie(maskWidth_, maskHeight_) = HeaderSize(bytes);
    return;
  }
  Picture& picture = pictures_[which];
  // The old picture is dropped first, so empty bytes leave the template at 0 x 0 with no pieces.
  picture = {};
  if (bytes.empty()) return;
  Bitmap whole;
  whole.LoadBmpBytes(bytes);
  picture.width = whole.GetWidth();
  picture.height = whole.GetHeight();
  // The whole picture becomes a single piece at its own top-left corner.
  picture.pieces.push_back({0, 0, std::move(whole)});
}

void PaintingCanvas::SetShownTemplatePicture(Template which, std::span<const std::uint8_t> bytes,
                                             const PlacesFn& places) {
  // With a column window, and for any template but the mask, only the shown parts are kept.
  // Otherwise the whole bytes go to SetTemplatePicture, which still takes the mask's size.
  if (const std::optional<ColumnWindow> columns = StripColumns(bytes, 0, 0);
      columns && which != Template::kMask) {
    KeepShown(which, bytes, *columns, places);
  } else {
    SetTemplatePicture(which, bytes);
  }
}

void PaintingCanvas::SetShownTemplateStrip(Template which, std::span<const std::uint8_t> picture,
                                           std::int32_t left, std::int32_t right,
                                           const PlacesFn& places) {
  // Unlike SetShownTemplatePicture, a strip without a column window clears the template instead of
  // keeping the whole picture.
  if (const std::optional<ColumnWindow> columns = StripColumns(picture, left, right);
      columns && which != Template::kMask) {
    KeepShown(which, picture, *columns, places);
  } else {
    SetTemplatePicture(which, {});
  }
}

void PaintingCanvas::KeepShown(Template which, std::span<const std::uint8_t> bytes,
                               const ColumnWindow& columns, const PlacesFn& places) {
  namespace bmp = platform::bmp;
  // Clipping uses maskWidth_ and maskHeight_, so the mask size must be set first. With 0 x 0 every
  // place is skipped, and the template keeps its size but has no pieces.
  const bmp::Header header = bmp::ReadHeader(bytes);
  const std::size_t stride = bmp::RowBytes24(header.width);
  Picture& picture = pictures_[which];
  picture = {static_cast<int>(columns.width), static_cast<int>(columns.height), {}};
  for (const Place& place : places(picture.width, picture.height)) {
    // The part of the picture that lies on the mask, in the picture's columns and rows.
    const std::int64_t left = std::max<std::int64_t>(0, -std::int64_t{place.left});
    const std::int64_t top = std::max<std::int64_t>(0, -std::int64_t{place.top});
    const std::int64_t right =
        std::min<std::int64_t>(picture.width, std::int64_t{maskWidth_} - place.left);
    const std::int64_t bottom =
        std::min<std::int64_t>(picture.height, std::int64_t{maskHeight_} - place.top);
    // A place lying wholly off the mask adds no piece.
    if (left >= right || top >= bottom) continue;
    Piece piece{static_cast<int>(left), static_cast<int>(top), {}};
    const auto width = static_cast<std::int32_t>(right - left);
    piece.pixels.SetSize(static_cast<std::int32_t>(bottom - top), width);
    // Its columns that lie in the source picture, counted from the piece's left edge.
    const std::int64_t shift = columns.firstColumn + left;
    const std::int64_t first = std::clamp<std::int64_t>(-shift, 0, width);
    const std::int64_t last = std::clamp<std::int64_t>(header.width - shift, first, width);
    if (first < last) {
      for (std::int64_t row = top; row < bottom; ++row) {
        // BMP rows are stored bottom-up, so picture row r is read from stored row height - 1 - r.
        // Reading starts at column shift + first, three bytes per pixel.
        const std::uint8_t* from = bytes.data() + header.dataOffset +
                                   static_cast<std::size_t>(columns.height - 1 - row) * stride +
                                   static_cast<std::size_t>(shift + first) * 3;
        Pixel* to = &piece.pixels.Pixels()[static_cast<std::size_t>(row - top) * width];
        nerav::bmp::UnpackBgr(from, static_cast<std::int32_t>(last - first), to + first);
      }
    }
    picture.pieces.push_back(std::move(piece));
  }
}

// A template never given bytes reports 0.
int PaintingCanvas::TemplateWidth(Template which) const {
  if (which == Template::kMask) return maskWidth_;
  const auto found = pictures_.find(which);
  return found == pictures_.end() ? 0 : found->second.width;
}

int PaintingCanvas::TemplateHeight(Template which) const {
  if (which == Template::kMask) return maskHeight_;
  const auto found = pictures_.find(which);
  return found == pictures_.end() ? 0 : found->second.height;
}

int PaintingCanvas::CreateObject(Template which, int left, int top) {
  return objects_.Create(which, left, top);
}

void PaintingCanvas::DestroyObject(int id) {
  objects_.Destroy(id);
}

void PaintingCanvas::SetLayer(int id, int layer) {
  objects_.SetLayer(id, layer);
}

// Clears every object, sets the mask size, and creates the mask object at (0, 0) on layer 1.
int PaintingCanvas::Reset(int maskWidth, int maskHeight) {
  DestroyAllObjects();
  maskWidth_ = maskWidth;
  maskHeight_ = maskHeight;
  const int maskId = CreateObject(Template::kMask, 0, 0);
  SetLayer(maskId, 1);
  return maskId;
}

Bitmap PaintingCanvas::Paint() const {
  Bitmap painted;
  painted.SetSize(maskHeight_, maskWidth_);
  // Every pixel starts as kUncovered, and only the pieces of non-mask objects overwrite it.
  std::fill(painted.Pixels().begin(), painted.Pixels().end(), kUncovered);
  // Objects come in ObjectStack's order, so a later object overwrites what an earlier one drew.
  for (const auto& object : objects_.Objects()) {
    const auto found = pictures_.find(object.which);
    if (object.which == Template::kMask || found == pictures_.end()) continue;
    for (const Piece& piece : found->second.pieces) {
      const Bitmap& pixels = piece.pixels;
      // Where the piece lies on the canvas, in canvas columns and rows from 0.
      const std::int64_t pieceLeft = std::int64_t{object.left} + piece.left;
      const std::int64_t pieceTop = std::int64_t{object.top} + piece.top;
      // The piece is clipped to the canvas. Example: an object at left -50 with a 1000-wide piece
      // at 100, on a 1000-wide mask, gives pieceLeft 50 and columns 50..1000. That copies 950
      // pixels per row, starting from piece column 0.
      const std::int64_t firstX = std::max<std::int64_t>(pieceLeft, 0);
      const std::int64_t lastX = std::min<std::int64_t>(pieceLeft + pixels.GetWidth(), maskWidth_);
      const std::int64_t firstY = std::max<std::int64_t>(pieceTop, 0);
      const std::int64_t lastY = std::min<std::int64_t>(pieceTop + pixels.GetHeight(), maskHeight_);
      // Rows need no test, because firstY >= lastY leaves the loop below empty.
      if (firstX >= lastX) continue;
      for (std::int64_t y = firstY; y < lastY; ++y) {
        const std::size_t from =
            static_cast<std::size_t>((y - pieceTop) * pixels.GetWidth() + (firstX - pieceLeft));
        const std::size_t to = static_cast<std::size_t>(y * maskWidth_ + firstX);
        std::copy_n(pixels.Pixels().begin() + static_cast<std::ptrdiff_t>(from), lastX - firstX,
                    painted.Pixels().begin() + static_cast<std::ptrdiff_t>(to));
      }
    }
  }
  return painted;
}

}  // namespace nerav::designer
