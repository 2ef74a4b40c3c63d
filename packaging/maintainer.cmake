# The package's maintainer, "Name <address>". The project has no address of its own to give, so,
# as with Debian's own tools, whoever builds the package is its maintainer: the contact given
# with -DLESSON_PACKAGE_CONTACT, or else the name in DEBFULLNAME and the address in DEBEMAIL,
# which may also carry the name as "Name <address>" (dch reads them the same way).
# CPack reads this file before making the package (CPACK_PROJECT_CONFIG_FILE); scripts/package
# runs it with `cmake -D CPACK_PACKAGE_CONTACT=... -P` to stop before building when no one is named.

# The build's CMake policies, under CPack and `cmake -P` alike.
cmake_minimum_required(VERSION 3.25)

if(CPACK_PACKAGE_CONTACT STREQUAL "")
  set(name "$ENV{DEBFULLNAME}")
  set(address "$ENV{DEBEMAIL}")
  if(address MATCHES "^(.*[^ ]) *<(.*)>$")
    set(address "${CMAKE_MATCH_2}")
    if(name STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
    endif()
  endif()
  if(NOT name STREQUAL "" OR NOT address STREQUAL "")
    set(CPACK_PACKAGE_CONTACT "${name} <${address}>")
  endif()
endif()

# One name and one address; lintian, Debian's package check, judges the rest.
if(NOT CPACK_PACKAGE_CONTACT MATCHES "^[^<>,]*[^<>, ] <[^<>, @]+@[^<>, @]+>$")
  if(CPACK_PACKAGE_CONTACT STREQUAL "")
    set(found "No one is named")
  else()
    set(found "\"${CPACK_PACKAGE_CONTACT}\" is not a name with an e-mail address")
  endif()
  message(FATAL_ERROR "${found} as the package's maintainer. Whoever builds the package "
    "maintains it for the computers it goes to: give your name and e-mail address as Debian's "
    "own tools take them, for example\n"
    "  export DEBFULLNAME=\"Your Name\" DEBEMAIL=\"you@your-school.example\"\n"
    "  bash scripts/package\n"
    "or once for the build folder\n"
    "  cmake -B build -DLESSON_PACKAGE_CONTACT=\"Your Name <you@your-school.example>\"")
endif()
message(STATUS "The package's maintainer: ${CPACK_PACKAGE_CONTACT}")
