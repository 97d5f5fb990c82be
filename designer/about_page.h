// The About page that ships with the program, written out so that a browser can show it.
#pragma once

#include <string>
#include <string_view>

namespace nerav::designer {

// The built-in page with the program's version filled in (UTF-8 HTML).
std::string AboutPageHtml(std::string_view version);

// Writes the page as `folder`/about.html, creating the folder when missing; the file's path,
// or empty when it could not be written.
std::string WriteAboutPage(const std::string& folder, std::string_view version);

}  // namespace nerav::designer
