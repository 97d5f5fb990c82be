// The decoding child's system-call allow-list.
#pragma once

namespace platform {

// From here on the process may only compute, manage its memory and threads, read what is open
// and reply: opening files is refused, anything else not listed kills it. Best effort: nothing
// happens where the kernel offers no filter.
void EnterSeccomp();

}  // namespace platform
