/* SPDX-License-Identifier: MIT */
/*
 * For a whole program under test: LINKED_LIST_FAIL_ALLOC=N makes its N-th
 * node allocation fail, and a program that ends with nodes still allocated
 * says so on standard error and exits with status 3, so that a test reading
 * its output and status sees the leak.
 */
#include <stdio.h>
#include <stdlib.h>

#include "alloc_fault.h"

namespace {

void check_released() {
  long live = alloc_fault_live();
  if (live == 0) return;
  fprintf(stderr, "%ld list node(s) never released\n", live);
  fflush(stderr);
  _Exit(3);
}

struct Arm {
  Arm() {
    if (const char* n = getenv("LINKED_LIST_FAIL_ALLOC")) {
      alloc_fault_fail_at(atol(n));
    }
    atexit(check_released);
  }
} arm;

} // namespace
