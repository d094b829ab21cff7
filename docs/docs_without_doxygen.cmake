# SPDX-License-Identifier: MIT
# Configures the project as a machine without Doxygen would, builds the
# docs target and expects it to fail with its own message, and nothing from
# the shell in between.
#   cmake -DSOURCE=<source dir> -DWORK=<dir> -DGENERATOR=<generator>
#         -P docs_without_doxygen.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}
    -G ${GENERATOR} -DCMAKE_DISABLE_FIND_PACKAGE_Doxygen=ON
    -DLINKED_LIST_BUILD_TESTS=OFF -DLINKED_LIST_BUILD_DEMO=OFF
    -DLINKED_LIST_BUILD_EXAMPLES=OFF -DLINKED_LIST_INSTALL=OFF
  OUTPUT_QUIET RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the project does not configure without Doxygen")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target docs
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE built)
if(built EQUAL 0)
  message(FATAL_ERROR "the docs target succeeded without Doxygen:\n${out}")
endif()
string(REPLACE "\n" ";" lines "${out}")
if(NOT "docs needs Doxygen (apt-get install doxygen)" IN_LIST lines
    OR out MATCHES "syntax error|not found")
  message(FATAL_ERROR "not the docs target's own message:\n${out}")
endif()
