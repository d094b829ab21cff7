# SPDX-License-Identifier: MIT
#
# Release packages, made by cpack from the install rules:
# - a ZIP for Windows, static or with the DLL, and a .tar.gz for Linux, each
#   one tree: bin/ (the demo, and the DLL of a shared Windows build), lib/
#   (the library, the CMake package and the pkg-config file), include/ (both
#   headers), share/doc/linked_list/ (LICENSE, README.md and the benchmark
#   report) and share/man/ (the demo's manual page).
# Debian's packages come from debian/ and the RPMs from rpm/, built by each
# distribution's own tools.
# Every file in them carries the time of the last commit, and every archive
# is compressed without a time of its own, so that packaging one commit
# twice, in any folder, gives the same bytes (cmake/cpack_*.cmake).

set(CPACK_PACKAGE_NAME linked_list)
set(CPACK_PACKAGE_VENDOR "the linked_list authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

set(CPACK_LINKED_LIST_SOURCE_DATE_EPOCH "${LINKED_LIST_SOURCE_DATE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_reproducible.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack_file_times.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack_post_build.cmake)

if(WIN32)
  set(package_system windows-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_GENERATOR ZIP)
else()
  set(package_system linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_GENERATOR TGZ)
endif()
if(BUILD_SHARED_LIBS)
  string(APPEND package_system -shared)
endif()
string(TOLOWER "${package_system}" package_system)
set(CPACK_PACKAGE_FILE_NAME
  ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${package_system})
set(linked_list_package_file ${CPACK_PACKAGE_FILE_NAME}) # CPack reuses the name

include(CPack)
