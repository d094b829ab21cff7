/* SPDX-License-Identifier: MIT */
/*
 * Unlinking and releasing single data nodes.
 */
#include "list_internal.h"

void list_remove(list_node* node) {
  LNKL_REQUIRE(node != nullptr, node, "list_remove", LNKL_NOT_NULL);
  LNKL_REQUIRE_LINKED(node, "list_remove");
  list_node* prev = node->prev_node;
  if (prev == nullptr) return; /* the head stays for the list's lifetime */
  list_node* next = node->next_node;
  prev->next_node = next;
  if (next != nullptr) next->prev_node = prev;
  /* Everything after the hole moves down by one. */
  lnkl_renumber(prev, prev->position, "list_remove");
  lnkl_node_free(node);
}
