// QtCanvas: each designer template is one template of the sprite canvas widget.
#include "designer/qt_canvas.h"

#include "designer/frame_texts.h"

namespace nerav::designer {

// One widget template per entry of handles_, each added on layer 0; Handle indexes this array by
// the Template's underlying value.
QtCanvas::QtCanvas(platform::SpriteCanvas& widget) : widget_(widget) {
  for (int& handle : handles_) handle = widget_.AddTemplate(0);
}

void QtCanvas::SetTemplatePicture(Template which, std::span<const std::uint8_t> bytes) {
  if (which != Template::kMask) {
    widget_.SetTemplatePicture(Handle(which), bytes);
    return;
  }
  // The mask with its texts is rebuilt only when the bytes' address, the language or the colours
  // differ from those it was last made from; the bytes are compared by address, not content.
  if (bytes.data() != maskBytes_ || language_ != maskLanguage_ || textColours_ != maskColours_) {
    QImage mask;
    mask.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    // A mask that does not load stays a null image and gets no texts.
    maskWithTexts_ = mask.isNull() ? mask : MaskWithFrameTexts(mask, textColours_, language_);
    maskBytes_ = bytes.data();
    maskLanguage_ = language_;
    maskColours_ = textColours_;
  }
  widget_.SetTemplateImage(Handle(which), maskWithTexts_);
}

// Nothing is redrawn here: the next mask set sees the changed language or colours and rebuilds the
// mask with its texts.
void QtCanvas::SetFrameTexts(Language language, const ColourSet& colours) {
  language_ = language;
  textColours_ = colours;
}

namespace {

// The designer's places as the widget's.
platform::SpriteCanvas::Places WidgetPlaces(const Canvas::PlacesFn& places) {
  // Holds `places` by reference, so the returned function is valid only while the caller's
  // PlacesFn lives.
  return [&places](QSize size) {
    std::vector<QPoint> points;
    for (const Place& place : places(size.width(), size.height())) {
      points.emplace_back(place.left, place.top);
    }
    return points;
  };
}

}  // namespace

void QtCanvas::SetShownTemplatePicture(Template which, std::span<const std::uint8_t> bytes,
                                       const PlacesFn& places) {
  widget_.SetTemplatePicture(Handle(which), bytes, WidgetPlaces(places));
}

void QtCanvas::SetShownTemplateStrip(Template which, std::span<const std::uint8_t> picture,
                                     std::int32_t left, std::int32_t right,
                                     const PlacesFn& places) {
  const std::optional<ColumnWindow> columns = StripColumns(picture, left, right);
  // Where StripColumns finds no column window, the template is emptied and given no places.
  if (!columns) {
    widget_.SetTemplatePicture(Handle(which), {});
    return;
  }
  widget_.SetTemplatePictureColumns(Handle(which), picture, columns->firstColumn,
                                    static_cast<int>(columns->width), WidgetPlaces(places));
}

int QtCanvas::TemplateWidth(Template which) const {
  return widget_.TemplateWidth(Handle(which));
}

int QtCanvas::TemplateHeight(Template which) const {
  return widget_.TemplateHeight(Handle(which));
}

int QtCanvas::CreateObject(Template which, int left, int top) {
  return widget_.CreateObject(Handle(which), left, top);
}

void QtCanvas::DestroyAllObjects() {
  widget_.DestroyAllObjects();
}

void QtCanvas::DestroyObject(int id) {
  widget_.DestroyObject(id);
}

void QtCanvas::SetLayer(int id, int layer) {
  widget_.SetLayer(id, layer);
}

}  // namespace nerav::designer
