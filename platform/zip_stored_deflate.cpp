// A libzip source that hands over a precomputed Deflate stream of stored blocks.
#include "platform/zip_stored_deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

#include "platform/memory.h"

namespace platform {
namespace {

constexpr std::size_t kMaxStoredBlock = 65535;
constexpr std::size_t kStoredHeaderBytes = 5;  // final bit and type 00 in one byte, LEN, NLEN

struct StoredEntry {
  Bytes stream;
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  time_t modified = 0;
  std::size_t position = 0;
  zip_error_t error{};
};

Bytes StoredBlocks(std::span<const std::uint8_t> data) {
  const std::size_t blocks =
      std::max<std::size_t>(1, (data.size() + kMaxStoredBlock - 1) / kMaxStoredBlock);
  Bytes stream(data.size() + blocks * kStoredHeaderBytes);
  std::uint8_t* out = stream.data();
  for (std::size_t block = 0, at = 0; block < blocks; ++block) {
    const std::size_t length = std::min(kMaxStoredBlock, data.size() - at);
    const auto len = static_cast<std::uint16_t>(length);
    const auto nlen = static_cast<std::uint16_t>(~len);
    *out++ = block + 1 == blocks ? 1 : 0;
    *out++ = static_cast<std::uint8_t>(len);
    *out++ = static_cast<std::uint8_t>(len >> 8);
    *out++ = static_cast<std::uint8_t>(nlen);
    *out++ = static_cast<std::uint8_t>(nlen >> 8);
    out = std::copy_n(data.data() + at, length, out);
    at += length;
  }
  return stream;
}

zip_int64_t Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* entry = static_cast<StoredEntry*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      entry->position = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const std::size_t n = std::min<std::size_t>(length, entry->stream.size() - entry->position);
      std::memcpy(data, entry->stream.data() + entry->position, n);
      entry->position += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid =
          ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
      st->size = entry->size;
      st->comp_size = entry->stream.size();
      st->comp_method = ZIP_CM_DEFLATE;
      st->crc = entry->crc;
      st->mtime = entry->modified;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&entry->error, data, length);
    case ZIP_SOURCE_FREE:
      delete entry;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&entry->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

}  // namespace

zip_source_t* StoredDeflateSource(zip_t* archive, std::span<const std::uint8_t> data,
                                  time_t modified) {
  auto* entry = new StoredEntry;
  entry->stream = StoredBlocks(data);
  entry->size = data.size();
  entry->crc = libdeflate_crc32(0, data.data(), data.size());
  entry->modified = modified;
  zip_error_init(&entry->error);
  zip_source_t* source = zip_source_function(archive, Serve, entry);
  if (source == nullptr) delete entry;
  return source;
}

}  // namespace platform
