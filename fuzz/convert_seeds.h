// Seed files for the converter's fuzz targets.
#pragma once

#include <filesystem>

// Writes small pictures of each source format into ROOT/decode_<format>/.
void WriteConverterSeeds(const std::filesystem::path& root);
