# SPDX-License-Identifier: MIT
#
# The global symbols a build of the library defines. A static library may
# define the header's functions and internal names under the lnkl_ prefix,
# nothing else; a shared one exports exactly the header's functions and
# carries the major version as its SOVERSION. An ELF one binds each of them
# to a version node (list_sort@@LINKED_LIST_1.0) and defines the nodes
# themselves as symbols; names are compared without their versions.
# A Windows DLL, besides, needs no DLL but the system's.
#   cmake -DNM=<nm> -DOBJDUMP=<objdump> -DLIBRARY=<file> -DSHARED=<bool>
#         -DHEADER=<linked_list.h> [-DSONAME=<name>] -P symbols.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/declared.cmake)
linked_list_declared("${HEADER}" declared)

# 32-bit Windows decorates C names with a leading underscore.
set(decoration "")
if(NM MATCHES "i686-w64-mingw32")
  set(decoration "_")
endif()

function(defined_symbols out)
  execute_process(COMMAND "${NM}" ${ARGN} "${LIBRARY}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[0-9a-fA-F]* [A-Za-z] [^\n]+" lines "${listing}")
  list(TRANSFORM lines REPLACE "^[0-9a-fA-F]* [A-Za-z] " "")
  if(decoration)
    list(TRANSFORM lines REPLACE "^${decoration}" "")
  endif()
  list(REMOVE_DUPLICATES lines)
  list(SORT lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

if(SHARED AND LIBRARY MATCHES "\\.dll$")
  # A DLL's exports, and the DLLs it needs: only the system's.
  execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}" OUTPUT_VARIABLE pe
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*(\n.*)" table "${pe}")
  string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_@]*" exported
    "${CMAKE_MATCH_1}")
  list(TRANSFORM exported REPLACE "^\n\t\\[ *[0-9]+\\] " "")
  list(SORT exported)
  if(NOT exported STREQUAL declared)
    message(FATAL_ERROR "exported: ${exported}\ndeclared: ${declared}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" needed "${pe}")
  list(TRANSFORM needed REPLACE "DLL Name: " "")
  list(TRANSFORM needed TOLOWER)
  foreach(dll IN LISTS needed)
    if(NOT dll MATCHES "^(kernel32|user32|msvcrt)\\.dll$")
      message(FATAL_ERROR "needs ${dll}, which is not the system's")
    endif()
  endforeach()
elseif(SHARED)
  defined_symbols(versioned -D --defined-only)
  set(exported "")
  set(unversioned "")
  foreach(symbol IN LISTS versioned)
    # A version node: GNU nm prints it bare, llvm-nm bound to itself
    # (LINKED_LIST_1.0@@LINKED_LIST_1.0).
    if(symbol MATCHES "^(LINKED_LIST_[0-9]+\\.[0-9]+)(@@?(LINKED_LIST_[0-9]+\\.[0-9]+))?$"
        AND (NOT CMAKE_MATCH_2 OR CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_3))
      continue()
    elseif(symbol MATCHES "^([^@]+)@@?LINKED_LIST_[0-9]+\\.[0-9]+$")
      list(APPEND exported "${CMAKE_MATCH_1}")
    else()
      list(APPEND exported "${symbol}")
      list(APPEND unversioned "${symbol}")
    endif()
  endforeach()
  if(unversioned)
    message(FATAL_ERROR "exported without a version: ${unversioned}")
  endif()
  list(SORT exported)
  if(NOT exported STREQUAL declared)
    message(FATAL_ERROR "exported: ${exported}\ndeclared: ${declared}")
  endif()
  if(SONAME)
    execute_process(COMMAND objdump -p "${LIBRARY}" OUTPUT_VARIABLE dynamic
      COMMAND_ERROR_IS_FATAL ANY)
    if(NOT dynamic MATCHES "SONAME +${SONAME}\n")
      message(FATAL_ERROR "no SONAME ${SONAME}:\n${dynamic}")
    endif()
  endif()
else()
  defined_symbols(defined -g --defined-only)
  set(foreign "")
  foreach(symbol IN LISTS defined)
    # gcc's own helpers on 32-bit x86, hidden in every object that uses
    # them and never exported: no name of the library's.
    if(symbol MATCHES "^__x86\\.get_pc_thunk\\.")
      continue()
    endif()
    if(NOT symbol IN_LIST declared AND NOT symbol MATCHES "^lnkl_")
      list(APPEND foreign "${symbol}")
    endif()
  endforeach()
  if(foreign)
    string(REPLACE ";" "\n  " foreign "${foreign}")
    message(FATAL_ERROR "defined beyond the API and the lnkl_ prefix:\n  ${foreign}")
  endif()
  foreach(symbol IN LISTS declared)
    if(NOT symbol IN_LIST defined)
      message(FATAL_ERROR "declared but not defined: ${symbol}")
    endif()
  endforeach()
  # No object calls a public function it does not define: an internal
  # step goes through the lnkl_ and file-local names, so that a check names
  # the call the caller made, never one the library made of itself.
  execute_process(COMMAND "${NM}" -A -u "${LIBRARY}" OUTPUT_VARIABLE undefined
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]* U ${decoration}list_[A-Za-z0-9_]+" calls
    "${undefined}")
  if(calls)
    string(REPLACE ";" "\n  " calls "${calls}")
    message(FATAL_ERROR "objects calling the API:\n  ${calls}")
  endif()
  list(LENGTH defined count)
  message(STATUS "${count} global symbols, all of them the API's or internal")
endif()
