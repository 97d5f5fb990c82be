// The designer's canvas interface over the Qt sprite canvas widget.
#pragma once

#include <QImage>
#include <array>

#include "designer/canvas.h"
#include "designer/canvas_setup.h"
#include "designer/frame_colours.h"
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

  // The frame's texts drawn over every mask picture set from now on: in the language, in the
  // colours (the light template's until this is called).
  void SetFrameTexts(Language language, const ColourSet& colours);

 private:
  int Handle(Template which) const { return handles_[static_cast<std::size_t>(which)]; }

  platform::SpriteCanvas& widget_;
  std::array<int, 3> handles_{};
  Language language_ = Language::kChinese;
  ColourSet textColours_ = TemplateColours(false);
  // The last mask picture with its texts, and what it was made from: the masks are set again
  // at every preview.
  QImage maskWithTexts_;
  const std::uint8_t* maskBytes_ = nullptr;
  Language maskLanguage_ = Language::kChinese;
  ColourSet maskColours_;
};

}  // namespace nerav::designer
