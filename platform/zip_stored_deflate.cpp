// A libzip source that serves data as a Deflate stream of stored blocks, made as it is read.
#include "platform/zip_stored_deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kMaxStoredBlock = 65535;
constexpr std::size_t kStoredHeaderBytes = 5;  // final bit and type 00 in one byte, LEN, NLEN

constexpr std::size_t kBlockStride = kStoredHeaderBytes + kMaxStoredBlock;

// The entry's data and where the reader is in the stream made of it: blocks of kMaxStoredBlock
// bytes (the last one shorter, or empty for empty data), each after its header. The stream is
// made as it is read, so that the data is copied once, straight into the reader's buffer.
struct StoredEntry {
  std::span<const std::uint8_t> data;
  std::size_t blocks = 0;
  std::uint32_t crc = 0;
  time_t modified = 0;
  std::size_t position = 0;
  zip_error_t error{};

  std::size_t StreamSize() const { return data.size() + blocks * kStoredHeaderBytes; }

  // Copies up to `length` bytes of the stream from the reader's position into `out`.
  std::size_t Read(std::uint8_t* out, std::size_t length) {
    std::size_t done = 0;
    while (done < length && position < StreamSize()) {
      const std::size_t block = position / kBlockStride;
      const std::size_t within = position % kBlockStride;
      const std::size_t dataAt = block * kMaxStoredBlock;
      const std::size_t blockLength = std::min(kMaxStoredBlock, data.size() - dataAt);
      std::size_t n = 0;
      if (within < kStoredHeaderBytes) {
        const auto len = static_cast<std::uint16_t>(blockLength);
        const auto nlen = static_cast<std::uint16_t>(~len);
        const std::uint8_t header[kStoredHeaderBytes] = {
            static_cast<std::uint8_t>(block + 1 == blocks ? 1 : 0), static_cast<std::uint8_t>(len),
            static_cast<std::uint8_t>(len >> 8), static_cast<std::uint8_t>(nlen),
            static_cast<std::uint8_t>(nlen >> 8)};
        n = std::min(kStoredHeaderBytes - within, length - done);
        std::memcpy(out + done, header + within, n);
      } else {
        const std::size_t offset = within - kStoredHeaderBytes;
        n = std::min(blockLength - offset, length - done);
        std::memcpy(out + done, data.data() + dataAt + offset, n);
      }
      done += n;
      position += n;
    }
    return done;
  }
};

zip_int64_t Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* entry = static_cast<StoredEntry*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      entry->position = 0;
      return 0;
    case ZIP_SOURCE_READ:
      return static_cast<zip_int64_t>(entry->Read(static_cast<std::uint8_t*>(data), length));
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid =
          ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
      st->size = entry->data.size();
      st->comp_size = entry->StreamSize();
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
  entry->data = data;
  entry->blocks = std::max<std::size_t>(1, (data.size() + kMaxStoredBlock - 1) / kMaxStoredBlock);
  entry->crc = libdeflate_crc32(0, data.data(), data.size());
  entry->modified = modified;
  zip_error_init(&entry->error);
  zip_source_t* source = zip_source_function(archive, Serve, entry);
  if (source == nullptr) delete entry;
  return source;
}

}  // namespace platform
