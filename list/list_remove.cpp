/* SPDX-License-Identifier: MIT */
/*
 * Unlinking and releasing single data nodes.
 */
#include "list_internal.h"

void list_remove(list_node* node) {
  list_node* prev = node->prev_node;
  if (prev == nullptr) return; /* the head stays for the list's lifetime */
  prev->next_node = node->next_node;
  list_renumber(prev, prev->position);
  list_node_free(node);
}
