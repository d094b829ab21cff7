# SPDX-License-Identifier: MIT
# The demo end to end: its transcript for each way the final line may come,
# and, through list_demo_failing, the output for a failure of each of the
# nine node allocations its script makes (the tenth run fails nothing);
# where there is a full device, the early exits that run out of memory must
# also report output they could not write.

set(demo_dir ${CMAKE_CURRENT_SOURCE_DIR}/demo)
set(input_dir ${CMAKE_CURRENT_BINARY_DIR}/demo_input)
file(WRITE ${input_dir}/return.txt "\n")
file(WRITE ${input_dir}/empty.txt "")
file(WRITE ${input_dir}/long.txt "a line far longer than nine characters\n")

# demo_test(<name> <program> <input> <expected output> [-D<setting>...])
function(demo_test name exe input expected)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:${exe}>
    "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
    -DINPUT=${input_dir}/${input}
    -DEXPECTED=${demo_dir}/${expected}
    ${ARGN}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/run_program.cmake)
  set_tests_properties(${name} PROPERTIES LABELS "demo;memcheck")
endfunction()

demo_test(demo.transcript list_demo return.txt transcript.txt)
demo_test(demo.end_of_input list_demo empty.txt transcript.txt)
demo_test(demo.long_line list_demo long.txt transcript.txt)

set(expected_by_allocation
  no_memory_create.txt                                    # list_create
  no_memory_append.txt no_memory_append.txt no_memory_append.txt
  no_memory_append.txt no_memory_append.txt               # five appends
  no_memory_insert_at.txt                                 # "B A quick"
  no_memory_insert_before.txt                             # "A brown fox"
  no_memory_insert_sorted.txt                             # "C Jumps over"
  transcript.txt)                                         # nothing fails
set(nth 0)
foreach(expected IN LISTS expected_by_allocation)
  math(EXPR nth "${nth} + 1")
  demo_test(demo.no_memory.${nth} list_demo_failing return.txt ${expected}
    -DFAIL_ALLOC=${nth})
endforeach()

# Every write failing, the first with ENOSPC and the rest with EIO: the
# report names the first.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  demo_test(demo.output_lost list_demo_failing return.txt "" -DFAIL_OUTPUT=1
    -DOUTPUT=/dev/null -DSTATUS=1
    "-DERRORS=list_demo: cannot write output: No space left on device\\n")
endif()

# The two exits before the end: list_create and the first append failing.
if(EXISTS /dev/full AND NOT CMAKE_CROSSCOMPILING)
  foreach(nth 1 2)
    demo_test(demo.no_memory.${nth}.output_lost list_demo_failing return.txt
      "" -DFAIL_ALLOC=${nth} -DOUTPUT=/dev/full -DSTATUS=1
      "-DERRORS=list_demo: cannot write output: No space left on device\\n")
  endforeach()
endif()
