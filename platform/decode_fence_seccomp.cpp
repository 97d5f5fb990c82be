// The decoding child's system-call allow-list, through libseccomp.
#include "platform/decode_fence_seccomp.h"

#include <seccomp.h>
#include <sys/prctl.h>

#include <cerrno>
#include <initializer_list>

#include "platform/decode_fence.h"

namespace platform {

void EnterSeccomp() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
  if (filter == nullptr) return;
  static constexpr int kAllowed[] = {
      // Receiving the job, reading what is open, replying, closing.
      SCMP_SYS(recvmsg), SCMP_SYS(read), SCMP_SYS(pread64), SCMP_SYS(readv), SCMP_SYS(write),
      SCMP_SYS(writev), SCMP_SYS(sendmsg), SCMP_SYS(close), SCMP_SYS(fstat), SCMP_SYS(newfstatat),
      SCMP_SYS(lseek), SCMP_SYS(fcntl),
      // Memory, including the shared memory of the picture.
      SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(mprotect),
      SCMP_SYS(madvise), SCMP_SYS(memfd_create), SCMP_SYS(ftruncate), SCMP_SYS(prlimit64),
      SCMP_SYS(getrlimit), SCMP_SYS(setrlimit),
      // Threads of the decoders.
      SCMP_SYS(clone), SCMP_SYS(clone3), SCMP_SYS(set_robust_list), SCMP_SYS(rseq), SCMP_SYS(futex),
      SCMP_SYS(sched_getaffinity), SCMP_SYS(sched_yield), SCMP_SYS(gettid), SCMP_SYS(getpid),
      SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigreturn),
      SCMP_SYS(sigaltstack), SCMP_SYS(tgkill), SCMP_SYS(exit), SCMP_SYS(exit_group),
      // Time and randomness.
      SCMP_SYS(clock_gettime), SCMP_SYS(clock_nanosleep), SCMP_SYS(nanosleep), SCMP_SYS(getrandom),
      // What the libraries ask of the system (memory size, processor count).
      SCMP_SYS(sysinfo), SCMP_SYS(uname), SCMP_SYS(getrusage)};
  bool ok = true;
  for (const int call : kAllowed) ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0;
  // AddressSanitizer's runtime probes memory through a pipe of its own.
  if (!kFenceBoundsAddressSpace) {
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(pipe2), 0) == 0;
  }
  // Decoder threads name themselves.
  ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(prctl), 1,
                              SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME)) == 0;
  // A library looking for a file of its own is told no rather than killed.
  for (const int call : {SCMP_SYS(open), SCMP_SYS(openat)}) {
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), call, 0) == 0;
  }
  if (ok) seccomp_load(filter);
  seccomp_release(filter);
}

}  // namespace platform
