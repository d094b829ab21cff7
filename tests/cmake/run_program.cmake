# SPDX-License-Identifier: MIT
# Runs a program (the demo, an example) once and compares its whole
# standard output, its whole standard error and its exit status with what
# is expected.
#   cmake -DPROGRAM=<exe> -DINPUT=<file> -DEXPECTED=<file> [-DARGS=<args>]
#         [-DEMULATOR=<cmd>] [-DFAIL_ALLOC=<n>] [-DFAIL_OUTPUT=1]
#         [-DOUTPUT=<file> -DSTATUS=<n> -DERRORS=<text>] -P run_program.cmake
# By default the output is read back and compared with EXPECTED, the status
# must be 0 and standard error empty. With OUTPUT, the output goes to that
# file instead (/dev/full, say) and is not compared. The console's CRLF line
# ends are read as LF, so one transcript serves the Windows build too.
if(DEFINED FAIL_ALLOC)
  set(ENV{LINKED_LIST_FAIL_ALLOC} "${FAIL_ALLOC}")
endif()
if(DEFINED FAIL_OUTPUT)
  set(ENV{LINKED_LIST_FAIL_OUTPUT} "${FAIL_OUTPUT}")
endif()
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
if(NOT DEFINED ERRORS)
  set(ERRORS "")
endif()
string(REPLACE "\\n" "\n" ERRORS "${ERRORS}")
set(destination OUTPUT_VARIABLE output)
if(DEFINED OUTPUT)
  set(destination OUTPUT_FILE "${OUTPUT}")
endif()
separate_arguments(emulator NATIVE_COMMAND "${EMULATOR}")
separate_arguments(arguments NATIVE_COMMAND "${ARGS}")
execute_process(COMMAND ${emulator} "${PROGRAM}" ${arguments}
  INPUT_FILE "${INPUT}"
  ${destination}
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 60)
string(REPLACE "\r\n" "\n" errors "${errors}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${errors}")
endif()
if(NOT errors STREQUAL ERRORS)
  message(FATAL_ERROR
    "standard error differs\n--- got:\n${errors}--- expected:\n${ERRORS}---")
endif()
if(NOT DEFINED OUTPUT)
  string(REPLACE "\r\n" "\n" output "${output}")
  file(READ "${EXPECTED}" expected)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR
      "output differs from ${EXPECTED}\n--- got:\n${output}--- expected:\n"
      "${expected}")
  endif()
endif()
