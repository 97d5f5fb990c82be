// The About page that ships with the program, written out so that a browser can show it.
#pragma once

#include <string>
#include <string_view>

#include "designer/canvas_setup.h"

namespace nerav::designer {

// The built-in page of the language with the program's version filled in (UTF-8 HTML).
std::string AboutPageHtml(std::string_view version, Language language = Language::kChinese);

// Writes the page as `folder`/about.html, creating the folder when missing; the file's path,
// or empty when it could not be written.
std::string WriteAboutPage(const std::string& folder, std::string_view version,
                           Language language = Language::kChinese);

}  // namespace nerav::designer
