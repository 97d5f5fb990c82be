// The painting canvas: templates as Bitmaps, objects in stacking order, painted on request.
#include "designer/painting_canvas.h"

#include <algorithm>
#include <tuple>

namespace nerav::designer {
namespace {

std::int64_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::int64_t{b[at]} << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

std::int64_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::int64_t{b[at + 3]} << 24;
}

// The size a PNG's IHDR or a BMP's header states, or 0 x 0.
std::pair<int, int> HeaderSize(std::span<const std::uint8_t> bytes) {
  std::int64_t width = 0, height = 0;
  if (bytes.size() >= 24 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
    width = BigEndian32(bytes, 16);
    height = BigEndian32(bytes, 20);
  } else if (bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
    width = LittleEndian32(bytes, 18);
    height = LittleEndian32(bytes, 22);
  }
  constexpr std::int64_t kLargest = 1 << 20;
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return {0, 0};
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

void PaintingCanvas::SetTemplatePicture(Template which, std::span<const std::uint8_t> bytes) {
  if (which == Template::kMask) {
    std::tie(maskWidth_, maskHeight_) = HeaderSize(bytes);
    return;
  }
  Bitmap& picture = pictures_[which];
  picture.Clear();
  if (!bytes.empty()) picture.LoadBmpBytes(bytes);
}

int PaintingCanvas::TemplateWidth(Template which) const {
  if (which == Template::kMask) return maskWidth_;
  const auto found = pictures_.find(which);
  return found == pictures_.end() ? 0 : found->second.GetWidth();
}

int PaintingCanvas::TemplateHeight(Template which) const {
  if (which == Template::kMask) return maskHeight_;
  const auto found = pictures_.find(which);
  return found == pictures_.end() ? 0 : found->second.GetHeight();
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
  std::fill(painted.Pixels().begin(), painted.Pixels().end(), kUncovered);
  for (const auto& object : objects_.Objects()) {
    const auto found = pictures_.find(object.which);
    if (object.which == Template::kMask || found == pictures_.end()) continue;
    const Bitmap& picture = found->second;
    // The part of the picture that lies on the canvas, in canvas columns and rows from 0.
    const std::int64_t firstX = std::max<std::int64_t>(object.left, 0);
    const std::int64_t lastX =
        std::min<std::int64_t>(std::int64_t{object.left} + picture.GetWidth(), maskWidth_);
    const std::int64_t firstY = std::max<std::int64_t>(object.top, 0);
    const std::int64_t lastY =
        std::min<std::int64_t>(std::int64_t{object.top} + picture.GetHeight(), maskHeight_);
    for (std::int64_t y = firstY; y < lastY; ++y) {
      for (std::int64_t x = firstX; x < lastX; ++x) {
        painted.SetPixel(static_cast<std::int32_t>(y + 1), static_cast<std::int32_t>(x + 1),
                         picture.GetPixel(static_cast<std::int32_t>(y - object.top + 1),
                                          static_cast<std::int32_t>(x - object.left + 1)));
      }
    }
  }
  return painted;
}

}  // namespace nerav::designer
