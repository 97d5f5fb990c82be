// The sprite canvas as the designer sees it: templates holding pictures, and objects made
// from them at positions and layers. The Qt widget implements it; tests use a recording fake.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "designer/strip_cut.h"

namespace nerav::designer {

// The window's three picture templates.
enum class Template {
  kMask,        // 皮肤蒙版: the browser mock-up (light or dark)
  kBackground,  // 背景原始文件: the working picture's BMP bytes
  kStrip,       // 裁切临时文件: the middle strip the preview builds
};

// The top-left corner of an object.
struct Place {
  int left;
  int top;
};

class Canvas {
 public:
  // The places of every object that will show a template's picture of the given size.
  using PlacesFn = std::function<std::vector<Place>(int width, int height)>;

  virtual ~Canvas() = default;

  // Sets a template's picture from the bytes of a PNG or BMP file; empty or unreadable bytes
  // leave the template without a picture.
  virtual void SetTemplatePicture(Template which, std::span<const std::uint8_t> bytes) = 0;
  // As SetTemplatePicture, for a picture that only objects at `places` will show until the
  // template changes again: a canvas may keep of it only the pixels they can show.
  virtual void SetShownTemplatePicture(Template which, std::span<const std::uint8_t> bytes,
                                       const PlacesFn& /*places*/) {
    SetTemplatePicture(which, bytes);
  }
  // As SetShownTemplatePicture with CutColumns(picture, left, right): a canvas may read the
  // shown pixels from the picture itself instead of a copy of the whole strip.
  virtual void SetShownTemplateStrip(Template which, std::span<const std::uint8_t> picture,
                                     std::int32_t left, std::int32_t right,
                                     const PlacesFn& places) {
    SetShownTemplatePicture(which, CutColumns(picture, left, right), places);
  }
  // Size of the template's picture; 0 without one.
  virtual int TemplateWidth(Template which) const = 0;
  virtual int TemplateHeight(Template which) const = 0;
  // A new visible object showing the template's picture with its top-left corner at (left, top);
  // it takes the template's layer (0) and lies over every object on the same or a lower layer.
  // Returns a positive id no other object has.
  virtual int CreateObject(Template which, int left, int top) = 0;
  virtual void DestroyAllObjects() = 0;
  // An id that no longer exists is ignored.
  virtual void DestroyObject(int id) = 0;
  // Moves the object to the layer, over the objects already on it; no change when it is there.
  virtual void SetLayer(int id, int layer) = 0;
};

}  // namespace nerav::designer
