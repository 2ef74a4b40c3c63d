# The Debian package, made by CPack from the install rules: `cpack -G DEB` in the build folder
# (scripts/package does it).

set(LESSON_PACKAGE_CONTACT "The authors of Електронен урок „Едномерен масив“"
    CACHE STRING "The package's Maintainer field: a name with an e-mail address in <>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME elektronen-urok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LESSON_PACKAGE_CONTACT})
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
# Qt's own dialog buttons in Bulgarian; the sandbox "Проверка" runs the pupil's program in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, bubblewrap")
# "Проверка" compiles the pupil's program with the system's C++ compiler.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS g++)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

include(CPack)
