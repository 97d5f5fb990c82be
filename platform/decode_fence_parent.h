// Starting a decoding child and taking its picture: the parent's side of the fence.
#pragma once

#include <optional>

#include "platform/convert/decoded_picture.h"
#include "platform/picture_file.h"

namespace platform {

// Decodes the open picture file (a regular file, read from its start) in a child under the
// current fence's bounds. kOk with the picture, kUnreadable when the child found the data
// unreadable, kTooDemanding when it crashed, ran out of a bound or of time, kNoMemory when no
// child could be started, kStopped when the fence's stopRequested answered true meanwhile.
PictureReadStatus DecodeInChild(int pictureFd, std::optional<convert::DecodedPicture>& picture);

}  // namespace platform
