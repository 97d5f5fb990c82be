// Writing a libzip archive into an open file descriptor, with write-back started as it grows.
#include "platform/zip_file_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// Write-back is started each time this much more of the file has been written.
constexpr zip_uint64_t kWriteBackStep = zip_uint64_t{8} << 20;

struct Target {
  int fd = -1;
  zip_uint64_t offset = 0;       // where the next write goes
  zip_uint64_t end = 0;          // the file's size
  zip_uint64_t writtenBack = 0;  // write-back has been started for the bytes before this
  zip_error_t error{};

  // Starts write-back of the bytes from writtenBack to the end; a failure only means the
  // bytes go to disk later.
  void StartWriteBack() {
    if (end > writtenBack) {
      sync_file_range(fd, static_cast<off_t>(writtenBack), static_cast<off_t>(end - writtenBack),
                      SYNC_FILE_RANGE_WRITE);
      writtenBack = end;
    }
  }

  zip_int64_t Fail(int zipError, int systemError) {
    zip_error_set(&error, zipError, systemError);
    return -1;
  }

  zip_int64_t Write(const std::uint8_t* data, zip_uint64_t length) {
    for (zip_uint64_t done = 0; done < length;) {
      const ssize_t n = pwrite(fd, data + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Fail(ZIP_ER_WRITE, n < 0 ? errno : ENOSPC);
      done += static_cast<zip_uint64_t>(n);
    }
    offset += length;
    end = std::max(end, offset);
    if (end - writtenBack >= kWriteBackStep) StartWriteBack();
    return static_cast<zip_int64_t>(length);
  }

  zip_int64_t Truncate() {
    if (ftruncate(fd, 0) != 0) return Fail(ZIP_ER_WRITE, errno);
    offset = end = writtenBack = 0;
    return 0;
  }
};

zip_int64_t Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* target = static_cast<Target*>(state);
  switch (command) {
    // Reading: the file is empty until libzip writes the archive (it is opened truncated).
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_READ:
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_TELL:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid = ZIP_STAT_SIZE;
      st->size = 0;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_BEGIN_WRITE:
      return target->Truncate();
    case ZIP_SOURCE_WRITE:
      return target->Write(static_cast<const std::uint8_t*>(data), length);
    case ZIP_SOURCE_SEEK_WRITE: {
      const zip_int64_t to =
          zip_source_seek_compute_offset(target->offset, target->end, data, length, &target->error);
      if (to < 0) return -1;
      target->offset = static_cast<zip_uint64_t>(to);
      return 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
      return static_cast<zip_int64_t>(target->offset);
    case ZIP_SOURCE_COMMIT_WRITE:
      if (ftruncate(target->fd, static_cast<off_t>(target->end)) != 0) {
        return target->Fail(ZIP_ER_WRITE, errno);
      }
      target->StartWriteBack();
      return 0;
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE:
      return target->Truncate();
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&target->error, data, length);
    case ZIP_SOURCE_FREE:
      delete target;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return ZIP_SOURCE_SUPPORTS_WRITABLE;
    default:
      return target->Fail(ZIP_ER_OPNOTSUPP, 0);
  }
}

}  // namespace

zip_source_t* FileTargetSource(int fd, zip_error_t* error) {
  auto* target = new Target{.fd = fd};
  zip_error_init(&target->error);
  zip_source_t* source = zip_source_function_create(Serve, target, error);
  if (source == nullptr) delete target;
  return source;
}

}  // namespace platform
