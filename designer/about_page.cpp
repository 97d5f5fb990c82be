// Filling in and writing out the About page.
#include "designer/about_page.h"

#include "designer/assets.h"
#include "platform/file.h"

namespace nerav::designer {
namespace {

constexpr std::string_view kVersionMark = "{{version}}";

}  // namespace

std::string AboutPageHtml(std::string_view version, Language language) {
  const auto bytes =
      language == Language::kEnglish ? assets::EnglishAboutPageHtml() : assets::AboutPageHtml();
  std::string page(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (auto at = page.find(kVersionMark); at != std::string::npos;
       at = page.find(kVersionMark, at + version.size())) {
    page.replace(at, kVersionMark.size(), version);
  }
  return page;
}

std::string WriteAboutPage(const std::string& folder, std::string_view version, Language language) {
  if (!platform::MakeFolders(folder)) return {};
  const std::string path = folder + "/about.html";
  const std::string page = AboutPageHtml(version, language);
  const auto* data = reinterpret_cast<const std::uint8_t*>(page.data());
  if (!platform::WriteWholeFile(path, {data, page.size()})) return {};
  return path;
}

}  // namespace nerav::designer
