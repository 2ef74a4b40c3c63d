# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build folder
# (scripts/package does it after building the target lesson_package_files).

# Whoever builds the package is its maintainer (packaging/maintainer.cmake): the contact given
# here, or else DEBFULLNAME and DEBEMAIL when the package is made.
set(LESSON_PACKAGE_CONTACT "" CACHE STRING
    "The package's maintainer, \"Name <address>\"; empty: DEBFULLNAME and DEBEMAIL at packing")

# Packing installs what is built and builds nothing itself, the tests least of all.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The distribution's hardening, as dpkg-buildflags gives it to every Debian package: fortified
# C library calls, the stack protector, relocations read-only and bound at start (bindnow). In
# optimised builds only: fortifying needs the optimiser, and the sanitizers bring their own.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT LESSON_SANITIZE AND NOT LESSON_FUZZ)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation, debug information and source paths stay the build type's.
    list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map)")
    set(hardening_${kind} ${flags})
  endforeach()
  set(optimised "$<NOT:$<CONFIG:Debug>>")
  target_compile_options(project_options
    INTERFACE "$<${optimised}:${hardening_CPPFLAGS};${hardening_CXXFLAGS}>")
  target_link_options(project_options INTERFACE "$<${optimised}:${hardening_LDFLAGS}>")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME elektronen-urok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LESSON_PACKAGE_CONTACT}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/maintainer.cmake)
# The changelog is signed by the maintainer, so it is written into the staged files.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/changelog.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "programmed lesson in informatics: one-dimensional arrays in C++ (Bulgarian)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
An electronic programmed lesson for one school lesson in informatics:
one-dimensional arrays, with example programs in C++, in Bulgarian.
The lesson window leads the pupil through the lesson plan point by point;
the tasks and dictionary window offers a glossary and programming tasks
with a clock, hints and model programs. The companion tool
elektronen-urok-setup writes the configuration file that decides which
features the pupils have.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Shared libraries (Qt, the C++ runtime) become dependencies through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are designed in Times New Roman; Liberation Serif has the same metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own dialog buttons in Bulgarian; "Проверка", on in the sample configuration, compiles the
# pupil's program with the system's C++ compiler and runs it in bubblewrap's sandbox.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, g++, bubblewrap")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

include(CPack)
