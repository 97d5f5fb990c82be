// The three conversions: read the source, decode by content, encode, replace the destination.
#include "platform/convert.h"

#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"
#include "platform/convert/row_writer.h"
#include "platform/file.h"

namespace platform {
namespace {

using convert::Canvas;

std::optional<Canvas> ReadPicture(const std::string& source) {
  const std::optional<Bytes> data = ReadWholeFile(source);
  if (!data) return std::nullopt;
  return convert::DecodePicture(*data);
}

int Replace(const std::string& destination, std::span<const std::uint8_t> contents) {
  ReplacingWriter writer(destination);
  return writer.Write(contents) && writer.Commit() ? kConvertOk : kConvertCannotWrite;
}

int WritePng(const std::optional<Canvas>& picture, const std::string& destination) {
  if (!picture) return kConvertCannotRead;
  const std::optional<Bytes> png = convert::EncodePng(*picture);
  return png ? Replace(destination, *png) : kConvertCannotWrite;
}

bool JpegArgumentsAllowed(int quality, int smoothing) {
  return quality >= 1 && quality <= 100 && smoothing >= 0 && smoothing <= 100;
}

int WriteJpeg(const std::optional<Canvas>& picture, const std::string& destination,
              const convert::JpegSettings& settings) {
  if (!picture) return kConvertCannotRead;
  const std::optional<Bytes> jpeg = convert::EncodeJpeg(*picture, settings);
  return jpeg ? Replace(destination, *jpeg) : kConvertCannotWrite;
}

}  // namespace

// The BMP is written while the picture is decoded, into the file that replaces the destination
// when complete.
int ConvertToBmp(const std::string& source, const std::string& destination) {
  const std::optional<Bytes> data = ReadWholeFile(source);
  if (!data) return kConvertCannotRead;
  ReplacingWriter writer(destination);
  convert::RowWriter rows(writer.TemporaryPath());
  const std::optional<Canvas> picture = convert::DecodePicture(*data, rows.Callback());
  if (!picture) return kConvertCannotRead;
  return writer.IsOpen() && rows.Finish(*picture) && writer.Commit() ? kConvertOk
                                                                     : kConvertCannotWrite;
}

int ConvertToPng(const std::string& source, const std::string& destination, int bitDepth) {
  if (bitDepth != 24) return kConvertBadArgument;
  return WritePng(ReadPicture(source), destination);
}

int ConvertMemoryToPng(std::span<const std::uint8_t> source, const std::string& destination,
                       int bitDepth) {
  if (bitDepth != 24) return kConvertBadArgument;
  return WritePng(convert::DecodePicture(source), destination);
}

int ConvertToJpeg(const std::string& source, const std::string& destination, bool grey, int quality,
                  bool optimise, int smoothing) {
  if (!JpegArgumentsAllowed(quality, smoothing)) return kConvertBadArgument;
  return WriteJpeg(ReadPicture(source), destination, {grey, quality, optimise, smoothing});
}

int ConvertMemoryToJpeg(std::span<const std::uint8_t> source, const std::string& destination,
                        bool grey, int quality, bool optimise, int smoothing) {
  if (!JpegArgumentsAllowed(quality, smoothing)) return kConvertBadArgument;
  return WriteJpeg(convert::DecodePicture(source), destination,
                   {grey, quality, optimise, smoothing});
}

}  // namespace platform
