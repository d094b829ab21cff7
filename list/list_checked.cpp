/* SPDX-License-Identifier: MIT */
/*
 * The checked build's one voice: a broken precondition is named on standard
 * error and the program stops, at the call that broke it rather than at the
 * crash or leak that would follow. Compiled only with LINKED_LIST_CHECKED.
 */
#include <stdio.h>
#include <stdlib.h>

#include "list_internal.h"

void lnkl_violation(const char* operation, const char* rule,
                    const list_node* node) {
  /* The address and the stored position find the node in a debugger; a
   * NULL node has neither. */
  if (node != nullptr) {
    fprintf(stderr, "linked_list: %s: %s (node %p, position %ld)\n", operation,
            rule, static_cast<const void*>(node),
            static_cast<long>(node->position));
  } else {
    fprintf(stderr, "linked_list: %s: %s\n", operation, rule);
  }
  fflush(stderr);
  abort();
}
