# SPDX-License-Identifier: MIT
#
# Run by cpack on the packages it made (CPACK_POST_BUILD_SCRIPTS), to finish
# what its generators leave undone:
# - a .tar.gz is compressed again with gzip -9n, which records no time in
#   the gzip header, where cpack's compressor records the time it ran;
# - a .deb is rebuilt by dpkg-deb, which orders and dates its members by
#   SOURCE_DATE_EPOCH, after two changes cpack 3.25 cannot make: a library
#   package asks for the ldconfig trigger instead of calling ldconfig from
#   maintainer scripts and has a symbols file, and the library and -dev
#   packages are "Multi-Arch: same", as Debian's library packages are.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.tar\\.gz$")
    execute_process(COMMAND gzip -dc ${package}
      COMMAND gzip -9n
      OUTPUT_FILE ${package}.again
      COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${package}.again ${package})
  elseif(package MATCHES "\\.deb$")
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb -R ${package} ${tree}
      COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${tree}/DEBIAN/control control)
    if(EXISTS ${tree}/DEBIAN/postinst)
      file(READ ${tree}/DEBIAN/postinst postinst)
      if(postinst MATCHES "ldconfig")
        file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
        file(WRITE ${tree}/DEBIAN/triggers "activate-noawait ldconfig\n")
      endif()
    endif()
    # A symbols file beside the shlibs one: each symbol with the first
    # version that has it, read off its version node (LINKED_LIST_1.1 is
    # in 1.1.0 and later).
    file(GLOB libraries ${tree}/usr/lib/*/*.so.*)
    foreach(library IN LISTS libraries)
      if(IS_SYMLINK ${library} OR NOT EXISTS ${tree}/DEBIAN/shlibs)
        continue()
      endif()
      execute_process(COMMAND readelf -d ${library} OUTPUT_VARIABLE dynamic
        COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCH "Library soname: \\[([^]]+)\\]" found "${dynamic}")
      set(soname ${CMAKE_MATCH_1})
      string(REGEX MATCH "\nPackage: ([^\n]+)" found "${control}")
      set(symbols "${soname} ${CMAKE_MATCH_1} #MINVER#
* Build-Depends-Package: ${CPACK_LINKED_LIST_DEV_PACKAGE}\n")
      execute_process(COMMAND nm -D --defined-only ${library}
        OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCHALL "[^ \n]+@@?LINKED_LIST_[0-9]+\\.[0-9]+|[A] LINKED_LIST_[0-9]+\\.[0-9]+"
        names "${listing}")
      list(SORT names)
      foreach(name IN LISTS names)
        string(REGEX REPLACE "^A " "" name "${name}")
        string(REGEX REPLACE "@@" "@" name "${name}")
        if(NOT name MATCHES "@")
          set(name "${name}@${name}") # the version node itself
        endif()
        string(REGEX MATCH "LINKED_LIST_([0-9]+\\.[0-9]+)$" found "${name}")
        string(APPEND symbols " ${name} ${CMAKE_MATCH_1}.0\n")
      endforeach()
      file(WRITE ${tree}/DEBIAN/symbols "${symbols}")
    endforeach()
    if(control MATCHES "\nSection: lib" AND NOT control MATCHES "Multi-Arch:")
      string(STRIP "${control}" control)
      file(WRITE ${tree}/DEBIAN/control "${control}\nMulti-Arch: same\n")
    endif()
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build
        ${tree} ${package}
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
  endif()
endforeach()
