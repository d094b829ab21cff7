/* SPDX-License-Identifier: MIT */
/*
 * Finding a data node by the identity of its item.
 */
#include "list_internal.h"

list_node* list_find_item(list_node* node, const char* item) {
  /* Pointers, not texts: equal text at another address is another item. */
  for (list_node* n = list_first(node); n != nullptr; n = n->next_node)
    if (n->item == item) return n;
  return nullptr;
}

int32_t list_position_of(list_node* node, const char* item) {
  const list_node* found = list_find_item(node, item);
  return found != nullptr ? found->position : 0;
}
