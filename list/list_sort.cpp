/* SPDX-License-Identifier: MIT */
/*
 * Sorting in place, by the merges of list_merge_sort.h.
 */
#include "list_internal.h"
#include "list_merge_sort.h"

// Nodes are relinked, not copied, so pointers to them stay valid though their positions may
// change.
list_node* list_sort(list_node* node, list_compare_fn compare) {
  const lnkl_call call = LNKL_CALL("list_sort");
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  list_node* head = lnkl_head(node, call);
  // compare must not navigate the list: links and positions are in flux until this returns.
  sort_in_place(head, lnkl_plain_compare{compare}, call);
  return head;
}

list_node* list_sort_with_data(list_node* node, list_compare_data_fn compare,
                               void* data) {
  const lnkl_call call = LNKL_CALL("list_sort_with_data");
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  list_node* head = lnkl_head(node, call);
  // data travels inside the comparison object, so one sort template serves both forms.
  sort_in_place(head, lnkl_data_compare{compare, data}, call);
  return head;
}
