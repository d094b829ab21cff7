/* SPDX-License-Identifier: MIT */
/*
 * Finding a data node by the identity of its item, or by a comparison with
 * a key.
 */
#include "list_internal.h"

namespace {

/* Pointers, not texts: equal text at another address is another item. */
list_node* find(const list_node* node, const char* item, lnkl_call call) {
  uint32_t at = 0;
  const list_node* n = lnkl_head(node, call);
  for (const list_node* next; (next = n->next_node) != nullptr; n = next) {
    ++at;
    LNKL_ENSURE_STEP(n, next->prev_node, next->position, at, call);
    if (next->item == item) return const_cast<list_node*>(next);
  }
  return nullptr;
}

} // namespace

list_node* list_find_item(const list_node* node, const char* item) {
  return find(node, item, LNKL_CALL("list_find_item"));
}

int32_t list_position_of(const list_node* node, const char* item) {
  const list_node* found = find(node, item, LNKL_CALL("list_position_of"));
  return found != nullptr ? found->position : 0;
}

list_node* list_find_matching(const list_node* node, const char* key,
                              list_compare_data_fn compare, void* data) {
  const lnkl_call call = LNKL_CALL("list_find_matching");
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  uint32_t at = 0;
  const list_node* n = lnkl_head(node, call);
  for (const list_node* next; (next = n->next_node) != nullptr; n = next) {
    ++at;
    LNKL_ENSURE_STEP(n, next->prev_node, next->position, at, call);
    if (compare(next->item, key, data) == 0)
      return const_cast<list_node*>(next);
  }
  return nullptr;
}
