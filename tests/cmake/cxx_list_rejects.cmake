# SPDX-License-Identifier: MIT
# Compiles cxx_list_rejects_test.cpp once for each comparison form the list
# rejects, in C++17 and in C++20 (the orderings only there), and checks that
# each compile fails and says which forms it takes.
#   cmake -DCXX=<compiler> -DINCLUDE=<dir> -DSOURCE=<cpp> -DWORK=<dir>
#         -P cxx_list_rejects.cmake
set(expected "a comparison returns bool")
set(forms "float;double;unsigned;std::string;another class;std::partial_ordering;float in insert_sorted")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
set(n 0)
set(compiles 0)
foreach(form IN LISTS forms)
  math(EXPR n "${n} + 1")
  foreach(standard 17 20)
    if(standard EQUAL 17 AND form MATCHES "ordering")
      continue() # no orderings before C++20
    endif()
    math(EXPR compiles "${compiles} + 1")
    execute_process(COMMAND "${CXX}" -std=c++${standard} -fsyntax-only
        -I "${INCLUDE}" -DREJECTED=${n} "${SOURCE}"
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(status EQUAL 0)
      string(APPEND failures "${form}, C++${standard}: compiled\n")
    elseif(NOT out MATCHES "${expected}")
      string(APPEND failures
        "${form}, C++${standard}: refused without saying why:\n${out}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS
  "${n} forms refused in ${compiles} compiles, each with the forms taken")
