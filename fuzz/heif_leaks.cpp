// Leak suppressions of the HEIF libraries, for the HEIF target and the seed writer: Debian 12's
// libdav1d leaks a few bytes on some damaged AV1 data, and its x265 encoder, which writes the
// HEIC seeds, leaks its own small buffers; neither is a fault of ours (behind the fence the
// child's exit frees them).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdav1d.so\nleak:libx265.so\n";
}
