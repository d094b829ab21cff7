# SPDX-License-Identifier: MIT
#
# Installs the library, its header, a CMake package, a pkg-config file, the
# licence and, when it is built, the demo. Both package descriptions find
# everything relative to where they are installed. The build tree gets a
# package of its own too, so find_package also works against a build folder.
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/linked_list)

install(TARGETS linked_list EXPORT linked_list_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT linked_list_targets
  NAMESPACE linked_list::
  FILE linked_listTargets.cmake
  DESTINATION ${config_dir})
export(EXPORT linked_list_targets
  NAMESPACE linked_list::
  FILE ${PROJECT_BINARY_DIR}/linked_listTargets.cmake)
if(TARGET list_demo)
  install(TARGETS list_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
  DESTINATION ${config_dir})

file(RELATIVE_PATH pc_prefix_from_pcfiledir
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" pc_prefix_from_pcfiledir
  "${pc_prefix_from_pcfiledir}")
set(pc_cflags "")
set(pc_libs_private "")
if(BUILD_SHARED_LIBS)
  set(pc_cflags " -DLINKED_LIST_SHARED")
elseif(WIN32)
  set(pc_libs_private " -luser32")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/linked_list.pc.in
  ${PROJECT_BINARY_DIR}/linked_list.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/linked_list.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
