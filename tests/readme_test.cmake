# SPDX-License-Identifier: MIT
# README's programs are examples/' own, which the example tests build and
# run: each program README shows is the example's code after its opening
# comment, word for word, and what README says it prints is what the
# example test expects.
#   cmake -DREADME=<README.md> -DSOURCE=<dir> -P readme_test.cmake
file(READ "${README}" readme)
set(problems "")
foreach(pair "first_list.c;first_list.txt" "fruit.cpp;fruit.txt")
  list(GET pair 0 program)
  list(GET pair 1 output)
  file(READ "${SOURCE}/examples/${program}" code)
  # Past the licence line and the comment that opens the file.
  string(FIND "${code}" "*/\n#include" opening)
  math(EXPR opening "${opening} + 3")
  string(SUBSTRING "${code}" ${opening} -1 code)
  file(READ "${SOURCE}/tests/examples/${output}" printed)
  string(FIND "${readme}" "\n${code}```\n\nIt prints:\n\n```\n${printed}```\n"
    at)
  if(at LESS 0)
    string(APPEND problems
      "README does not show examples/${program} and what it prints, as they are\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "README's programs are the examples, and print what they print")
