// Reading a picture file from outside into memory: the one road by which dropped and named
// pictures enter the program. Nothing is written anywhere while reading.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/convert/canvas.h"

namespace platform {

enum class PictureReadStatus {
  kOk,
  kMissing,         // no such file, or it cannot be opened
  kNotRegularFile,  // a folder, FIFO, device or socket: refused before reading
  kUnreadable,      // not a format the converter reads, or corrupt or truncated
  kTooDemanding,    // the decoder ran out of its memory or time bounds, or crashed
  kNoMemory,        // this process could not get the memory for the picture
  kStopped,         // the caller asked the read to stop before the picture came
};

// A picture read from a file: its pixels as a 24-bit BMP byte image (Canvas), and what it was.
struct PictureRead {
  PictureReadStatus status = PictureReadStatus::kUnreadable;
  std::optional<convert::Canvas> picture;  // set when status is kOk
  std::string format;                      // "JPEG", "PNG", "BMP", ... when recognised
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

// A short English reason for a status that is not kOk, for messages ("the picture is damaged
// or too demanding").
const char* DescribePictureRead(PictureReadStatus status);

}  // namespace platform
