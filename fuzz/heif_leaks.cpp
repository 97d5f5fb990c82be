// The HEIF target's leak suppressions: Debian 12's libdav1d leaks a few bytes on some damaged
// AV1 data, which is no fault of ours (behind the fence the child's exit frees them).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdav1d.so\n";
}
