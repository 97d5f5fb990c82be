// The files built into the program: the two mask pictures, the window icon and the About page.
#pragma once

#include <cstdint>
#include <span>

namespace nerav::designer::assets {

std::span<const std::uint8_t> LightMaskPng();
std::span<const std::uint8_t> DarkMaskPng();
std::span<const std::uint8_t> IconPng();
// UTF-8 HTML; "{{version}}" stands where the program's version goes.
std::span<const std::uint8_t> AboutPageHtml();

}  // namespace nerav::designer::assets
