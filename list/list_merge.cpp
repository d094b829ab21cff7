/* SPDX-License-Identifier: MIT */
/*
 * Merging one sorted list's data nodes into another's: a single walk that
 * relinks and numbers each node as it is placed, so that the merge costs one
 * comparison per node placed but the last, and no renumbering walk after.
 */
#include "list_internal.h"

list_node* list_merge_with_data(list_node* into, list_node* other,
                                list_compare_data_fn compare, void* data) {
  list_node* head = lnkl_head(into, "list_merge_with_data");
  list_node* giver = lnkl_head(other, "list_merge_with_data");
  LNKL_REQUIRE(compare != nullptr, into, "list_merge_with_data",
               LNKL_NO_COMPARE);
  LNKL_REQUIRE(head != giver, into, "list_merge_with_data", LNKL_SAME_LIST);
  list_node* a = head->next_node;
  list_node* b = giver->next_node;
  if (b == nullptr) return head;
  giver->next_node = nullptr;

  list_node* tail = head;
  int32_t position = 0;
  while (a != nullptr && b != nullptr) {
    list_node* taken;
    /* A tie keeps into's node first, so that equal items stay in the order
     * of the two lists, into's before other's. */
    if (compare(a->item, b->item, data) <= 0) {
      LNKL_REQUIRE_NEXT_LINKED(a, "list_merge_with_data");
      taken = a;
      a = a->next_node;
    } else {
      LNKL_REQUIRE_NEXT_LINKED(b, "list_merge_with_data");
      taken = b;
      b = b->next_node;
    }
    tail->next_node = taken;
    taken->prev_node = tail;
    taken->position = ++position;
    tail = taken;
  }
  list_node* rest = a != nullptr ? a : b;
  tail->next_node = rest;
  rest->prev_node = tail;
  lnkl_renumber(rest, position + 1, nullptr, "list_merge_with_data");
  return head;
}
