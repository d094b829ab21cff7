# SPDX-License-Identifier: MIT
# Each program of examples/ run as a user would run it, its whole output,
# standard error and exit status compared with what it must print.
set(examples_data ${CMAKE_CURRENT_SOURCE_DIR}/examples)

# example_test(<name> <program> <expected output> [<input>] [ARGS <args>])
function(example_test name program expected)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "INPUT" "ARGS")
  set(input /dev/null)
  if(arg_INPUT)
    set(input ${examples_data}/${arg_INPUT})
  endif()
  add_test(NAME example.${name} COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:${program}>
    "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
    -DINPUT=${input} "-DARGS=${arg_ARGS}"
    -DEXPECTED=${examples_data}/${expected}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/run_program.cmake)
  set_tests_properties(example.${name} PROPERTIES LABELS "examples;memcheck")
endfunction()

example_test(first_list first_list first_list.txt)
example_test(sort_lines sort_lines sort_lines.txt INPUT sort_lines_input.txt)
example_test(todo todo todo.txt)
example_test(sort_by_key sort_by_key sort_by_key_1.txt)
example_test(sort_by_key_3 sort_by_key sort_by_key_3.txt ARGS 3)
example_test(fruit fruit fruit.txt)
