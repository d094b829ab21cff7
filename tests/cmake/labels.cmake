# SPDX-License-Identifier: MIT
# Every label this build's tests carry is one CONTRIBUTING.md lists, so that
# the list a contributor picks tests by cannot fall behind the build.
#   cmake -DCTEST=<ctest> -DBUILD=<build dir> -DLIST=<CONTRIBUTING.md>
#         -P labels.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${CTEST}" --print-labels WORKING_DIRECTORY "${BUILD}"
  OUTPUT_VARIABLE printed COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE ".*All Labels:\n" "" printed "${printed}")
string(REGEX MATCHALL "[a-z]+" labels "${printed}")

file(READ "${LIST}" text)
string(REGEX MATCH "carries labels for what it covers:[^.]*\\." sentence
  "${text}")
string(REGEX MATCHALL "`[a-z]+`" listed "${sentence}")
list(TRANSFORM listed REPLACE "`" "")
if(NOT listed)
  message(FATAL_ERROR "no list of labels in ${LIST}")
endif()
set(missing "")
foreach(label IN LISTS labels)
  if(NOT label IN_LIST listed)
    list(APPEND missing ${label})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "labels of this build that ${LIST} does not list: ${missing}")
endif()
list(LENGTH labels count)
message(STATUS "all ${count} labels of this build are listed")
