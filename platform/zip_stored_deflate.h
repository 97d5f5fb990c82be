// A ZIP entry whose data is already compressed (PNG, JPEG …): written as a Deflate stream of
// stored blocks (Deflate's level 0), which costs a copy instead of a futile search for matches.
#pragma once

#include <zip.h>

#include <cstdint>
#include <ctime>
#include <span>

namespace platform {

// A libzip source holding the bytes as a ready Deflate stream, for zip_file_add; the entry
// then keeps libzip's default method (Deflate). nullptr when libzip refuses the source.
zip_source_t* StoredDeflateSource(zip_t* archive, std::span<const std::uint8_t> data,
                                  time_t modified);

}  // namespace platform
