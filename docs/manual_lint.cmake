# SPDX-License-Identifier: MIT
# Every manual page, as mandoc's linter at warning level sees it: not one
# message. The links are left out: they are the pages they point at.
#   cmake -DMANDOC=<mandoc> -DPAGES=<dir> -DDEMO_PAGE=<list_demo.1>
#         -P manual_lint.cmake
file(GLOB_RECURSE pages LIST_DIRECTORIES false ${PAGES}/*.3)
set(files "${DEMO_PAGE}")
foreach(page IN LISTS pages)
  if(NOT IS_SYMLINK ${page})
    list(APPEND files ${page})
  endif()
endforeach()
execute_process(COMMAND ${MANDOC} -Tlint -Wwarning ${files}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
list(LENGTH files count)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "mandoc finds fault with the pages:\n${out}")
endif()
message(STATUS "${count} pages, no warning")
