// The two overlay.ini templates (GBK, CR LF, no line end after the last line), built into the
// program from designer/assets/overlay_light.ini and overlay_dark.ini.
#pragma once

#include <cstdint>
#include <span>

namespace nerav::designer {

namespace assets {
std::span<const std::uint8_t> LightIniTemplate();
std::span<const std::uint8_t> DarkIniTemplate();
}  // namespace assets

// The dark template gives white frame texts for a dark picture, the light one black texts.
inline std::span<const std::uint8_t> IniTemplate(bool dark) {
  return dark ? assets::DarkIniTemplate() : assets::LightIniTemplate();
}

}  // namespace nerav::designer
