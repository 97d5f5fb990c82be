// Reading a picture file from outside into memory: the one road by which dropped and named
// pictures enter the program. Nothing is written anywhere while reading.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/convert/decoded_picture.h"

namespace platform {

enum class PictureReadStatus {
  kOk,
  kMissing,         // no such file (or a folder on its path is missing)
  kNoPermission,    // the file may not be read
  kCannotOpen,      // it cannot be opened for another reason (too many links, an I/O error)
  kFolder,          // a folder: refused before reading
  kNotRegularFile,  // a FIFO, device or socket: refused before reading
  kUnreadable,      // not a format the converter reads, or corrupt or truncated
  kTooDemanding,    // the decoder ran out of its memory or time bounds, or crashed
  kNoMemory,        // this process could not get the memory for the picture
  kStopped,         // the caller asked the read to stop before the picture came
  kTooLarge,        // the picture declares more than 100,000,000 pixels
};

// A picture read from a file: its pixels as a 24-bit BMP byte image (DecodedPicture), and what it
// was.
struct PictureRead {
  PictureReadStatus status = PictureReadStatus::kUnreadable;
  std::optional<convert::DecodedPicture> picture;  // set when status is kOk
  std::string format;                              // "JPEG", "PNG", "BMP", ... when recognised
};

// Reads and decodes the file at path. Only regular files are read (symbolic links to them
// count); the format is recognised by content.
PictureRead ReadPictureFile(const std::string& path);

// Decodes a picture held in memory (a theme package's overlay.png) as ReadPictureFile decodes
// a file: behind the fence when it is on.
PictureRead ReadPictureBytes(std::span<const std::uint8_t> bytes);

// What was read, for telling the user: the format and the size, "HEIC 4032 × 3024" ("picture"
// for a format without a name); empty when nothing was read.
std::string DescribePicture(const PictureRead& read);

// A short English reason for a status that is not kOk, for messages ("permission denied", "the
// picture is damaged or too demanding"). For kTooLarge it gives the size of the last picture
// refused as too large
// ("the picture is 10000 × 10001, over the 100-megapixel limit").
std::string DescribePictureRead(PictureReadStatus status);
// Keeps the size of a picture refused as too large, for DescribePictureRead; the last one kept.
void NoteTooLarge(const convert::PictureSize& size);
convert::PictureSize LastTooLarge();

}  // namespace platform
