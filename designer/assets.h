// The files built into the program: the mask pictures (Chinese and English), the window icon and
// the About page (Chinese and English).
#pragma once

#include <cstdint>
#include <span>

namespace nerav::designer::assets {

std::span<const std::uint8_t> LightMaskPng();
std::span<const std::uint8_t> DarkMaskPng();
// The same masks with the browser mock-up and the form's labels in English.
std::span<const std::uint8_t> EnglishLightMaskPng();
std::span<const std::uint8_t> EnglishDarkMaskPng();
std::span<const std::uint8_t> IconPng();
// UTF-8 HTML; "{{version}}" stands where the program's version goes.
std::span<const std::uint8_t> AboutPageHtml();
std::span<const std::uint8_t> EnglishAboutPageHtml();

}  // namespace nerav::designer::assets
