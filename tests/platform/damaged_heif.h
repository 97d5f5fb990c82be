// A damaged AVIF of the kind that made HEIF decoding unsafe in process: a grid of one small
// tile whose declared size is small but whose grid asks for a huge output, so that libheif
// allocates gigabytes before it fails.
#pragma once

#include "tests/platform/sample_files.h"

namespace nerav::test {

// The AVIF of a 48 x 32 picture as a 1 x 1 grid of outputWidth x outputHeight; nullopt when
// the encoder's file is not laid out as expected.
std::optional<FileBytes> GridAvif(std::uint32_t outputWidth, std::uint32_t outputHeight);

}  // namespace nerav::test
