# Runs a program with arguments and checks its exit code and what it prints.
# cmake -DPROGRAM=... "-DARGUMENTS=a b" -DEXIT_CODE=n [-DOUT=regex] [-DERR=regex] -P RunProgram.cmake

separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(
  COMMAND ${PROGRAM} ${arguments}
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
set(report "${PROGRAM} ${ARGUMENTS}\n-- exit code: ${exit_code}\n-- stdout:\n${out}\n-- stderr:\n${err}")
if(NOT exit_code STREQUAL EXIT_CODE)
  message(FATAL_ERROR "expected exit code ${EXIT_CODE}\n${report}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "stdout does not match '${OUT}'\n${report}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "stderr does not match '${ERR}'\n${report}")
endif()
