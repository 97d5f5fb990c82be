# One place for the project's compiler warnings.
function(nerav_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion
    -Wno-sign-conversion -Wno-missing-field-initializers -Werror=float-equal -Werror=return-type)
endfunction()
