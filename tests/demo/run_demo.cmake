# SPDX-License-Identifier: MIT
# Runs the demo once and compares its whole standard output and its exit
# status with what is expected.
#   cmake -DDEMO=<exe> -DINPUT=<file> -DEXPECTED=<file> [-DEMULATOR=<cmd>]
#         [-DFAIL_ALLOC=<n>] -P run_demo.cmake
# The console's CRLF line ends are read as LF, so one transcript serves the
# Windows build too.
if(DEFINED FAIL_ALLOC)
  set(ENV{LINKED_LIST_FAIL_ALLOC} "${FAIL_ALLOC}")
endif()
separate_arguments(emulator NATIVE_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} "${DEMO}"
  INPUT_FILE "${INPUT}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 60)
string(REPLACE "\r\n" "\n" output "${output}")
file(READ "${EXPECTED}" expected)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}, expected 0\n${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR
    "output differs from ${EXPECTED}\n--- got:\n${output}--- expected:\n"
    "${expected}--- standard error:\n${errors}")
endif()
