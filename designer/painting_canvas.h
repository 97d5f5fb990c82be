// A canvas that paints instead of showing: the objects under the mask composed into one
// picture of the mask's size, so that what shows through the frame bands can be measured
// without a window.
#pragma once

#include <map>
#include <vector>

#include "bitmap/bitmap.h"
#include "designer/canvas.h"
#include "designer/object_stack.h"

namespace nerav::designer {

class PaintingCanvas : public Canvas {
 public:
  // Marks the pixels of Paint's result that no object covers (bits 24-31 carry no colour).
  static constexpr Pixel kUncovered = 0xFF000000U;

  // The mask template takes only its size from a PNG or BMP header; the others hold the
  // pictures of 24-bit BMP bytes (anything else leaves them without a picture).
  void SetTemplatePicture(Template which, std::span<const std::uint8_t> bytes) override;
  // Of a 24-bit uncompressed BMP only the pixels that objects at `places` can show under the
  // mask are kept.
  void SetShownTemplatePicture(Template which, std::span<const std::uint8_t> bytes,
                               const PlacesFn& places) override;
  void SetShownTemplateStrip(Template which, std::span<const std::uint8_t> picture,
                             std::int32_t left, std::int32_t right,
                             const PlacesFn& places) override;
  int TemplateWidth(Template which) const override;
  int TemplateHeight(Template which) const override;
  int CreateObject(Template which, int left, int top) override;
  void DestroyAllObjects() override { objects_.DestroyAll(); }
  void DestroyObject(int id) override;
  void SetLayer(int id, int layer) override;

  // What ResetCanvas does, for a mask of the given size, without its picture: returns the mask
  // object's id.
  int Reset(int maskWidth, int maskHeight);

  // The objects other than the mask's, from the lowest up, at the mask's size; kUncovered where
  // none lies.
  Bitmap Paint() const;

 private:
  // Part of a template's picture, with its top-left corner in the picture.
  struct Piece {
    int left = 0, top = 0;
    Bitmap pixels;
  };
  struct Picture {
    int width = 0, height = 0;
    std::vector<Piece> pieces;
  };

  // Keeps of the strip `columns` of a 24-bit BMP the parts objects at `places` show on the mask.
  void KeepShown(Template which, std::span<const std::uint8_t> bytes, const ColumnWindow& columns,
                 const PlacesFn& places);

  std::map<Template, Picture> pictures_;
  int maskWidth_ = 0, maskHeight_ = 0;
  ObjectStack objects_;
};

}  // namespace nerav::designer
