# SPDX-License-Identifier: MIT
# Fuzzes for SECONDS, starting from a fresh copy of the committed corpus in
# SCRATCH, and shows libFuzzer's final figures; on a finding, its report.
#   cmake -DFUZZER=<list_fuzz> -DCORPUS=<dir> -DSCRATCH=<dir> -DSECONDS=<n>
#         -P run_fuzz.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${CORPUS}/" DESTINATION "${SCRATCH}")
execute_process(COMMAND "${FUZZER}" -max_total_time=${SECONDS} -max_len=1024
  -print_final_stats=1 "${SCRATCH}"
  WORKING_DIRECTORY "${SCRATCH}/.."
  ERROR_VARIABLE log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(LENGTH "${log}" length)
  if(length GREATER 8000)
    math(EXPR from "${length} - 8000")
    string(SUBSTRING "${log}" ${from} -1 log)
  endif()
  message(FATAL_ERROR "libFuzzer found a fault (status ${status}):\n${log}")
endif()
string(REGEX MATCHALL "stat::(number_of_executed_units|peak_rss_mb)[^\n]*"
  figures "${log}")
string(REPLACE ";" "\n" figures "${figures}")
message(STATUS "${figures}")
