// POSIX and in-memory implementation of the file facility.
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/interrupt.h"

namespace platform {
namespace {

// Writes with pwrite at an explicit offset, so the descriptor's own offset never moves. EINTR is
// retried. A failed or zero-byte write returns false. A short write continues with the rest: for
// 10 bytes where 4 go through, the loop goes on with 6 bytes at offset+4.
bool WriteAllAt(int fd, std::span<const std::uint8_t> data, std::int64_t offset) {
  while (!data.empty()) {
    const ssize_t written = pwrite(fd, data.data(), data.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data = data.subspan(static_cast<std::size_t>(written));
    offset += written;
  }
  return true;
}

}  // namespace

bool WriteAll(int fd, std::span<const std::uint8_t> data) {
  // Slices of 8 MiB: an interruption is seen within a fraction of a second.
  constexpr std::size_t kSlice = std::size_t{8} << 20;
  // Starting at 0 makes the first pass check for an interruption before any byte is written. For
  // 20 MiB the checks fall at 0, 8 MiB and 16 MiB.
  std::size_t sliceEnd = 0;
  for (std::size_t done = 0; done < data.size();) {
    if (done >= sliceEnd) {
      if (InterruptRequested()) {
        errno = EINTR;
        return false;
      }
      sliceEnd = done + kSlice;
    }
    // A write never crosses the current slice end, so a partial write inside a slice finishes that
    // slice before the next interruption check.
    const ssize_t written = write(fd, data.data() + done, std::min(data.size(), sliceEnd) - done);
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes would leave errno meaningless, so ENOSPC is set for the caller to
    // report.
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// The source is left with fd -1 and inMemory_ false, so its destructor's Close touches nothing.
// failed_ and position_ are copied, not reset.
File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      inMemory_(std::exchange(other.inMemory_, false)),
      failed_(other.failed_),
      position_(other.position_),
      memory_(std::move(other.memory_)),
      view_(std::exchange(other.view_, {})) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    // Releases the descriptor this object held before taking over the other's.
    Close();
    fd_ = std::exchange(other.fd_, -1);
    inMemory_ = std::exchange(other.inMemory_, false);
    failed_ = other.failed_;
    position_ = other.position_;
    memory_ = std::move(other.memory_);
    view_ = std::exchange(other.view_, {});
  }
  return *this;
}

File::~File() {
  Close();
}

File File::Open(const std::string& path, OpenMode mode) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::kRead:
      flags |= O_RDONLY;
      break;
    case OpenMode::kReadWrite:
      flags |= O_RDWR;
      break;
    case OpenMode::kWriteCreate:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
  }
  // Files are opened without blocking, so that a FIFO waiting for a writer is refused at once
  // instead of hanging; only regular files are kept open (a folder, FIFO or device is no file
  // to read or edit).
  File file;
  // Mode 0666 matters only with O_CREAT, that is for kWriteCreate.
  file.fd_ = open(path.c_str(), flags | O_NONBLOCK, 0666);
  if (file.fd_ >= 0) {
    struct stat info {};
    // Closing here leaves fd_ at -1, so the caller sees IsOpen() false for a folder, FIFO, device
    // or failed fstat.
    if (fstat(file.fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      file.Close();
    } else {
      // Clears O_NONBLOCK again so later reads and writes on the regular file behave normally.
      fcntl(file.fd_, F_SETFL, fcntl(file.fd_, F_GETFL) & ~O_NONBLOCK);
    }
  }
  return file;
}

File File::InMemory(Bytes contents) {
  File file;
  file.inMemory_ = true;
  file.memory_ = std::move(contents);
  return file;
}

File File::View(std::span<const std::uint8_t> contents) {
  File file;
  file.inMemory_ = true;
  file.view_ = contents;
  return file;
}

std::int64_t File::Size() const {
  if (inMemory_) return static_cast<std::int64_t>(view_.empty() ? memory_.size() : view_.size());
  if (fd_ < 0) return 0;
  struct stat info {};
  // A failed fstat reports size 0.
  return fstat(fd_, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
}

std::size_t File::Read(std::span<std::uint8_t> out) {
  std::size_t got = 0;
  if (inMemory_) {
    const std::span<const std::uint8_t> contents =
        view_.empty() ? std::span<const std::uint8_t>(memory_) : view_;
    const auto size = static_cast<std::int64_t>(contents.size());
    // A position at or past the end yields 0 bytes and leaves position_ where it was.
    if (position_ < size) {
      got = std::min(out.size(), static_cast<std::size_t>(size - position_));
      std::memcpy(out.data(), contents.data() + position_, got);
    }
  } else if (fd_ >= 0) {
    // pread at position_+got leaves the descriptor offset alone, so Seek needs only to change
    // position_. The loop stops at end of file (n == 0) or on an error.
    while (got < out.size()) {
      const ssize_t n = pread(fd_, out.data() + got, out.size() - got,
                              position_ + static_cast<std::int64_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
  }
  position_ += static_cast<std::int64_t>(got);
  return got;
}

bool File::Write(std::span<const std::uint8_t> data) {
  if (inMemory_) {
    // The first write to a View copies the viewed bytes into memory_, so the caller's bytes are
    // not changed. Emptying view_ makes later reads use memory_.
    if (!view_.empty()) memory_ = CopyOf(std::exchange(view_, {}));
    const auto end = static_cast<std::size_t>(position_) + data.size();
    // Writing past the end zero-fills the gap. With size 4, position 10 and 3 bytes, memory_ grows
    // to 13 and bytes 4 to 9 are 0.
    if (memory_.size() < end) memory_.resize(end);
    std::copy(data.begin(), data.end(), memory_.begin() + position_);
    position_ = static_cast<std::int64_t>(end);
    return true;
  }
  // On failure position_ does not advance, and failed_ stays set so that Close reports false.
  if (fd_ < 0 || !WriteAllAt(fd_, data, position_)) {
    failed_ = true;
    return false;
  }
  position_ += static_cast<std::int64_t>(data.size());
  return true;
}

bool File::Close() {
  // failed_ is reset after being read, so only the first Close after a failed write returns false.
  bool ok = !failed_;
  if (fd_ >= 0 && close(fd_) != 0) ok = false;
  fd_ = -1;
  inMemory_ = false;
  view_ = {};
  failed_ = false;
  return ok;
}

std::optional<Bytes> ReadWholeFile(const std::string& path) {
  File file = File::Open(path, OpenMode::kRead);
  if (!file.IsOpen()) return std::nullopt;
  const std::int64_t size = file.Size();
  // A file that shrinks between Size and Read comes back short and gives nullopt.
  Bytes contents(static_cast<std::size_t>(size));
  if (file.Read(contents) != contents.size()) return std::nullopt;
  return contents;
}

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The slash is kept: "a/b.ini" gives "a/", and "b.ini" gives "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a/b.ini" gives "b.ini", and "a/" gives "", which the constructor rejects with EISDIR.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ReplacingWriter::ReplacingWriter(std::string destination)
    : destination_(std::move(destination)),
      name_(FileNameOf(destination_)),
      staging_(FolderOf(destination_)) {
  if (!staging_.IsReady()) {
    error_ = staging_.Error();
  } else if (name_.empty() || name_ == "." || name_ == "..") {
    error_ = EISDIR;
  } else {
    temporary_ = staging_.PathOf(name_);
    // O_EXCL makes open fail instead of reusing a file already at the temporary path. Clearing
    // temporary_ makes Close and Commit return false later.
    fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      error_ = errno;
      temporary_.clear();
    }
  }
}

ReplacingWriter::~ReplacingWriter() {
  // Closes the descriptor only if Close or Commit has not already done so.
  if (fd_ >= 0) close(fd_);
}

// Records the errno and returns false, so callers can end with `return Failed(errno)`.
bool ReplacingWriter::Failed(int error) {
  failed_ = true;
  error_ = error;
  return false;
}

bool ReplacingWriter::Write(std::span<const std::uint8_t> data) {
  if (fd_ < 0 || failed_) return false;
  // errno is read right after WriteAll fails, before any other call can change it.
  return WriteAll(fd_, data) || Failed(errno);
}

bool ReplacingWriter::Close() {
  if (failed_ || temporary_.empty()) return false;
  // Once fd_ is -1, a repeated Close returns true without closing again.
  if (fd_ >= 0 && close(std::exchange(fd_, -1)) != 0) return Failed(errno);
  return true;
}

bool ReplacingWriter::Commit() {
  // committed_ stops a second rename. The file is closed before the rename, and an interruption is
  // honoured as the last step before it.
  if (committed_ || !Close()) return false;
  if (InterruptRequested()) return Failed(EINTR);
  const std::string names[] = {name_};
  if (!staging_.Commit(names)) return Failed(staging_.Error());
  committed_ = true;
  return true;
}

bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data, int* error) {
  ReplacingWriter writer(path);
  if (writer.Write(data) && writer.Commit()) return true;
  if (error != nullptr) *error = writer.Error();
  return false;
}

std::string ErrorText(int error) {
  std::string text = std::strerror(error);
  // Only an ASCII capital is lowered, by adding 32: "No space left on device" becomes "no space
  // left on device".
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

bool DeleteFile(const std::string& path) {
  return unlink(path.c_str()) == 0;
}

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{.device = info.st_dev, .inode = info.st_ino};
}

bool FileExists(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file counts as a file.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

bool MakeFolders(const std::string& path, int* error) {
  std::error_code made;
  std::filesystem::create_directories(path, made);
  std::error_code ignored;
  // Success is judged by what stands at the path afterwards, so a folder that already existed
  // counts as made.
  if (std::filesystem::is_directory(path, ignored)) return true;
  // A file standing where a folder goes is reported by the library as EEXIST: ENOTDIR says it.
  if (error != nullptr) *error = !made || made.value() == EEXIST ? ENOTDIR : made.value();
  return false;
}

}  // namespace platform
