/* SPDX-License-Identifier: MIT */
/*
 * The bottom-up merge sort of a linked list in its plainest form, pass by
 * pass, written from the library's own account of the algorithm: each pass
 * cuts the chain into runs of the current width, merges neighbouring runs
 * two by two, and the width doubles until a pass makes a single merge.
 */
#include "reference_sort.h"

#include "list_internal.h"

namespace {

/* Cuts chain after its first width nodes (all of it when shorter) and
 * returns what followed, or NULL. */
list_node* cut_after(list_node* chain, int32_t width) {
  for (int32_t taken = 1; taken < width && chain->next_node != nullptr; ++taken)
    chain = chain->next_node;
  list_node* rest = chain->next_node;
  chain->next_node = nullptr;
  return rest;
}

/* Hangs the merge of left and right (either may be empty) after tail and
 * returns the new tail. A tie takes the left node: left runs hold the
 * earlier nodes, which keeps the sort stable. */
list_node* merge_after(list_node* tail, list_node* left, list_node* right,
                       list_compare_fn compare) {
  while (left != nullptr || right != nullptr) {
    const bool from_left =
        right == nullptr ||
        (left != nullptr && compare(left->item, right->item) <= 0);
    list_node*& from = from_left ? left : right;
    tail->next_node = from;
    tail = from;
    from = from->next_node;
  }
  tail->next_node = nullptr;
  return tail;
}

} // namespace

list_node* reference_sort(list_node* node, list_compare_fn compare) {
  list_node* head = list_head(node);
  if (head->next_node == nullptr) return head;

  for (int32_t width = 1;; width *= 2) {
    list_node* chain = head->next_node;
    list_node* tail = head;
    int32_t merges = 0;
    while (chain != nullptr) {
      list_node* left = chain;
      list_node* right = cut_after(left, width);
      chain = right != nullptr ? cut_after(right, width) : nullptr;
      tail = merge_after(tail, left, right, compare);
      ++merges;
    }
    if (merges == 1) break;
  }

  for (list_node* n = head; n->next_node != nullptr; n = n->next_node)
    n->next_node->prev_node = n;
  lnkl_renumber(head, 0, nullptr, LNKL_CALL("reference_sort"));
  return head;
}
