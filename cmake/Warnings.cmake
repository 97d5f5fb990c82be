# One place for the project's compiler warnings. NERAV_WERROR turns every warning into an error
# (the presets and CI set it). Sign conversions are not warned about: pixel positions are 32-bit
# signed as the Bitmap interface gives them, and store indices are size_t; the bounds are checked
# where positions enter, not at every conversion. GCC 12 at -O3 reports overlapping copies inside
# std::string's own operator+ (GCC bug 105651, a false alarm), so -Wrestrict is off for GCC; its
# bounds warnings inside std::vector's insert (bug 107852 and kin) stay warnings, not errors.
option(NERAV_WERROR "Treat compiler warnings as errors" OFF)

function(nerav_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion
    -Wno-missing-field-initializers -Werror=float-equal -Werror=return-type
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<BOOL:${NERAV_WERROR}>:-Werror>
    $<$<CXX_COMPILER_ID:GNU>:-Wno-error=array-bounds -Wno-error=stringop-overflow
    -Wno-error=stringop-overread>)
endfunction()
