# SPDX-License-Identifier: MIT
#
# Run by cpack once the files are staged, before they are archived
# (CPACK_PRE_BUILD_SCRIPTS). Where cpack strips programs and shared
# libraries, they also lose the compiler's notes, and static libraries their
# debug information, as Debian strips them; then every folder and program
# gets mode 0755 and every other file 0644, whatever the builder's umask,
# and every file and folder the release's time, which the archives record
# instead of the time of the build.
if(CPACK_STRIP_FILES)
  set(unneeded --remove-section=.comment --remove-section=.note)
  file(GLOB_RECURSE archives ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.a)
  foreach(archive IN LISTS archives)
    execute_process(COMMAND strip --strip-debug ${unneeded}
      --enable-deterministic-archives ${archive} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(GLOB_RECURSE staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
  foreach(program IN LISTS staged)
    if(program MATCHES "/bin/[^/]+$|\\.so\\.[0-9.]+$"
        AND NOT IS_SYMLINK ${program})
      execute_process(COMMAND strip ${unneeded} ${program}
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
endif()
execute_process(
  COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -type d -exec chmod 0755 {} +
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -type f -perm /111
    -exec chmod 0755 {} +
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -type f ! -perm /111
    -exec chmod 0644 {} +
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(
    COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY}
      -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
