# SPDX-License-Identifier: MIT
#
# Release packages, made by cpack from the install rules:
# - a ZIP for Windows, static or with the DLL, and a .tar.gz for Linux, each
#   one tree: bin/ (the demo, and the DLL of a shared Windows build), lib/
#   (the library, the CMake package and the pkg-config file), include/ (both
#   headers), share/doc/linked_list/ (LICENSE, README.md and the benchmark
#   report) and share/man/ (the demo's manual page);
# - from a build configured with LINKED_LIST_DEBIAN (the deb preset), the
#   three .deb files Debian would make of a library: the shared library, its
#   -dev package, and the demo (cmake/debian.cmake).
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

if(LINKED_LIST_DEBIAN)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL runtime development demo)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LINKED_LIST_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SOURCE ${linked_list_deb_source})
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The runtime package's shlibs file: a program built against 1.0.0 needs
  # that version or a later one of the same SONAME.
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  # dpkg-shlibdeps finds the demo's library in the build tree, and the
  # runtime package's shlibs file says which package provides it.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/list)
  set(debian_version ${PROJECT_VERSION})
  set(CPACK_LINKED_LIST_DEV_PACKAGE ${linked_list_deb_development})
  # Each package's first description line is its synopsis. cpack puts the
  # project's summary in front of every description unless the summary is
  # cpack's own default, which no .deb then shows.
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
  set(about_library "linked_list keeps doubly linked lists of caller-owned text items whose
nodes store their positions, kept consecutive by every operation:
creation, navigation, insertion before a node, at a position or at its
sorted place, a stable in-place merge sort with the caller's comparison,
search by item identity and removal. It is a C library written in C++17,
with a header-only C++ interface.

")

  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${linked_list_deb_runtime})
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "doubly linked lists of text items with stored positions
${about_library}This package holds the shared library.")

  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${linked_list_deb_development})
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${linked_list_deb_runtime} (= ${debian_version})")
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "doubly linked lists of text items - development files
${about_library}This package holds the headers linked_list.h and linked_list.hpp, the
static library, and the files by which CMake's find_package and
pkg-config find the library.")

  set(CPACK_DEBIAN_DEMO_PACKAGE_NAME ${linked_list_deb_demo})
  set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS
    "${linked_list_deb_runtime} (>= ${debian_version})")
  set(CPACK_DEBIAN_DEMO_DESCRIPTION
    "demonstration of the linked_list library
${about_library}This package holds list_demo, which runs a fixed script over eight
texts and prints what each list operation returns.")
endif()

include(CPack)
