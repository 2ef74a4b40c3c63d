# Text files compiled into a generated C++ header as UTF-16 literals, so that a program hands
# them out without reading or converting anything when it starts.
#
#   add_stored_texts(<target> HEADER <name.h> NAMESPACE <namespace> BASE <folder>
#                    TEXTS <array> <file>... LISTS <array> <file>... ...)
#
# TEXTS: an array with one text a file, its lines joined by CR LF, no break after the last line.
# LISTS: an array with one list a file, a span of items, an item a line.
# Files are named relative to BASE; the arrays keep their order. Groups may repeat.
function(add_stored_texts target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;NAMESPACE;BASE" "")
  set(header ${CMAKE_CURRENT_BINARY_DIR}/${arg_HEADER})
  set(files)
  set(name_follows FALSE)
  foreach(item IN LISTS arg_UNPARSED_ARGUMENTS)
    if(item STREQUAL "TEXTS" OR item STREQUAL "LISTS")
      set(name_follows TRUE)
    elseif(name_follows)
      set(name_follows FALSE)
    else()
      list(APPEND files ${arg_BASE}/${item})
    endif()
  endforeach()
  set(writer ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteStoredTexts.cmake)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DNAMESPACE=${arg_NAMESPACE} -DBASE=${arg_BASE}
            -P ${writer} -- ${arg_UNPARSED_ARGUMENTS}
    DEPENDS ${writer} ${files}
    COMMENT "Writing the texts of ${target} into ${arg_HEADER}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
