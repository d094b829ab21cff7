# SPDX-License-Identifier: MIT
# A shared build exports exactly the functions its header declares, and
# carries the major version as its SOVERSION.
#   cmake -DLIBRARY=<file> -DHEADER=<linked_list.h> -DSONAME=<name> -P ...
file(READ "${HEADER}" header)
string(REGEX MATCHALL "LINKED_LIST_API [^;]*[ *](list_[a-z_]+)\\(" declared
  "${header}")
list(TRANSFORM declared REPLACE ".*[ *](list_[a-z_]+)\\($" "\\1")
list(SORT declared)

execute_process(COMMAND nm -D --defined-only "${LIBRARY}"
  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-f]+ [TDBR] [A-Za-z_][A-Za-z0-9_]*" exported
  "${symbols}")
list(TRANSFORM exported REPLACE "^[0-9a-f]+ [TDBR] " "")
list(SORT exported)
if(NOT exported STREQUAL declared)
  message(FATAL_ERROR "exported: ${exported}\ndeclared: ${declared}")
endif()

execute_process(COMMAND objdump -p "${LIBRARY}" OUTPUT_VARIABLE dynamic
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT dynamic MATCHES "SONAME +${SONAME}\n")
  message(FATAL_ERROR "no SONAME ${SONAME}:\n${dynamic}")
endif()
