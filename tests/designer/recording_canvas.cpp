// The recording canvas: templates by their header sizes, objects in stacking order.
#include "tests/designer/recording_canvas.h"

#include <algorithm>

namespace nerav::test {
namespace {

// The top byte is widened to 32 unsigned bits before the shift by 24, since a byte promoted to int
// and shifted that far could leave int's range; the lower bytes fit in int after their shifts.
std::uint32_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

}  // namespace

void RecordingCanvas::SetTemplatePicture(designer::Template which,
                                         std::span<const std::uint8_t> bytes) {
  Picture picture;
  picture.bytes.assign(bytes.begin(), bytes.end());
  // 54 bytes cover the BMP file and info headers; the width sits at offset 18 and the height at
  // 22, both little-endian.
  if (bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M') {
    picture.width = static_cast<int>(LittleEndian32(bytes, 18));
    picture.height = static_cast<int>(LittleEndian32(bytes, 22));
  } else if (bytes.size() >= 24 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
    // Only bytes 1 to 3 of the PNG signature are compared; the IHDR width and height are
    // big-endian at offsets 16 and 20, so 24 bytes are the least this branch reads.
    picture.width = static_cast<int>(BigEndian32(bytes, 16));
    picture.height = static_cast<int>(BigEndian32(bytes, 20));
  }
  // Unrecognised bytes still replace the entry, with width and height 0, and still count as a
  // template change.
  templates_[which] = std::move(picture);
  ++templateChanges_;
}

int RecordingCanvas::TemplateWidth(designer::Template which) const {
  const auto found = templates_.find(which);
  return found == templates_.end() ? 0 : found->second.width;
}

int RecordingCanvas::TemplateHeight(designer::Template which) const {
  const auto found = templates_.find(which);
  return found == templates_.end() ? 0 : found->second.height;
}

int RecordingCanvas::CreateObject(designer::Template which, int left, int top) {
  return objects_.Create(which, left, top);
}

void RecordingCanvas::DestroyObject(int id) {
  objects_.Destroy(id);
}

void RecordingCanvas::SetLayer(int id, int layer) {
  objects_.SetLayer(id, layer);
}

Bitmap RecordingCanvas::Paint(Pixel empty) const {
  Bitmap painted;
  // SetSize takes the height first; with no mask template both sizes are 0.
  painted.SetSize(TemplateHeight(designer::Template::kMask),
                  TemplateWidth(designer::Template::kMask));
  std::fill(painted.Pixels().begin(), painted.Pixels().end(), empty);
  for (const auto& object : objects_.Objects()) {
    // The mask object is not painted itself; it only gives the picture its size.
    if (object.which == designer::Template::kMask) continue;
    Bitmap picture;
    // TemplateBytes uses map::at, so each object's template must already have a picture, and its
    // bytes are read as BMP whatever their format.
    picture.LoadBmpBytes(TemplateBytes(object.which));
    // Coordinates run from 1: pixel (1, 1) of a picture placed at left 0, top 0 lands at (1, 1),
    // and pixels past the mask's size are dropped by Contains.
    for (int y = 1; y <= picture.GetHeight(); ++y) {
      for (int x = 1; x <= picture.GetWidth(); ++x) {
        if (painted.Contains(object.top + y, object.left + x)) {
          painted.SetPixel(object.top + y, object.left + x, picture.GetPixel(y, x));
        }
      }
    }
  }
  return painted;
}

int RecordingCanvas::Reset(int maskWidth, int maskHeight) {
  // Objects go first, so the new mask object is the only one on the stack.
  DestroyAllObjects();
  // A PNG signature and IHDR carrying only the size, which is all this canvas reads.
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 13,  10,  26,  10,
                                   0,    0,   0,   13,  'I', 'H', 'D', 'R'};
  // Each size goes in as four big-endian bytes, making the 24 bytes the PNG branch needs; 924
  // becomes 0, 0, 3, 0x9C.
  for (const int value : {maskWidth, maskHeight}) {
    for (int shift = 24; shift >= 0; shift -= 8) {
      png.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  SetTemplatePicture(designer::Template::kMask, png);
  const int maskId = CreateObject(designer::Template::kMask, 0, 0);
  // Raising the mask to layer 1 keeps objects on lower layers beneath it in the stack.
  SetLayer(maskId, 1);
  return maskId;
}

}  // namespace nerav::test
