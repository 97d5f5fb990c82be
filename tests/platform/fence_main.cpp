// The fence tests' program: besides the tests, it is its own decoding child, whose decoder
// also knows the misbehaving test formats of tests/platform/fence_decoders.h.
#include <gtest/gtest.h>

#include "platform/decode_fence.h"
#include "tests/platform/fence_decoders.h"

// The sanitizers' leak check: Debian 12's x265, which writes the tests' HEIC files, leaks a
// little on every encoder it opens.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libx265.so\n";
}

int main(int argc, char** argv) {
  platform::RunIfDecodeChild(argc, argv, nerav::test::DecodeWithTestFormats);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
