// Writing the result picture of `nerav bitmap` by the output name's extension.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bitmap/bitmap.h"

namespace nerav::cli {

// Writes the picture to its file; false when the file could not be written.
using OutputWriter = std::function<bool(Bitmap&, const std::string&)>;

// The writer for an output name, or nullopt when its extension is not one we write.
// "-" writes nothing.
std::optional<OutputWriter> FindOutputWriter(const std::string& name);

}  // namespace nerav::cli
