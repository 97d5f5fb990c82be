// Building a damaged AVIF grid from the boxes of a plain one.
#include "tests/platform/damaged_heif.h"

#include <cstring>
#include <string_view>

namespace nerav::test {
namespace {

using Bytes = FileBytes;

// Reads `bytes` bytes big-endian, so {0x01, 0x02} at `at` with 2 gives 258. at() throws
// std::out_of_range past the end.
std::uint32_t Get(const Bytes& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | b.at(at + static_cast<std::size_t>(i));
  return value;
}

// Appends the low `bytes` bytes of value, most significant first: Put(b, 258, 2) appends 0x01,
// 0x02.
void Put(Bytes& b, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An ISO BMFF box is a 4-byte size that counts its own 8-byte header, then the four-character
// type, then the payload.
Bytes Box(std::string_view type, const Bytes& payload) {
  Bytes box;
  Put(box, static_cast<std::uint32_t>(8 + payload.size()), 4);
  box.insert(box.end(), type.begin(), type.end());
  box.insert(box.end(), payload.begin(), payload.end());
  return box;
}

// A full box starts its body with the version in the top byte and 24 bits of flags.
Bytes FullBox(std::string_view type, int version, std::uint32_t flags, const Bytes& payload) {
  Bytes body;
  Put(body, static_cast<std::uint32_t>(version) << 24 | flags, 4);
  body.insert(body.end(), payload.begin(), payload.end());
  return Box(type, body);
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The whole box of the given type (its first occurrence), or empty.
Bytes FindBox(const Bytes& file, std::string_view type) {
  for (std::size_t at = 4; at + 4 <= file.size(); ++at) {
    if (std::memcmp(file.data() + at, type.data(), 4) != 0) continue;
    const std::size_t size = Get(file, at - 4, 4);
    if (size >= 8 && at - 4 + size <= file.size()) {
      return {file.begin() + static_cast<long>(at - 4),
              file.begin() + static_cast<long>(at - 4 + size)};
    }
  }
  return {};
}

}  // namespace

std::optional<FileBytes> GridAvif(std::uint32_t outputWidth, std::uint32_t outputHeight) {
  const Bytes plain = HeifFile(MakeSample(48, 32), {.avif = true});
  const Bytes ftyp = FindBox(plain, "ftyp");
  const Bytes hdlr = FindBox(plain, "hdlr");
  const Bytes av1C = FindBox(plain, "av1C");
  const Bytes ispe = FindBox(plain, "ispe");
  const Bytes iloc = FindBox(plain, "iloc");
  // In the iloc box, byte 8 is the version after the 8-byte header. Byte 12 holds the offset and
  // length sizes, byte 13 the base-offset size, and bytes 14 to 15 the item count.
  if (ftyp.empty() || hdlr.empty() || av1C.empty() || ispe.empty() || iloc.size() < 16 ||
      iloc[8] != 0 || Get(iloc, 14, 2) != 1) {
    return std::nullopt;  // one item, iloc version 0, expected
  }
  // The coded tile: the one extent of the one item, at its base offset plus its offset.
  const int offsetSize = iloc[12] >> 4;
  const int lengthSize = iloc[12] & 15;
  const int baseSize = iloc[13] >> 4;
  const std::size_t base = baseSize == 0 ? 0 : Get(iloc, 20, baseSize);
  // Item fields start at 20: a 2-byte ID at 16 and a 2-byte reference index at 18. After the base
  // offset comes a 2-byte extent count, so the extent's offset starts at 20 + baseSize + 2.
  const std::size_t extent = 20 + static_cast<std::size_t>(baseSize) + 2;
  const std::size_t tileAt = base + Get(iloc, extent, offsetSize);
  const std::size_t tileBytes =
      Get(iloc, extent + static_cast<std::size_t>(offsetSize), lengthSize);
  // The tile must lie wholly inside the plain file before it is copied.
  if (tileAt + tileBytes > plain.size()) return std::nullopt;
  const Bytes tile(plain.begin() + static_cast<long>(tileAt),
                   plain.begin() + static_cast<long>(tileAt + tileBytes));

  Bytes grid = {0, 1, 0, 0};  // version 0, 32-bit output sizes, 1 row, 1 column
  Put(grid, outputWidth, 4);
  Put(grid, outputHeight, 4);
  // Item 1 is the hidden tile (av1C, ispe 48 x 32), item 2 the primary grid (ispe 48 x 32).
  const Bytes ipco = Box("ipco", Cat({av1C, ispe}));
  const Bytes ipma = FullBox("ipma", 0, 0, {0, 0, 0, 2, 0, 1, 2, 0x81, 0x02, 0, 2, 1, 0x02});
  const Bytes iprp = Box("iprp", Cat({ipco, ipma}));
  const Bytes iinf = FullBox("iinf", 0, 0,
                             Cat({{0, 2},
                                  FullBox("infe", 2, 1, {0, 1, 0, 0, 'a', 'v', '0', '1', 0}),
                                  FullBox("infe", 2, 0, {0, 2, 0, 0, 'g', 'r', 'i', 'd', 0})}));
  const Bytes iref = FullBox("iref", 0, 0, Box("dimg", {0, 2, 0, 1, 0, 1}));
  const Bytes pitm = FullBox("pitm", 0, 0, {0, 2});
  // Builds ftyp and meta with an iloc whose two items point into the mdat payload. The tile is at
  // dataAt, and the grid payload follows it.
  auto head = [&](std::uint32_t dataAt) {
    Bytes items = {0x44, 0x00, 0, 2};  // 4-byte offsets and lengths, no base, 2 items
    auto item = [&](std::uint32_t id, std::uint32_t at, std::size_t bytes) {
      Put(items, id, 2);
      Put(items, 0, 2);  // this file
      Put(items, 1, 2);  // one extent
      Put(items, at, 4);
      Put(items, static_cast<std::uint32_t>(bytes), 4);
    };
    item(1, dataAt, tile.size());
    item(2, dataAt + static_cast<std::uint32_t>(tile.size()), grid.size());
    const Bytes meta =
        FullBox("meta", 0, 0, Cat({hdlr, pitm, FullBox("iloc", 0, 0, items), iinf, iprp, iref}));
    return Cat({ftyp, meta});
  };
  // Every iloc field has a fixed width, so head's size does not depend on dataAt, and head(0)
  // measures it. Adding the 8-byte mdat header puts dataAt at the payload's start: a 400-byte head
  // gives 408.
  const auto dataAt = static_cast<std::uint32_t>(head(0).size() + 8);
  return Cat({head(dataAt), Box("mdat", Cat({tile, grid}))});
}

}  // namespace nerav::test
