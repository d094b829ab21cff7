# SPDX-License-Identifier: MIT
# The manual as a user reads it: installed into a fresh prefix, the pages of
# three functions (one of them reached through the link under its name)
# each show that function's own prototype under SYNOPSIS, as the header
# declares it.
#   cmake -DMANDOC=<mandoc> -DBUILD=<build dir> -DPREFIX=<dir>
#         -DHEADER=<linked_list.h> -P manual_pages.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  --component development OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE found ${PREFIX}/list_sort.3*)
list(GET found 0 list_sort_page)
get_filename_component(man3 ${list_sort_page} DIRECTORY)
file(READ ${HEADER} header)

set(problems "")
foreach(function list_sort list_insert_sorted_with_data list_about)
  file(GLOB page ${man3}/${function}.3*)
  if(NOT page)
    string(APPEND problems "no page installed for ${function}\n")
    continue()
  endif()
  execute_process(COMMAND ${MANDOC} -Tascii -Ios=linked_list ${page}
    OUTPUT_VARIABLE rendered COMMAND_ERROR_IS_FATAL ANY)
  string(ASCII 8 backspace)
  string(REGEX REPLACE ".${backspace}" "" rendered "${rendered}") # no bold
  string(REGEX MATCH "\nSYNOPSIS\n(.*)\nDESCRIPTION\n" synopsis "${rendered}")
  set(synopsis "${CMAKE_MATCH_1}")
  # The declaration as the header has it, in the page's spacing.
  string(REGEX MATCH "LINKED_LIST_CALL[ \n]+${function}\\(([^)]*)\\)" declared
    "${header}")
  string(REGEX REPLACE "[ \n]+" " " parameters "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "\\* ?" " *" parameters "${parameters}")
  string(STRIP "${parameters}" parameters)
  string(REGEX REPLACE "[ \n]+" " " shown "${synopsis}")
  string(REPLACE "( " "(" shown "${shown}")
  string(FIND "${shown}" "${function}(${parameters});" at)
  if(at LESS 0)
    string(APPEND problems
      "${function}: SYNOPSIS does not show ${function}(${parameters}):\n${synopsis}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "three installed pages, each with its own prototype")
