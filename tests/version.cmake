# SPDX-License-Identifier: MIT
#
# Every place that states the version agrees with the header, where it is
# set: the CMake project, both package descriptions, the notice built into
# the library ("1.00" for 1.0) and the newest release in the changelog.
#   cmake -DHEADER=<linked_list.h> -DPROJECT_VERSION=<x.y.z> -DPC=<.pc>
#         -DCONFIG_VERSION=<ConfigVersion.cmake> -DLIBRARY=<file>
#         -DCHANGELOG=<CHANGELOG.md> -P version.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${HEADER}" header)
foreach(part MAJOR MINOR PATCH)
  if(NOT header MATCHES "#define LINKED_LIST_VERSION_${part} ([0-9]+)\n")
    message(FATAL_ERROR "the header gives no LINKED_LIST_VERSION_${part}")
  endif()
  set(${part} ${CMAKE_MATCH_1})
endforeach()
set(version ${MAJOR}.${MINOR}.${PATCH})
set(problems "")

macro(agree what found)
  if(NOT "${found}" STREQUAL "${version}")
    string(APPEND problems "${what} says '${found}', the header ${version}\n")
  endif()
endmacro()

agree("the CMake project" "${PROJECT_VERSION}")

file(STRINGS "${PC}" pc_version REGEX "^Version: ")
string(REPLACE "Version: " "" pc_version "${pc_version}")
agree("linked_list.pc" "${pc_version}")

include("${CONFIG_VERSION}")
agree("linked_listConfigVersion.cmake" "${PACKAGE_VERSION}")

if(MINOR LESS 10)
  set(notice_version "${MAJOR}.0${MINOR}")
else()
  set(notice_version "${MAJOR}.${MINOR}")
endif()
file(STRINGS "${LIBRARY}" notice REGEX "Double Linked List Library Version")
if(NOT notice MATCHES "Double Linked List Library Version ([0-9.]+)")
  string(APPEND problems "the library holds no version notice\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL notice_version)
  string(APPEND problems
    "the notice says ${CMAKE_MATCH_1}, the header ${notice_version}\n")
endif()

# The newest section that names a version, below "Unreleased".
file(STRINGS "${CHANGELOG}" released REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\]")
list(GET released 0 newest)
string(REGEX REPLACE "^## \\[([0-9.]+)\\].*" "\\1" newest "${newest}")
agree("CHANGELOG.md's newest release" "${newest}")

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "version ${version} everywhere (notice: ${notice_version})")
