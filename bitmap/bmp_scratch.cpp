// ClearBmpScratch: the buffer that ToBmpBytes keeps between calls given back.
#include "bitmap/bitmap.h"

namespace nerav {

void Bitmap::ClearBmpScratch() {
  Bytes().swap(bmpScratch_);
}

}  // namespace nerav
