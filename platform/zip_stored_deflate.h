// A ZIP entry whose data is already compressed (PNG, JPEG …): written as a Deflate stream of
// stored blocks (Deflate's level 0), which costs a copy instead of a futile search for matches.
#pragma once

#include <zip.h>

#include <string>

namespace platform {

// A libzip source holding the file's bytes as a ready Deflate stream, for zip_file_add; the
// entry then keeps libzip's default method (Deflate). nullptr when the file cannot be read.
zip_source_t* StoredDeflateSource(zip_t* archive, const std::string& path);

}  // namespace platform
