// A ZIP entry whose data is already compressed (PNG, JPEG …): written as a Deflate stream of
// stored blocks (Deflate's level 0), which costs a copy instead of a futile search for matches.
#pragma once

#include <zip.h>

#include <cstdint>
#include <ctime>
#include <span>

namespace platform {

// A libzip source serving the bytes as a Deflate stream, for zip_file_add; the entry then keeps
// libzip's default method (Deflate). The bytes are read while the archive is closed, so they
// must outlive that. nullptr when libzip refuses the source.
zip_source_t* StoredDeflateSource(zip_t* archive, std::span<const std::uint8_t> data,
                                  time_t modified);

}  // namespace platform
