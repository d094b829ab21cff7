/* SPDX-License-Identifier: MIT */
/*
 * Finding a data node by the identity of its item, or by a comparison with
 * a key.
 */
#include "list_internal.h"

/* Pointers, not texts: equal text at another address is another item. */
static list_node* find(const list_node* node, const char* item,
                       const char* operation) {
  for (list_node* n = lnkl_head(node, operation)->next_node; n != nullptr;
       n = n->next_node) {
    LNKL_REQUIRE_PREDECESSOR_LINKED(n, operation);
    if (n->item == item) return n;
  }
  (void)operation;
  return nullptr;
}

list_node* list_find_item(const list_node* node, const char* item) {
  return find(node, item, "list_find_item");
}

int32_t list_position_of(const list_node* node, const char* item) {
  const list_node* found = find(node, item, "list_position_of");
  return found != nullptr ? found->position : 0;
}

list_node* list_find_matching(const list_node* node, const char* key,
                              list_compare_data_fn compare, void* data) {
  LNKL_REQUIRE(node != nullptr, node, "list_find_matching", LNKL_NOT_NULL);
  LNKL_REQUIRE(compare != nullptr, node, "list_find_matching", LNKL_NO_COMPARE);
  for (list_node* n = lnkl_head(node, "list_find_matching")->next_node;
       n != nullptr; n = n->next_node) {
    LNKL_REQUIRE_PREDECESSOR_LINKED(n, "list_find_matching");
    if (compare(n->item, key, data) == 0) return n;
  }
  return nullptr;
}
