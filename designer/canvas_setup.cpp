// Setting up and resetting the mask on the canvas.
#include "designer/canvas_setup.h"

#include "designer/assets.h"

namespace nerav::designer {

int SetUpCanvas(Canvas& canvas) {
  canvas.SetTemplatePicture(Template::kMask, assets::LightMaskPng());
  const int maskHeight = canvas.TemplateHeight(Template::kMask);
  const int backgroundHeight = canvas.TemplateHeight(Template::kBackground);
  canvas.CreateObject(Template::kBackground, 0, 0);
  canvas.CreateObject(Template::kBackground, 0, maskHeight - backgroundHeight);
  return canvas.CreateObject(Template::kMask, 0, 0);
}

int ResetCanvas(Canvas& canvas, bool dark) {
  canvas.DestroyAllObjects();
  canvas.SetTemplatePicture(Template::kMask, assets::LightMaskPng());
  if (dark) canvas.SetTemplatePicture(Template::kMask, assets::DarkMaskPng());
  const int maskObjectId = canvas.CreateObject(Template::kMask, 0, 0);
  canvas.SetLayer(maskObjectId, kMaskLayer);
  return maskObjectId;
}

}  // namespace nerav::designer
