# SPDX-License-Identifier: MIT
#
# Installs the library, its headers, a CMake package, a pkg-config file, the
# licence and README, the demo and its manual page. Every file belongs to one
# of three components, which the split packages follow (debian/, rpm/):
#   runtime      the shared library and its SONAME link
#   development  the headers, the link-time library names, the static
#                library, both package descriptions
#   demo         list_demo and its manual page
# Both package descriptions find everything relative to where they are
# installed, but under /usr, where nothing moves and pkg-config must print
# no system folder. The build tree gets a package of its own too, so
# find_package also works against a build folder.
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/linked_list)
set(installed_targets linked_list)
if(TARGET linked_list_static)
  list(APPEND installed_targets linked_list_static)
endif()

install(TARGETS ${installed_targets} EXPORT linked_list_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
    NAMELINK_COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(EXPORT linked_list_targets
  NAMESPACE linked_list::
  FILE linked_listTargets.cmake
  DESTINATION ${config_dir}
  COMPONENT development)
export(EXPORT linked_list_targets
  NAMESPACE linked_list::
  FILE ${PROJECT_BINARY_DIR}/linked_listTargets.cmake)
if(TARGET list_demo)
  install(TARGETS list_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT demo)
endif()
if(LINKED_LIST_MS_IMPORT_LIBRARY)
  # For Microsoft's toolchain, beside MinGW's import library.
  install(FILES ${PROJECT_SOURCE_DIR}/list/linked_list.def
      ${LINKED_LIST_MS_IMPORT_LIBRARY}
    DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
endif()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/linked_listConfig.cmake.in
  ${PROJECT_BINARY_DIR}/linked_listConfig.cmake
  INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/linked_listConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/linked_listConfig.cmake
  ${PROJECT_BINARY_DIR}/linked_listConfigVersion.cmake
  DESTINATION ${config_dir}
  COMPONENT development)

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(pc_prefix /usr)
else()
  file(RELATIVE_PATH pc_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  string(REGEX REPLACE "/$" "" pc_prefix "\${pcfiledir}/${pc_prefix}")
endif()
set(pc_cflags "")
set(pc_libs_private "")
if(BUILD_SHARED_LIBS AND WIN32)
  set(pc_cflags " -DLINKED_LIST_SHARED")
elseif(WIN32)
  set(pc_libs_private " -luser32")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/linked_list.pc.in
  ${PROJECT_BINARY_DIR}/linked_list.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/linked_list.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

# One folder with the licence, README and the benchmark report README
# shows. Distributions' packages place these their own way (debian/, the
# RPM spec file) and leave this folder out.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/bench/RESULTS.md
    ${PROJECT_SOURCE_DIR}/bench/sort_time.png
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/bench COMPONENT development)
if(TARGET list_demo)
  install(FILES ${LINKED_LIST_DEMO_PAGE}
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT demo)
endif()
