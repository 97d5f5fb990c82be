// The designer's canvas interface over the Qt sprite canvas widget.
#pragma once

#include <array>

#include "designer/canvas.h"
#include "platform/qt/sprite_canvas.h"

namespace nerav::designer {

class QtCanvas : public Canvas {
 public:
  // Adds the three templates, all on layer 0, to `widget`, which must outlive this object.
  explicit QtCanvas(platform::SpriteCanvas& widget);

  void SetTemplatePicture(Template which, std::span<const std::uint8_t> bytes) override;
  void SetShownTemplatePicture(Template which, std::span<const std::uint8_t> bytes,
                               const PlacesFn& places) override;
  void SetShownTemplateStrip(Template which, std::span<const std::uint8_t> picture,
                             std::int32_t left, std::int32_t right,
                             const PlacesFn& places) override;
  int TemplateWidth(Template which) const override;
  int TemplateHeight(Template which) const override;
  int CreateObject(Template which, int left, int top) override;
  void DestroyAllObjects() override;
  void DestroyObject(int id) override;
  void SetLayer(int id, int layer) override;

 private:
  int Handle(Template which) const { return handles_[static_cast<std::size_t>(which)]; }

  platform::SpriteCanvas& widget_;
  std::array<int, 3> handles_{};
};

}  // namespace nerav::designer
