// The files built into the program: the mask picture (Chinese and English), the window icon and
// the About page (its texts, in both languages, in about_page.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace nerav::designer::assets {

// The mask picture without the frame's texts (designer/frame_texts draws them), and the same
// with the browser mock-up and the form's labels in English.
std::span<const std::uint8_t> MaskPng();
std::span<const std::uint8_t> EnglishMaskPng();
std::span<const std::uint8_t> IconPng();
// UTF-8 HTML; "{{version}}" stands where the program's version goes, and "{{key}}" where a
// text of the page's language goes.
std::span<const std::uint8_t> AboutPageHtml();

}  // namespace nerav::designer::assets
