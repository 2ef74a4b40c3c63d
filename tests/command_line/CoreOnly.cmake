# Fails when the program links Qt's GUI or widget libraries.
# cmake -DPROGRAM=... -P CoreOnly.cmake

execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE exit_code OUTPUT_VARIABLE libraries)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed (${exit_code})")
endif()
if(NOT libraries MATCHES "libQt6Core")
  message(FATAL_ERROR "${PROGRAM} does not link Qt Core at all:\n${libraries}")
endif()
if(libraries MATCHES "libQt6(Gui|Widgets|OpenGL|PrintSupport)")
  message(FATAL_ERROR "${PROGRAM} links more of Qt than Core:\n${libraries}")
endif()
