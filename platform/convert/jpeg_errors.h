// Error handling for libjpeg that returns to the caller instead of ending the process.
#pragma once

#include <csetjmp>
#include <cstdio>

// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

namespace platform::convert {

// An error manager whose errors jump back to `jump` (set with setjmp by the caller) and whose
// messages are never printed. A source that ends early is an error too, rather than a picture
// whose missing part the library paints grey.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Installs the manager into a compress or decompress object before it is created.
jpeg_error_mgr* UseJpegErrors(JpegErrors& errors);

}  // namespace platform::convert
