// The conversions: decode the picture by its content, encode, replace the destination.
#include "platform/convert.h"

#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"
#include "platform/file.h"

namespace platform {
namespace {

using convert::DecodedPicture;

// Commit is reached only after a complete Write, and a failure of either is reported as
// kConvertCannotWrite.
int Replace(const std::string& destination, std::span<const std::uint8_t> contents) {
  ReplacingWriter writer(destination);
  return writer.Write(contents) && writer.Commit() ? kConvertOk : kConvertCannotWrite;
}

// A source that did not decode gives kConvertCannotRead and an encoder that produced nothing gives
// kConvertCannotWrite, so the caller can tell the two apart.
int WritePng(const std::optional<DecodedPicture>& picture, const std::string& destination) {
  if (!picture) return kConvertCannotRead;
  const std::optional<Bytes> png = convert::EncodePng(*picture);
  return png ? Replace(destination, *png) : kConvertCannotWrite;
}

// Both ranges are inclusive: quality 100 with smoothing 0 passes, quality 0 or smoothing 101
// fails.
bool JpegArgumentsAllowed(int quality, int smoothing) {
  return quality >= 1 && quality <= 100 && smoothing >= 0 && smoothing <= 100;
}

int WriteJpeg(const std::optional<DecodedPicture>& picture, const std::string& destination,
              const convert::JpegSettings& settings) {
  if (!picture) return kConvertCannotRead;
  const std::optional<Bytes> jpeg = convert::EncodeJpeg(*picture, settings);
  return jpeg ? Replace(destination, *jpeg) : kConvertCannotWrite;
}

}  // namespace

int ConvertMemoryToPng(std::span<const std::uint8_t> source, const std::string& destination) {
  return WritePng(convert::DecodePicture(source), destination);
}

int ConvertMemoryToJpeg(std::span<const std::uint8_t> source, const std::string& destination,
                        bool grey, int quality, bool optimise, int smoothing) {
  // Checked before decoding, so a bad argument leaves the source unread and the destination
  // untouched.
  if (!JpegArgumentsAllowed(quality, smoothing)) return kConvertBadArgument;
  // Positional, in the order grey, quality, optimise, smoothing in which JpegSettings declares its
  // fields.
  return WriteJpeg(convert::DecodePicture(source), destination,
                   {grey, quality, optimise, smoothing});
}

}  // namespace platform
