// TIFF sample files, written by libtiff through a temporary file.
#include <tiffio.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/platform/sample_files.h"

namespace nerav::test {

namespace {

// Writes to a fresh temporary file through `write`, then returns the file's bytes.
template <class WriteFunction>
FileBytes ThroughTemporaryFile(WriteFunction write) {
  // mkstemp replaces the trailing X's with a unique name and creates the file, so each call gets
  // its own path.
  char path[] = "/tmp/nerav-sample-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  // The descriptor is closed at once, because the writer reopens the file by its path.
  close(fd);
  write(std::string(path));
  // The bytes are read back before the file is unlinked; a writer that gave up leaves the file
  // empty, which gives empty bytes.
  FileBytes bytes = ReadFileBytes(path);
  unlink(path);
  return bytes;
}

}  // namespace

FileBytes TiffFile(const Rgba& picture, bool alpha) {
  return ThroughTemporaryFile([&](const std::string& path) {
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    // If libtiff cannot open the file, nothing is written and the result is empty.
    if (tiff == nullptr) return;
    const std::uint16_t channels = alpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(picture.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(picture.height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // With four rows per strip and LZW, a picture taller than four rows is stored as several
    // compressed strips.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 4);
    if (alpha) {
      const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
      // Declares the fourth sample as unassociated alpha, meaning the colour is not premultiplied.
      TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(channels) * picture.width);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Copies the first `channels` bytes of each RGBA pixel, so a three-channel file drops
        // alpha.
        std::memcpy(row.data() + static_cast<std::size_t>(channels) * x, picture.At(x, y),
                    channels);
      }
      // Scanlines are written from top to bottom, the sequential order libtiff needs for
      // compressed images.
      TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0);
    }
    TIFFClose(tiff);
  });
}

}  // namespace nerav::test
