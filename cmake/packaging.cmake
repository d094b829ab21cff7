# SPDX-License-Identifier: MIT
#
# Release archives, made by cpack from the install rules: a ZIP for Windows,
# a .tar.gz and a .deb for Linux. Each holds bin/ (the demo, and the DLL of a
# shared Windows build), lib/ (the library, the CMake package and the
# pkg-config file), include/ (both headers) and share/doc/linked_list/
# (LICENSE and README.md).
# README links to the benchmark report and shows its plot: both go with it.
install(FILES ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/bench/RESULTS.md
  ${PROJECT_SOURCE_DIR}/bench/sort_time.png
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/bench)

set(LINKED_LIST_MAINTAINER "the linked_list authors"
  CACHE STRING "Who answers for the release packages (name <address>)")

set(CPACK_PACKAGE_NAME linked_list)
set(CPACK_PACKAGE_VENDOR "the linked_list authors")
set(CPACK_PACKAGE_CONTACT "${LINKED_LIST_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES OFF)

if(WIN32)
  set(package_system windows-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_GENERATOR ZIP)
else()
  set(package_system linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_GENERATOR TGZ DEB)
endif()
if(BUILD_SHARED_LIBS)
  string(APPEND package_system -shared)
endif()
string(TOLOWER "${package_system}" package_system)
set(CPACK_PACKAGE_FILE_NAME
  ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${package_system})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# One .deb with the library, its headers and packages, and the demo. dpkg
# takes lower-case names with no underscore; the dependencies are those of
# the files inside (for the static library: the demo's C library alone).
set(CPACK_DEBIAN_PACKAGE_NAME linked-list)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LINKED_LIST_MAINTAINER}")
# The summary above is the synopsis; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A small C and C++ library of doubly linked lists whose nodes store their\n\
positions: creation, navigation, insertion, a stable in-place merge sort,\n\
search by item identity and removal, with its headers, CMake package,\n\
pkg-config file and the list_demo program.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
