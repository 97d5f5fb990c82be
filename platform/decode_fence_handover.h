// How a decoded picture crosses from the decoding child to its parent.
//
// The picture of a 20 MP photo is 61 MB. In a memfd it needs no copy, but where the kernel gives
// shared memory only 4 KiB pages (transparent_hugepage/shmem_enabled "never", as on the
// project's machines) every page costs a fault when the child fills it, another when the parent
// maps it and a free when it goes: about 15 000 of each, which made reading the photo 1.35 to
// 1.45 times as costly in processor time as in process. The child's own anonymous memory takes
// huge pages, like the in-process decoder's, and one copy of it into the parent's huge pages
// (process_vm_readv) costs the parent about 13 ms, fresh pages included; the rows the decoder
// reports final are copied while it goes on (1 MB at a time, 0.1 to 0.4 ms each), so that
// almost nothing is left to copy at the end. A pipe (vmsplice) would copy as much with more
// calls, and a memfd kept from one read to the next would still be mapped and unmapped 4 KiB at
// a time. So the memfd is kept where shared memory gets huge pages, and the copy is taken
// elsewhere, when the kernel lets a parent read its child's memory.
#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/convert/decoded_picture.h"
#include "platform/decode_fence.h"
#include "platform/decode_fence_messages.h"

namespace platform {

// The hand-over to use: `wanted`, or for kAuto the one suited to this kernel (decided once).
FenceHandOver ResolveHandOver(FenceHandOver wanted);

// A picture copied out of the child `pid` into this process's large-block memory, rows ahead
// as the child reports them final, the rest when it is finished.
class ChildPictureCopy {
 public:
  explicit ChildPictureCopy(pid_t pid) : pid_(pid) {}

  // Copies the rows a kRows reply reports, when they follow those copied so far (others are
  // left to the end).
  void TakeRows(const fence::Reply& rows);
  // The finished picture of a kOk reply: the rows not yet copied are copied, in bands of a few
  // megabytes with `stopRequested` (when set) asked before each; nullopt when it answered true,
  // or when the reply's size does not match the picture's or the child's memory cannot be read
  // there.
  std::optional<convert::DecodedPicture> Finish(const fence::Reply& done,
                                                bool (*stopRequested)() = nullptr);

 private:
  // Starts over on the picture the reply names, unless it is the one being copied; false when
  // the reply's size does not match its picture's.
  bool Follow(const fence::Reply& reply);
  bool CopyRows(int first, int count);

  pid_t pid_;
  std::uint64_t address_ = 0;  // of the picture in the child; 0 for none yet
  int width_ = 0;
  int height_ = 0;
  std::size_t rowBytes_ = 0;
  std::shared_ptr<std::uint8_t[]> memory_;
  int rowsCopied_ = 0;  // from the top
};

}  // namespace platform
