# SPDX-License-Identifier: MIT
#
# Every place that states the version agrees with the header, where it is
# set: the CMake project, both package descriptions, the shared library's
# file name (an ELF library is named after the whole version), the newest
# version in the changelog, the RPM spec file's, and that of the newest entry
# of debian/changelog (a native package's, the version itself). The notice's text is the
# product's own and names no version of this build; the notice's tests pin
# it.
#   cmake -DHEADER=<linked_list.h> -DPROJECT_VERSION=<x.y.z> -DPC=<.pc>
#         -DCONFIG_VERSION=<ConfigVersion.cmake> -DLIBRARY_NAME=<file name>
#         -DSHARED=<bool> -DCHANGELOG=<CHANGELOG.md>
#         -DRPM_SPEC=<linked_list.spec> -DDEBIAN_CHANGELOG=<changelog>
#         -P version.cmake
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

if(SHARED AND LIBRARY_NAME MATCHES "\\.so\\.")
  string(REGEX REPLACE "^.*\\.so\\." "" file_version "${LIBRARY_NAME}")
  agree("the library's file name ${LIBRARY_NAME}" "${file_version}")
endif()

# The newest section that names a version, below "Unreleased".
file(STRINGS "${CHANGELOG}" released REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\]")
list(GET released 0 newest)
string(REGEX REPLACE "^## \\[([0-9.]+)\\].*" "\\1" newest "${newest}")
agree("CHANGELOG.md's newest version" "${newest}")

# The RPM spec file's version, and the version its newest changelog entry ends
# with (-<release> after it).
file(STRINGS "${RPM_SPEC}" spec_version REGEX "^Version:")
string(REGEX REPLACE "^Version: *" "" spec_version "${spec_version}")
agree("rpm/linked_list.spec's Version" "${spec_version}")
file(STRINGS "${RPM_SPEC}" spec_entries REGEX "^\\* ")
list(GET spec_entries 0 spec_entry)
string(REGEX REPLACE "^.* - ([0-9.]+)-[0-9]+$" "\\1" spec_entry "${spec_entry}")
agree("rpm/linked_list.spec's newest changelog entry" "${spec_entry}")

file(STRINGS "${DEBIAN_CHANGELOG}" debian_entries REGEX "^[a-z0-9][-+.a-z0-9]* \\(")
list(GET debian_entries 0 debian_entry)
string(REGEX REPLACE "^[^ ]+ \\(([^)]*)\\).*$" "\\1" debian_entry "${debian_entry}")
agree("debian/changelog's newest entry" "${debian_entry}")

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "version ${version} everywhere")
