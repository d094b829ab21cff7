# SPDX-License-Identifier: MIT
#
# What Debian wants in each of the three packages beyond the program files:
# /usr/share/doc/<package>/ with the licence as a machine-readable copyright
# file and the changelog in Debian's form, compressed, and manual pages
# compressed too. They are made at configure time from LICENSE,
# CHANGELOG.md and the pages themselves (cmake/debian_docs.sh), so that
# they say what those say and nothing else.
# The package names follow the library's: liblinked_list.so.1 lives in
# liblinked-list1 (dpkg takes no underscore).

set(LINKED_LIST_MAINTAINER
  "linked_list maintainers <linked-list@packages.invalid>"
  CACHE STRING "Who answers for the Debian packages: name <address>")

set(linked_list_deb_source linked-list)
set(linked_list_deb_runtime liblinked-list${PROJECT_VERSION_MAJOR})
set(linked_list_deb_development liblinked-list-dev)
set(linked_list_deb_demo linked-list-demo)
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
set(debian_docs ${PROJECT_SOURCE_DIR}/cmake/debian_docs.sh)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  ${LINKED_LIST_DEMO_PAGE} ${debian_docs})

# gzip -9n: the best compression, and no name or time in the header, so
# that the same text always gives the same bytes.
function(debian_gzip source target)
  execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${target}
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(MAKE_DIRECTORY ${debian_dir})
execute_process(COMMAND sh ${debian_docs} copyright
    ${PROJECT_SOURCE_DIR}/LICENSE "${LINKED_LIST_MAINTAINER}"
  OUTPUT_FILE ${debian_dir}/copyright COMMAND_ERROR_IS_FATAL ANY)

# Dated by the last commit, like every other time in a release (see
# cmake/packaging.cmake), so that a rebuild gives the same changelog.
linked_list_release_date(changelog_date "%a, %d %b %Y %H:%M:%S +0000")
execute_process(COMMAND sh ${debian_docs} changelog
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${linked_list_deb_source}
    "${LINKED_LIST_MAINTAINER}" "${changelog_date}"
  OUTPUT_FILE ${debian_dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
debian_gzip(${debian_dir}/changelog ${debian_dir}/changelog.gz)

foreach(component runtime development demo)
  install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${linked_list_deb_${component}}
    COMPONENT ${component})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${linked_list_deb_development}
  COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/bench/RESULTS.md
    ${PROJECT_SOURCE_DIR}/bench/sort_time.png
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${linked_list_deb_development}/bench
  COMPONENT development)
if(TARGET list_demo)
  debian_gzip(${LINKED_LIST_DEMO_PAGE} ${debian_dir}/list_demo.1.gz)
  install(FILES ${debian_dir}/list_demo.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT demo)
endif()
