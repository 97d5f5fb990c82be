# Embeds files in a target as byte arrays: nerav_embed_files(TARGET NAMESPACE ns
# FILES Name1 path1 Name2 path2 ...) defines `std::span<const std::uint8_t> ns::Name()` for each
# file; the declarations live in a header of the caller's own.
set(NERAV_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFilesScript.cmake)

function(nerav_embed_files target)
  cmake_parse_arguments(ARG "" "NAMESPACE" "FILES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
  set(entries "")
  set(depends "")
  list(LENGTH ARG_FILES count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ARG_FILES ${i} name)
    list(GET ARG_FILES ${j} path)
    get_filename_component(path ${path} ABSOLUTE)
    list(APPEND entries "${name}=${path}")
    list(APPEND depends ${path})
  endforeach()
  string(REPLACE ";" "|" entries "${entries}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DNAMESPACE=${ARG_NAMESPACE}
            "-DENTRIES=${entries}" -P ${NERAV_EMBED_SCRIPT}
    DEPENDS ${depends} ${NERAV_EMBED_SCRIPT}
    COMMENT "Embedding files in ${target}" VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
