// Writing a picture's BMP file while it is still being decoded: finished rows go to the file on a
// second thread, so the write overlaps the decoding instead of following it.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/convert/decoders.h"

namespace platform::convert {

class RowWriter {
 public:
  // Writes into the existing file at `path` (a ReplacingWriter's temporary file); a writer whose
  // file cannot be opened ignores rows and fails in Finish.
  explicit RowWriter(const std::string& path);
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;
  ~RowWriter();

  // The decoders' report of finished rows, which queues them for writing.
  RowsDone Callback();
  // Writes the header and every row not yet written, then waits for the writes; false when any
  // write failed.
  bool Finish(const Canvas& picture);

 private:
  // The rows' place in the file: geometry of the picture and the memory they are copied from.
  struct Source {
    std::shared_ptr<const std::uint8_t[]> bytes;
    int height = 0;
    std::size_t rowBytes = 0;
  };

  void Queue(const Canvas& picture, int first, int count);
  void Run();
  bool WriteRows(const Source& source, int first, int count);

  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::pair<int, int>> bands_;  // first row and count, waiting to be written
  Source source_;
  int queuedRows_ = 0;  // rows from the top handed to the thread
  bool stopping_ = false;
  bool failed_ = false;
  std::thread thread_;
};

}  // namespace platform::convert
