// nerav-decode: the decoding child of nerav's fence, a program of the decoders alone, installed
// beside nerav. It does nothing unless started by nerav as its decoding child.
#include <cstdio>

#include "platform/decode_fence.h"

int main(int argc, char** argv) {
  platform::RunIfDecodeChild(argc, argv);  // does not return when started as the child
  std::fputs("nerav-decode: nerav's decoding helper, started by nerav; nothing to do alone\n",
             stderr);
  return 2;
}
