// Reading a generated theme package and its preview from outside, with libzip, libpng and
// libjpeg, so the tests check the files as a browser would see them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav::test {

struct ZipEntry {
  std::string name;
  bool deflated = false;
  std::vector<std::uint8_t> contents;
};
// The archive's entries in their stored order; nullopt when it cannot be read.
std::optional<std::vector<ZipEntry>> ReadZip(const std::string& path);

// An 8-bit RGB PNG without alpha as a picture; nullopt for anything else.
std::optional<Bitmap> DecodeRgbPng(const std::vector<std::uint8_t>& png);

struct JpegFacts {
  int width = 0;
  int height = 0;
  int components = 0;
  bool ycbcr = false;
  bool baseline = false;          // SOF0: sequential, Huffman, 8-bit samples
  bool quality100Tables = false;  // every quantisation value is 1
  Bitmap picture;                 // decoded to RGB
};
std::optional<JpegFacts> ReadJpeg(const std::string& path);

std::vector<std::uint8_t> ReadBytes(const std::string& path);

}  // namespace nerav::test
