# Fails when the program links one of Qt's libraries named by FORBIDDEN, a pattern such as
# "Gui|Widgets".
# cmake -DPROGRAM=... -DFORBIDDEN=... -P QtLibraries.cmake

execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE exit_code OUTPUT_VARIABLE libraries)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed (${exit_code})")
endif()
if(NOT libraries MATCHES "libQt6Core")
  message(FATAL_ERROR "${PROGRAM} does not link Qt Core at all:\n${libraries}")
endif()
if(libraries MATCHES "libQt6(${FORBIDDEN})")
  message(FATAL_ERROR "${PROGRAM} links a Qt library it must not (${FORBIDDEN}):\n${libraries}")
endif()
