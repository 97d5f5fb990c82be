// Files by name or in memory: open in three modes, seek, read, write; whole-file helpers and
// writing a file so that it is replaced only when complete.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/memory.h"
#include "platform/staging.h"

namespace platform {

enum class OpenMode {
  kRead,         // the file must exist
  kReadWrite,    // the file must exist
  kWriteCreate,  // created when missing, truncated when present
};

// An open file on disk or in memory. Reads past the end come back short; nothing throws.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // A closed File (IsOpen() false) when the file cannot be opened.
  static File Open(const std::string& path, OpenMode mode);
  static File InMemory(Bytes contents = {});
  // A read-only file over bytes that the caller keeps alive while it is used (no copy is made;
  // a write turns it into an InMemory file holding a copy).
  static File View(std::span<const std::uint8_t> contents);

  bool IsOpen() const { return fd_ >= 0 || inMemory_; }
  std::int64_t Size() const;
  std::int64_t Position() const { return position_; }
  void Seek(std::int64_t position) { position_ = position < 0 ? 0 : position; }
  // Reads up to out.size() bytes at the position and moves past them; returns how many came.
  std::size_t Read(std::span<std::uint8_t> out);
  // Writes at the position; false when not every byte was written.
  bool Write(std::span<const std::uint8_t> data);
  // Closes the file; false when a pending write failed.
  bool Close();

 private:
  int fd_ = -1;
  bool inMemory_ = false;
  bool failed_ = false;
  std::int64_t position_ = 0;
  Bytes memory_;
  std::span<const std::uint8_t> view_;  // the contents of a View; memory_ is then empty
};

// Writes all of `data` at the descriptor's position, in slices, giving up at an interruption
// request; false with errno set (EINTR when interrupted, ENOSPC for a write that made no
// progress) when not every byte was written.
bool WriteAll(int fd, std::span<const std::uint8_t> data);

// Reads the whole file; nullopt when it cannot be opened or read.
std::optional<Bytes> ReadWholeFile(const std::string& path);

// Writes a file in a private folder beside its destination (see Staging) and renames it into
// place only when complete, so a failure leaves any earlier file at that path untouched and no
// half-written file is seen. A new file gets 0666 less the umask; a replaced one keeps its
// mode. An interruption request (platform/interrupt.h) fails the next write and the commit.
class ReplacingWriter {
 public:
  explicit ReplacingWriter(std::string destination);
  ReplacingWriter(const ReplacingWriter&) = delete;
  ReplacingWriter& operator=(const ReplacingWriter&) = delete;
  ~ReplacingWriter();  // removes the temporary file and its folder unless Commit succeeded

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& TemporaryPath() const { return temporary_; }
  // The temporary file, open for writing until Close or Commit (-1 when it could not be made).
  int Descriptor() const { return fd_; }
  bool Write(std::span<const std::uint8_t> data);
  // Closes the temporary file, which stays in its folder until Commit or the end.
  bool Close();
  // Closes the temporary file and renames it over the destination.
  bool Commit();
  // The errno of the step that failed (creating, writing, closing or renaming; EINTR when
  // interrupted), else 0.
  int Error() const { return error_; }

 private:
  bool Failed(int error);

  std::string destination_;
  std::string name_;  // the destination's file name
  Staging staging_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
  bool committed_ = false;
  int error_ = 0;
};

// Replaces the file at path with data, completely or not at all; on failure `error` (when
// given) receives the errno of the step that failed.
bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data,
                    int* error = nullptr);
// The system's words for an errno, starting in lower case ("no space left on device").
std::string ErrorText(int error);
bool DeleteFile(const std::string& path);
// Which file a path names (its device and inode), to tell whether two paths or two moments name
// the same file; nullopt when nothing is there.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentifyFile(const std::string& path);
bool FileExists(const std::string& path);  // a regular file (or a link to one)
bool PathExists(const std::string& path);  // anything: a file, folder, FIFO, device …
// Creates the folder and its parents when missing; false with `error` (when given) set to the
// errno of the step that failed.
bool MakeFolders(const std::string& path, int* error = nullptr);

}  // namespace platform
