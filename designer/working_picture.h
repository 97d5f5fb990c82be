// The working BMP: any picture file converted to temp/temp.bmp, as a drop or `nerav make` does.
#pragma once

#include <optional>
#include <string>

#include "designer/options.h"

namespace nerav::designer {

// Converts the picture file to the working BMP, creating temp/ when missing; nullopt on
// success, else what failed. A failed conversion leaves an earlier working BMP as it was.
std::optional<std::string> MakeWorkingBmp(const std::string& picture, const WorkPaths& paths);

}  // namespace nerav::designer
