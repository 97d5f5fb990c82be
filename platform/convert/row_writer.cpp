// Finished rows written at their place in the BMP file by a second thread.
#include "platform/convert/row_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform::convert {
namespace {

bool WriteAt(int fd, const std::uint8_t* data, std::size_t size, std::size_t offset) {
  while (size > 0) {
    const ssize_t n = pwrite(fd, data, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

RowWriter::RowWriter(const std::string& path) : fd_(open(path.c_str(), O_WRONLY | O_CLOEXEC)) {
  if (fd_ < 0) return;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread to be had: Finish writes every row.
  }
}

RowWriter::~RowWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) close(fd_);
}

RowsDone RowWriter::Callback() {
  if (fd_ < 0 || !thread_.joinable()) return {};
  return [this](const Canvas& picture, int first, int count) { Queue(picture, first, count); };
}

void RowWriter::Queue(const Canvas& picture, int first, int count) {
  {
    const std::lock_guard lock(mutex_);
    if (source_.bytes == nullptr)
      source_ = {picture.Storage(), picture.Height(), picture.RowBytes()};
    bands_.emplace_back(first, count);
    queuedRows_ = first + count;
  }
  wake_.notify_one();
}

void RowWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !bands_.empty(); });
    if (bands_.empty()) return;
    const std::vector<std::pair<int, int>> bands = std::exchange(bands_, {});
    const Source source = source_;
    lock.unlock();
    bool ok = true;
    for (const auto& [first, count] : bands) ok = ok && WriteRows(source, first, count);
    lock.lock();
    if (!ok) failed_ = true;
  }
}

// Rows are stored bottom-up, so the band [first, first + count) from the top is one stretch of
// the file ending where row `first` ends.
bool RowWriter::WriteRows(const Source& source, int first, int count) {
  const std::size_t offset =
      kBmpHeaderBytes + static_cast<std::size_t>(source.height - first - count) * source.rowBytes;
  return WriteAt(fd_, source.bytes.get() + offset,
                 static_cast<std::size_t>(count) * source.rowBytes, offset);
}

bool RowWriter::Finish(const Canvas& picture) {
  if (fd_ < 0) return false;
  int queued = 0;
  {
    const std::lock_guard lock(mutex_);
    // Rows reported for another picture's memory do not count.
    queued = source_.bytes.get() == picture.FileBytes().data() ? queuedRows_ : 0;
    stopping_ = true;
  }
  wake_.notify_one();
  const Source whole{picture.Storage(), picture.Height(), picture.RowBytes()};
  const bool rest = WriteRows(whole, queued, picture.Height() - queued) &&
                    WriteAt(fd_, picture.FileBytes().data(), kBmpHeaderBytes, 0);
  if (thread_.joinable()) thread_.join();
  return rest && !failed_;
}

}  // namespace platform::convert
