// The fence around decoding: outside pictures decoded in a child process with bounded memory,
// processor time and wall-clock time, so that no file can take this process down with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/convert/decoders.h"

namespace platform {

// kSharedMemory: the child decodes into a memfd that this process maps, no copy; kCopy: the
// child decodes into its own memory and this process copies the picture out of it with
// process_vm_readv. kAuto (the default) takes the memfd where the kernel gives shared memory
// huge pages, else the copy: with 4 KiB shared pages, filling, mapping and freeing a 20 MP
// picture's memfd costs more than one copy into huge pages (see decode_fence_handover.h).
enum class FenceHandOver : std::uint32_t { kAuto = 0, kSharedMemory = 1, kCopy = 2 };

// Where ReadPictureFile decodes. Off (the default), in this process: what the fuzz targets and
// unit tests use. On, in a child started from `program` (empty: this program's own file,
// /proc/self/exe) with the hidden argument kDecodeChildArgument: its address space is bounded
// by the picture's declared size (at most kFenceMemoryCap), its processor time by cpuSeconds
// and the wait for it by timeoutMs. The program turns it on at start, after RunIfDecodeChild.
// With startAhead, a child is started at once and after each picture, to wait for the next one
// (the window, where pictures come one after another); without, each read starts its own.
// handOver says how the finished picture crosses to this process (see FenceHandOver). While it
// waits for the child, the read asks stopRequested (when set) every kStopPollMs: once it answers
// true, the child is ended and the read gives PictureReadStatus::kStopped.
struct DecodeFence {
  bool enabled = false;
  bool startAhead = false;
  int cpuSeconds = 20;
  int timeoutMs = 30'000;
  FenceHandOver handOver = FenceHandOver::kAuto;
  std::string program;
  bool (*stopRequested)() = nullptr;
};
inline constexpr int kStopPollMs = 20;
void SetDecodeFence(const DecodeFence& fence);
const DecodeFence& CurrentDecodeFence();

inline constexpr char kDecodeChildArgument[] = "--decode-child";
inline constexpr std::size_t kFenceMemoryCap = std::size_t{2} << 30;

// The decoding program installed beside nerav (app/decode_helper.cpp): the decoders alone, so
// that it starts in a third of the time nerav, with the window's libraries, takes.
inline constexpr char kDecodeHelperName[] = "nerav-decode";
// That program beside this program's own file, when there is one that may be run; else empty
// (this program is then its own decoding child).
std::string DecodeHelperBeside();

// The child's address space is bounded, except under AddressSanitizer, which reserves
// terabytes of it for its shadow memory.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFenceBoundsAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kFenceBoundsAddressSpace = false;
#else
inline constexpr bool kFenceBoundsAddressSpace = true;
#endif
#else
inline constexpr bool kFenceBoundsAddressSpace = true;
#endif

// A decoder run by the child in place of convert::DecodePicture (tests give their own); rows it
// reports final may be copied to the parent before it returns.
using ChildDecoder = std::optional<convert::DecodedPicture> (*)(convert::Data data,
                                                                const convert::RowsDone& rowsDone);

// Call first in main. When argv[1] is kDecodeChildArgument, this process is a decoding child:
// it waits for the one picture its parent sends, decodes it, hands it back and exits without
// returning. Otherwise it returns at once.
void RunIfDecodeChild(int argc, char** argv, ChildDecoder decode = nullptr);

}  // namespace platform
