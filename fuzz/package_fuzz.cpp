// The theme package reader on any bytes: written to a file of this process's own, then opened as
// a package (ZIP entries, the INI's keys, overlay.png decoded in process).
#include <unistd.h>

#include <cstdint>
#include <span>
#include <string>

#include "designer/theme_package.h"
#include "platform/file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      "/tmp/nerav-package-fuzz-" + std::to_string(getpid()) + ".vxtheme";
  if (!platform::WriteWholeFile(path, std::span<const std::uint8_t>(data, size))) return 0;
  const nerav::designer::OpenedPackage opened = nerav::designer::OpenThemePackage(path);
  (void)opened;
  return 0;
}
