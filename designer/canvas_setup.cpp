// Setting up and resetting the mask on the canvas.
#include "designer/canvas_setup.h"

#include "designer/assets.h"

namespace nerav::designer {
namespace {

std::span<const std::uint8_t> LightMask(Language language) {
  return language == Language::kEnglish ? assets::EnglishLightMaskPng() : assets::LightMaskPng();
}

std::span<const std::uint8_t> DarkMask(Language language) {
  return language == Language::kEnglish ? assets::EnglishDarkMaskPng() : assets::DarkMaskPng();
}

}  // namespace

int SetUpCanvas(Canvas& canvas, Language language) {
  canvas.SetTemplatePicture(Template::kMask, LightMask(language));
  const int maskHeight = canvas.TemplateHeight(Template::kMask);
  const int backgroundHeight = canvas.TemplateHeight(Template::kBackground);
  canvas.CreateObject(Template::kBackground, 0, 0);
  canvas.CreateObject(Template::kBackground, 0, maskHeight - backgroundHeight);
  return canvas.CreateObject(Template::kMask, 0, 0);
}

int ResetCanvas(Canvas& canvas, bool dark, Language language) {
  canvas.DestroyAllObjects();
  canvas.SetTemplatePicture(Template::kMask, LightMask(language));
  if (dark) canvas.SetTemplatePicture(Template::kMask, DarkMask(language));
  const int maskObjectId = canvas.CreateObject(Template::kMask, 0, 0);
  canvas.SetLayer(maskObjectId, kMaskLayer);
  return maskObjectId;
}

}  // namespace nerav::designer
