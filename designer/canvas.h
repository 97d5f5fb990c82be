// The sprite canvas as the designer sees it: templates holding pictures, and objects made
// from them at positions and layers. The Qt widget implements it; tests use a recording fake.
#pragma once

#include <cstdint>
#include <span>

namespace nerav::designer {

// The window's three picture templates.
enum class Template {
  kMask,        // 皮肤蒙版: the browser mock-up (light or dark)
  kBackground,  // 背景原始文件: the working picture's BMP bytes
  kStrip,       // 裁切临时文件: the middle strip the preview builds
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Sets a template's picture from the bytes of a PNG or BMP file; empty or unreadable bytes
  // leave the template without a picture.
  virtual void SetTemplatePicture(Template which, std::span<const std::uint8_t> bytes) = 0;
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
