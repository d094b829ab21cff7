# SPDX-License-Identifier: MIT
# What Doxygen reads but the manual's writer does not render stops the
# manual: the header is copied with one such part added to list_create's
# comment (a @note, a @see, Markdown emphasis), Doxygen writes its XML of
# the copy, and docs/manual.py must fail, naming what it cannot render.
# The copy as it stands, with nothing added, must give the pages.
#   cmake -DDOXYGEN=<doxygen> -DPYTHON=<python3> -DMANUAL=<manual.py>
#         -DCONFIG=<the build's Doxyfile> -DHEADER=<linked_list.h>
#         -DCXX_HEADER=<linked_list.hpp> -DEXAMPLE=<example.c> -DWORK=<dir>
#         -P manual_unrendered.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${HEADER} header)
set(anchor " * @brief A new empty list: its head, with no item (NULL).\n")
string(FIND "${header}" "${anchor}" at)
if(at LESS 0)
  message(FATAL_ERROR "list_create's comment no longer begins:\n${anchor}")
endif()

set(problems "")
foreach(added "" "@note Freed by list_destroy." "@see list_destroy"
    "It is *new*.")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/include)
  if(added STREQUAL "")
    set(copy "${header}")
  else()
    string(REPLACE "${anchor}" "${anchor} *\n * ${added}\n" copy "${header}")
  endif()
  file(WRITE ${WORK}/include/linked_list.h "${copy}")
  configure_file(${CXX_HEADER} ${WORK}/include/linked_list.hpp COPYONLY)
  file(WRITE ${WORK}/Doxyfile "@INCLUDE = ${CONFIG}
INPUT = ${WORK}/include/linked_list.h ${WORK}/include/linked_list.hpp
STRIP_FROM_PATH = ${WORK}/include
OUTPUT_DIRECTORY = ${WORK}
GENERATE_HTML = NO
GENERATE_XML = YES
XML_PROGRAMLISTING = NO
")
  execute_process(COMMAND ${DOXYGEN} ${WORK}/Doxyfile
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE doxygen_said)
  if(NOT status EQUAL 0)
    string(APPEND problems "'${added}': Doxygen failed: ${doxygen_said}\n")
    continue()
  endif()
  execute_process(COMMAND ${PYTHON} ${MANUAL} ${WORK}/xml
      ${WORK}/include/linked_list.h ${WORK}/include/linked_list.hpp
      ${EXAMPLE} 1.0.0 "January 1, 2026" ${WORK}/man
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
  if(added STREQUAL "")
    if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/man/man3/list_create.3)
      string(APPEND problems "the unchanged header gave no pages: ${said}\n")
    endif()
  elseif(status EQUAL 0)
    string(APPEND problems "'${added}': the pages were written regardless\n")
  elseif(NOT said MATCHES "is not rendered in a manual page")
    string(APPEND problems "'${added}': failed without naming why: ${said}\n")
  else()
    message(STATUS "'${added}': ${said}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
