// A canvas that records its templates and objects instead of drawing, for the preview tests.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "bitmap/bitmap.h"
#include "designer/canvas.h"
#include "designer/object_stack.h"

namespace nerav::test {

class RecordingCanvas : public designer::Canvas {
 public:
  using Object = designer::StackedObject;

  // Reads the size from a BMP or PNG header; anything else leaves the template without a picture.
  void SetTemplatePicture(designer::Template which, std::span<const std::uint8_t> bytes) override;
  int TemplateWidth(designer::Template which) const override;
  int TemplateHeight(designer::Template which) const override;
  int CreateObject(designer::Template which, int left, int top) override;
  void DestroyAllObjects() override { objects_.DestroyAll(); }
  void DestroyObject(int id) override;
  void SetLayer(int id, int layer) override;

  // What ResetCanvas does, with a mask of the given size: returns the mask object's id.
  int Reset(int maskWidth = 924, int maskHeight = 574);

  const std::vector<std::uint8_t>& TemplateBytes(designer::Template which) const {
    return templates_.at(which).bytes;
  }
  // Objects from the bottom of the stack up (lower layers first).
  const std::vector<Object>& Objects() const { return objects_.Objects(); }
  int TemplateChanges() const { return templateChanges_; }
  // The objects under the mask painted from the bottom up on a picture of the mask's size, from
  // their templates' BMP bytes; `empty` where none lies.
  Bitmap Paint(Pixel empty) const;

 private:
  struct Picture {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
  };
  std::map<designer::Template, Picture> templates_;
  designer::ObjectStack objects_;
  int templateChanges_ = 0;
};

}  // namespace nerav::test
