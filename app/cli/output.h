// Writing the result picture of `nerav bitmap` by the output name's extension.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bitmap/bitmap.h"

namespace nerav::cli {

// How a write ended.
enum class WriteStatus { kWritten, kNoMemory, kTooLarge, kCannotWrite, kInterrupted };
struct WriteResult {
  WriteStatus status = WriteStatus::kWritten;
  int error = 0;  // the errno of kCannotWrite, when known
};

// Writes the picture to its file, replacing it only when complete.
using OutputWriter = std::function<WriteResult(Bitmap&, const std::string&)>;

// The writer for an output name, or nullopt when its extension is not one we write.
// "-" writes nothing.
std::optional<OutputWriter> FindOutputWriter(const std::string& name);

// The one-line message of a write that failed (not interrupted), naming the output.
std::string DescribeWriteFailure(const WriteResult& result, const std::string& name);

}  // namespace nerav::cli
