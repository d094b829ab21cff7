# SPDX-License-Identifier: MIT
#
# Run by cpack on the packages it made (CPACK_POST_BUILD_SCRIPTS): a .tar.gz
# is compressed again with gzip -9n, which records no time in the gzip
# header, where cpack's compressor records the time it ran.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.tar\\.gz$")
    execute_process(COMMAND gzip -dc ${package}
      COMMAND gzip -9n
      OUTPUT_FILE ${package}.again
      COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${package}.again ${package})
  endif()
endforeach()
