/* SPDX-License-Identifier: MIT */
/*
 * Merging one sorted list's data nodes into another's: the sort's final
 * merge (list_merge_sort.h), which relinks and numbers each node as it is
 * placed, so that the merge costs one comparison per node placed but the
 * last, and no renumbering walk after.
 */
#include "list_internal.h"
#include "list_merge_sort.h"

list_node* list_merge_with_data(list_node* into, list_node* other,
                                list_compare_data_fn compare, void* data) {
  const lnkl_call call = LNKL_CALL("list_merge_with_data");
  list_node* head = lnkl_head(into, call);
  list_node* giver = lnkl_head(other, call);
  LNKL_REQUIRE(compare != nullptr, into, call, LNKL_NO_COMPARE);
  LNKL_REQUIRE(head != giver, into, call, LNKL_SAME_LIST);
  list_node* a = head->next_node;
  list_node* b = giver->next_node;
  if (b == nullptr || head == giver) return head;
  if (a != nullptr) LNKL_STEP_BACK(a, call);
  LNKL_STEP_BACK(b, call);
  giver->next_node = nullptr;
  /* The two chains are the lists' own, so each node taken has its step to
   * its successor checked before its links and number change. A tie keeps
   * into's node first, so that equal items stay in the order of the two
   * lists, into's before other's. */
  merge_behind(lnkl_data_compare{compare, data}, head, a, b, nullptr,
               [&](const list_node* node) {
                 if (node->next_node != nullptr) LNKL_STEP_FORWARD(node, call);
               });
  return head;
}
