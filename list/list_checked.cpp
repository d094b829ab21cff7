/* SPDX-License-Identifier: MIT */
/*
 * The checked build's one voice: a broken precondition is named on standard
 * error and the program stops, at the call that broke it rather than at the
 * crash or leak that would follow. Compiled only with LINKED_LIST_CHECKED.
 */
#include <stdio.h>
#include <stdlib.h>

#include "list_internal.h"

void lnkl_violation(const char* operation, const char* rule) {
  fprintf(stderr, "linked_list: %s: %s\n", operation, rule);
  fflush(stderr);
  abort();
}
