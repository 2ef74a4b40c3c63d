# Checks every program of a folder of tasks' programs (taskNN/right*.cpp and taskNN/wrong*.cpp)
# with "elektronen-urok-setup proverka": a right one must pass (exit code 0), a wrong one fail
# (exit code 1).
# cmake -DPROGRAM=... -DFOLDER=... -P CheckPrograms.cmake

file(GLOB programs RELATIVE ${FOLDER} ${FOLDER}/task*/*.cpp)
if(NOT programs)
  message(FATAL_ERROR "no programs in ${FOLDER}")
endif()
set(failures "")
foreach(program IN LISTS programs)
  string(REGEX MATCH "^task0*([0-9]+)/(right|wrong)" parts ${program})
  set(task ${CMAKE_MATCH_1})
  if(CMAKE_MATCH_2 STREQUAL "right")
    set(expected 0)
  else()
    set(expected 1)
  endif()
  execute_process(COMMAND ${PROGRAM} proverka ${task} ${FOLDER}/${program}
                  RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT exit_code STREQUAL expected)
    string(APPEND failures "${program}: exit code ${exit_code}, expected ${expected}\n${out}${err}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
