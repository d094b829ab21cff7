# SPDX-License-Identifier: MIT
# README's two commands for a fresh clone, and its programs.
# The test command is the one CI's first leg runs, and the demo command
# configures and builds a preset whose build directory holds the demo where
# the command runs it from. README's programs are examples/' own, which the
# example tests build and run: each program README shows is the example's
# code after its opening comment, word for word, and what README says it
# prints is what the example test expects.
#   cmake -DREADME=<README.md> -DSOURCE=<dir> -DDEMO=<list_demo, relative to
#         the build directory> -P readme.cmake
file(READ "${README}" readme)
set(problems "")

set(test_command "cmake --workflow --preset test")
string(FIND "${readme}" "Build and run every test:\n\n```sh\n${test_command}\n```\n"
  at)
if(at LESS 0)
  string(APPEND problems "README's test command is not `${test_command}`\n")
endif()
file(READ "${SOURCE}/.ci/run" ci)
string(FIND "${ci}" "\n  ${test_command}\n" at)
if(at LESS 0)
  string(APPEND problems "CI's first leg does not run `${test_command}`\n")
endif()

# The packages README lists for the test command, and those that add the
# benchmarks, are those CI installs for it.
string(REGEX MATCH "\n```sh\napt-get install ([^\n]+)\n```\n\n\\(`([^`]+)` add the benchmarks"
  packages_block "${readme}")
string(REPLACE " " ";" listed "${CMAKE_MATCH_1};${CMAKE_MATCH_2}")
list(SORT listed)
execute_process(COMMAND bash "${SOURCE}/.ci/run" --needs gcc
  OUTPUT_VARIABLE needed OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE " " ";" needed "${needed}")
list(SORT needed)
if(NOT packages_block OR NOT listed STREQUAL needed)
  string(APPEND problems "README's packages (${listed}) are not those the test command needs (${needed})\n")
endif()

string(REGEX MATCH "Build and run the demo:\n\n```sh\ncmake --preset ([a-z]+) && cmake --build --preset ([a-z]+) && ([^\n]+)\n```\n"
  demo_block "${readme}")
file(READ "${SOURCE}/CMakePresets.json" presets)
set(demo_preset "${CMAKE_MATCH_1}")
set(demo_build_preset "${CMAKE_MATCH_2}")
set(demo_path "${CMAKE_MATCH_3}")
if(NOT demo_block OR NOT demo_preset STREQUAL demo_build_preset)
  string(APPEND problems "README's demo command is not a configure, a build and a run of one preset\n")
else()
  # The preset's build directory, as its presets file spells it.
  set(binary_dir "build/${demo_preset}")
  string(JSON count LENGTH "${presets}" configurePresets)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${i} name)
    string(JSON dir ERROR_VARIABLE none GET "${presets}" configurePresets ${i}
      binaryDir)
    if(name STREQUAL "base" AND NOT none)
      string(REPLACE "\${sourceDir}/" "" base_dir "${dir}")
    endif()
  endforeach()
  string(REPLACE "\${presetName}" "${demo_preset}" binary_dir "${base_dir}")
  if(NOT demo_path STREQUAL "${binary_dir}/${DEMO}")
    string(APPEND problems "README runs the demo as ${demo_path}; the ${demo_preset} preset builds it as ${binary_dir}/${DEMO}\n")
  endif()
endif()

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
message(STATUS "README's commands are the ones CI and the presets run, and its programs are the examples, printing what they print")
