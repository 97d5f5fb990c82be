// The fence tests' program: besides the tests, it is its own decoding child, whose decoder
// also knows the misbehaving test formats of tests/platform/fence_decoders.h.
#include <gtest/gtest.h>

#include "platform/decode_fence.h"
#include "tests/platform/fence_decoders.h"

int main(int argc, char** argv) {
  platform::RunIfDecodeChild(argc, argv, nerav::test::DecodeWithTestFormats);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
