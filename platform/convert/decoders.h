// The converter's decoders: each turns the bytes of one picture format into a DecodedPicture, or
// nullopt for data it cannot read (corrupt, truncated, unsupported or too large).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/convert/decoded_picture.h"

namespace platform::convert {

using Data = std::span<const std::uint8_t>;

// Told of rows that are final while the decoding goes on: the picture being filled, the first
// row (from the top) and the number of rows. A decoder that cannot tell says nothing.
using RowsDone = std::function<void(const DecodedPicture& picture, int first, int count)>;

std::optional<DecodedPicture> DecodeBmp(Data data);
std::optional<DecodedPicture> DecodeJpeg(Data data, const RowsDone& rowsDone = {});
std::optional<DecodedPicture> DecodePng(Data data);
std::optional<DecodedPicture> DecodeTiff(Data data);
std::optional<DecodedPicture> DecodeGif(Data data);
std::optional<DecodedPicture> DecodeWebp(Data data);
std::optional<DecodedPicture> DecodeHeif(Data data);

// The name of the format the content starts like ("JPEG", "PNG", ...), or empty.
std::string_view SniffFormat(Data data);
// Recognises the format by the content and runs its decoder.
std::optional<DecodedPicture> DecodePicture(Data data, const RowsDone& rowsDone = {});

}  // namespace platform::convert
