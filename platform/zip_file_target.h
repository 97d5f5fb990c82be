// A libzip source that writes an archive into a file already open, for archives that take
// their final name later (ReplacingWriter).
#pragma once

#include <zip.h>

namespace platform {

// A source for zip_open_from_source(…, ZIP_TRUNCATE, …) writing the archive into `fd`, an open,
// empty regular file that the caller keeps and closes; the system is asked to start writing the
// data to disk as it arrives, so that little is left to write when the file takes its name.
// nullptr when libzip refuses the source (`error` says why).
zip_source_t* FileTargetSource(int fd, zip_error_t* error);

}  // namespace platform
