// JPEG writing through libjpeg-turbo: baseline, quality, optimised Huffman tables, smoothing,
// colour or grey.
#include <jerror.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/convert/encoders.h"
#include "platform/convert/jpeg_errors.h"
#include "platform/interrupt.h"

namespace platform::convert {
namespace {

constexpr std::size_t kFirstBufferBytes = std::size_t{1} << 16;

// A destination in memory that this file owns from start to end: libjpeg's own memory
// destination frees its buffer when it grows it, behind the back of whoever holds the first
// pointer, so that a failure after a growth would free that buffer twice. Here a growth that
// fails leaves the buffer as it was, and EncodeJpeg frees it exactly once.
struct GrowingDestination {
  jpeg_destination_mgr manager{};
  unsigned char* data = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;
  ~GrowingDestination() { std::free(data); }
};

GrowingDestination& DestinationOf(j_compress_ptr info) {
  return *reinterpret_cast<GrowingDestination*>(info->dest);
}

void StartDestination(j_compress_ptr info) {
  GrowingDestination& destination = DestinationOf(info);
  destination.data = static_cast<unsigned char*>(std::malloc(kFirstBufferBytes));
  if (destination.data == nullptr) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  destination.capacity = kFirstBufferBytes;
  destination.manager.next_output_byte = destination.data;
  destination.manager.free_in_buffer = destination.capacity;
}

boolean GrowDestination(j_compress_ptr info) {
  GrowingDestination& destination = DestinationOf(info);
  const std::size_t used = destination.capacity;  // the whole buffer is full
  void* grown = std::realloc(destination.data, 2 * destination.capacity);
  if (grown == nullptr) ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
  destination.data = static_cast<unsigned char*>(grown);
  destination.capacity *= 2;
  destination.manager.next_output_byte = destination.data + used;
  destination.manager.free_in_buffer = destination.capacity - used;
  return TRUE;
}

void EndDestination(j_compress_ptr info) {
  GrowingDestination& destination = DestinationOf(info);
  destination.size = destination.capacity - destination.manager.free_in_buffer;
}

// The value setjmp answers when an interruption request stopped the library.
constexpr int kJumpInterrupted = 2;

// Called by the library many times in every pass, the Huffman optimisation and the coding that
// jpeg_finish_compress does included: an interruption request jumps out of it.
void WatchForInterruption(j_common_ptr info) {
  if (InterruptRequested()) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, kJumpInterrupted);
  }
}

}  // namespace

std::optional<Bytes> EncodeJpeg(const DecodedPicture& picture, const JpegSettings& settings,
                                EncodeFailure* failure) {
  const auto fail = [failure](EncodeFailure why) {
    if (failure != nullptr) *failure = why;
    return std::nullopt;
  };
  if (picture.Width() > kMaxJpegSide || picture.Height() > kMaxJpegSide) {
    return fail(EncodeFailure::kTooLarge);
  }
  jpeg_compress_struct info{};
  JpegErrors errors;
  GrowingDestination destination;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = WatchForInterruption;
  info.err = UseJpegErrors(errors);
  // setjmp answers 0 first, then where the library jumped back from.
  switch (setjmp(errors.jump)) {
    case 0:
      break;
    case kJumpInterrupted:
      jpeg_destroy_compress(&info);
      return fail(EncodeFailure::kInterrupted);
    default: {
      const bool noMemory = errors.manager.msg_code == JERR_OUT_OF_MEMORY;
      jpeg_destroy_compress(&info);
      return fail(noMemory ? EncodeFailure::kNoMemory : EncodeFailure::kLibrary);
    }
  }
  jpeg_create_compress(&info);
  info.progress = &progress;
  destination.manager.init_destination = StartDestination;
  destination.manager.empty_output_buffer = GrowDestination;
  destination.manager.term_destination = EndDestination;
  info.dest = &destination.manager;
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  if (settings.grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  jpeg_set_quality(&info, settings.quality, TRUE);  // baseline quantisation tables
  info.optimize_coding = settings.optimise ? TRUE : FALSE;
  info.smoothing_factor = settings.smoothing;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The library only reads the row.
    auto* row = const_cast<JSAMPLE*>(picture.Row(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  try {
    return CopyOf(std::span<const std::uint8_t>(destination.data, destination.size));
  } catch (const std::bad_alloc&) {
    return fail(EncodeFailure::kNoMemory);
  }
}

}  // namespace platform::convert
