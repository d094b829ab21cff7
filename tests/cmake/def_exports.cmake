# SPDX-License-Identifier: MIT
# linked_list.def, from which the DLL's export table and linked_list.lib are
# made, lists exactly the functions the header declares: none missing, none
# too many.
#   cmake -DHEADER=<linked_list.h> -DDEF=<linked_list.def> -P def_exports.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/declared.cmake)
linked_list_declared("${HEADER}" declared)

file(STRINGS "${DEF}" lines)
set(listed "")
set(in_exports FALSE)
foreach(line IN LISTS lines)
  string(REGEX REPLACE ";.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "EXPORTS")
    set(in_exports TRUE)
  elseif(in_exports AND line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)")
    list(APPEND listed "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT listed)

set(missing ${declared})
list(REMOVE_ITEM missing ${listed})
set(extra ${listed})
list(REMOVE_ITEM extra ${declared})
if(missing OR extra)
  message(FATAL_ERROR "linked_list.def and the header disagree:\n"
    "  declared, not listed: ${missing}\n  listed, not declared: ${extra}")
endif()
list(LENGTH listed count)
message(STATUS "linked_list.def lists the header's ${count} functions")
