/* SPDX-License-Identifier: MIT */
/*
 * In the coverage build only: a program that stops with abort (a death
 * test of the checked build, or of the build without exceptions) writes
 * its coverage counters first, so that the code on the way to the abort
 * is counted. abort raises SIGABRT, whose handler here dumps the counters
 * and raises it again with the default action.
 */
#include <signal.h>

extern "C" void __gcov_dump(void);

namespace {

void dump_and_abort(int signal_number) {
  __gcov_dump();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

const bool installed = [] {
  ::signal(SIGABRT, dump_and_abort);
  return true;
}();

} // namespace
