// The frame texts' colours, from the tone's overlay.ini template.
#include "designer/frame_text_colour.h"

#include "designer/contrast.h"
#include "designer/ini_templates.h"

namespace nerav::designer {

// Each text is mapped to its overlay.ini key and read from the tone's template, not from a draft's
// own colours; a key the template lacks gives white for dark, black for light.
Pixel FrameTextColour(const FrameTextColours& colours, FrameText text) {
  const char* key = text == FrameText::kTitle     ? "frame_border_title_activate_color"
                    : text == FrameText::kToolbar ? "toolbar_text_color"
                                                  : "statusbar_text_color";
  return IniColour(IniTemplate(colours.Dark()), key).value_or(colours.Dark() ? 0xFFFFFF : 0);
}

}  // namespace nerav::designer
