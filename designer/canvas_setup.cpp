// Setting up and resetting the mask on the canvas.
#include "designer/canvas_setup.h"

#include "designer/assets.h"

namespace nerav::designer {
namespace {

std::span<const std::uint8_t> Mask(Language language) {
  return language == Language::kEnglish ? assets::EnglishMaskPng() : assets::MaskPng();
}

}  // namespace

int SetUpCanvas(Canvas& canvas, Language language) {
  canvas.SetTemplatePicture(Template::kMask, Mask(language));
  const int maskHeight = canvas.TemplateHeight(Template::kMask);
  // The background's height is read before any object is made; with no background picture it is 0,
  // and the second object then starts at the mask's bottom edge.
  const int backgroundHeight = canvas.TemplateHeight(Template::kBackground);
  canvas.CreateObject(Template::kBackground, 0, 0);
  // Aligns this background object's bottom with the mask's bottom: a 600-pixel mask over a
  // 100-pixel background puts it at top 500.
  canvas.CreateObject(Template::kBackground, 0, maskHeight - backgroundHeight);
  // Made last so that, on the same layer 0, the mask lies over both background objects.
  return canvas.CreateObject(Template::kMask, 0, 0);
}

int ResetCanvas(Canvas& canvas, Language language) {
  canvas.DestroyAllObjects();
  canvas.SetTemplatePicture(Template::kMask, Mask(language));
  const int maskObjectId = canvas.CreateObject(Template::kMask, 0, 0);
  // Lifts the mask to layer 1, so objects the preview creates later on layer 0 stay under it.
  canvas.SetLayer(maskObjectId, kMaskLayer);
  return maskObjectId;
}

}  // namespace nerav::designer
