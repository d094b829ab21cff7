# SPDX-License-Identifier: MIT
# linked_list_declared(<header> <out>): the functions the public header
# declares, sorted, for the tests that compare what a build or a file
# exports with it.
function(linked_list_declared header out)
  file(READ "${header}" text)
  string(REGEX MATCHALL "LINKED_LIST_API [^;]*[ *\n](list_[a-z_]+)\\(" found
    "${text}")
  list(TRANSFORM found REPLACE ".*[ *\n](list_[a-z_]+)\\($" "\\1")
  list(SORT found)
  if(NOT found)
    message(FATAL_ERROR "no declarations found in ${header}")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
