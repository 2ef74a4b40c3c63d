# Writes the header of add_stored_texts (StoredTexts.cmake):
#   cmake -DHEADER=<file> -DNAMESPACE=<namespace> -DBASE=<folder> -P WriteStoredTexts.cmake
#         -- TEXTS <array> <file>... LISTS <array> <file>...

# A file's contents as the inside of a u"" literal: backslashes, quotes, carriage returns and
# question marks (which could start a trigraph) escaped, the final line break dropped, and
# every other line break replaced by `break`.
function(literal_of file break out)
  file(READ "${BASE}/${file}" text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "?" "\\?" text "${text}")
  string(REPLACE "\n" "${break}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Closes the array of the group being written, if any.
macro(close_group)
  if(kind STREQUAL "TEXTS")
    string(APPEND code "};\n\n")
  elseif(kind STREQUAL "LISTS")
    string(APPEND code "inline constexpr std::span<const std::u16string_view> ${group}[] = {\n")
    foreach(list IN LISTS lists)
      string(APPEND code "    ${list},\n")
    endforeach()
    string(APPEND code "};\n\n")
  endif()
endmacro()

set(code "// Written by the build from the text files named below; edit those instead.
#pragma once

#include <span>
#include <string_view>

namespace ${NAMESPACE} {

using namespace std::string_view_literals;

")

# The arguments after "--".
math(EXPR last "${CMAKE_ARGC} - 1")
set(first -1)
foreach(index RANGE ${last})
  if(first EQUAL -1 AND "${CMAKE_ARGV${index}}" STREQUAL "--")
    math(EXPR first "${index} + 1")
  endif()
endforeach()
if(first EQUAL -1 OR first GREATER last)
  message(FATAL_ERROR "No texts named after \"--\"")
endif()

set(kind)
set(name_follows FALSE)
foreach(index RANGE ${first} ${last})
  set(argument "${CMAKE_ARGV${index}}")
  if(argument STREQUAL "TEXTS" OR argument STREQUAL "LISTS")
    close_group()
    set(kind ${argument})
    set(name_follows TRUE)
  elseif(name_follows)
    set(group ${argument})
    set(lists)
    set(name_follows FALSE)
    if(kind STREQUAL "TEXTS")
      string(APPEND code "inline constexpr std::u16string_view ${group}[] = {\n")
    endif()
  elseif(kind STREQUAL "TEXTS")
    literal_of("${argument}" "\\r\\n\"\n    u\"" text)
    string(APPEND code "    // ${argument}\n    u\"${text}\"sv,\n")
  elseif(kind STREQUAL "LISTS")
    list(LENGTH lists number)
    set(list ${group}_${number})
    list(APPEND lists ${list})
    literal_of("${argument}" "\"sv,\n    u\"" items)
    string(APPEND code "// ${argument}\n"
                       "inline constexpr std::u16string_view ${list}[] = {\n    u\"${items}\"sv,\n};\n")
  else()
    message(FATAL_ERROR "A file comes before TEXTS or LISTS: ${argument}")
  endif()
endforeach()
close_group()
string(APPEND code "} // namespace ${NAMESPACE}\n")
file(WRITE "${HEADER}" "${code}")
