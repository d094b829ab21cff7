# SPDX-License-Identifier: MIT
# Builds msvc_link_test.c as Microsoft's toolchain would and runs it under
# Wine with liblinked_list.dll beside it and nothing else.
#   cmake -DCLANG=<clang> -DLLD_LINK=<lld-link> -DDLLTOOL=<llvm-dlltool>
#         -DSOURCE=<msvc_link_test.c> -DKERNEL32_DEF=<.def> -DINCLUDE=<dir>
#         -DIMPORT_LIBRARY=<linked_list.lib> -DDLL=<liblinked_list.dll>
#         -DWORK=<dir> -DWINE=<wine> -P msvc_link.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/run")

function(step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}\nfailed (${status}):\n${out}")
  endif()
endfunction()

# kernel32's import library, made from the one export the program needs;
# -k drops the @4 from the name the DLL is asked for.
step(${DLLTOOL} -m i386 -k -d ${KERNEL32_DEF} -l ${WORK}/kernel32.lib)
# The MSVC ABI, stdcall as the default, warnings as errors: a library
# declaration without its calling convention would not compile here.
step(${CLANG} --target=i686-pc-windows-msvc -mrtd -ffreestanding -fno-builtin
  -O2 -Wall -Wextra -Werror -DLINKED_LIST_SHARED -I ${INCLUDE}
  -c ${SOURCE} -o ${WORK}/msvc_link_test.obj)
# lld-link's defaults, /SAFESEH among them.
step(${LLD_LINK} /nologo /entry:start /subsystem:console /nodefaultlib
  /out:${WORK}/run/msvc_link_test.exe ${WORK}/msvc_link_test.obj
  ${IMPORT_LIBRARY} ${WORK}/kernel32.lib)
file(COPY ${DLL} DESTINATION ${WORK}/run)

execute_process(COMMAND ${WINE} ${WORK}/run/msvc_link_test.exe
  WORKING_DIRECTORY ${WORK}/run RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msvc_link_test.exe failed check ${status}\n${out}")
endif()
message(STATUS "built as Microsoft's toolchain would, linked with /SAFESEH, ran")
