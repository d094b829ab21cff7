/* SPDX-License-Identifier: MIT */
/*
 * Unlinking and releasing data nodes: one, a run of them, or every one a
 * predicate picks, with one renumbering walk each.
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
  lnkl_renumber(prev, prev->position, nullptr, "list_remove");
  lnkl_node_free(node);
}

void list_remove_range(list_node* first, list_node* last) {
  LNKL_REQUIRE(first != nullptr, first, "list_remove_range", LNKL_NOT_NULL);
  LNKL_REQUIRE_LINKED(first, "list_remove_range");
  list_node* prev = first->prev_node;
  if (prev == nullptr || first == last) return; /* the head stays */
#ifdef LINKED_LIST_CHECKED
  /* last must be reached from first before the chain ends: checked before
   * anything is unlinked, since the release walk below trusts it. */
  const list_node* n = first;
  while (n != nullptr && n != last) {
    LNKL_REQUIRE_NEXT_LINKED(n, "list_remove_range");
    n = n->next_node;
  }
  LNKL_REQUIRE(n == last, first, "list_remove_range", LNKL_NOT_AFTER);
#endif
  prev->next_node = last;
  if (last != nullptr) last->prev_node = prev;
  for (list_node* gone = first; gone != last;) {
    list_node* next = gone->next_node;
    lnkl_node_free(gone);
    gone = next;
  }
  lnkl_renumber(prev, prev->position, nullptr, "list_remove_range");
}

int32_t list_remove_if(list_node* node, list_predicate_fn predicate,
                       void* data) {
  list_node* kept = lnkl_head(node, "list_remove_if");
  LNKL_REQUIRE(predicate != nullptr, node, "list_remove_if", LNKL_NO_PREDICATE);
  /* One walk that unlinks as it goes and, once a node has gone, numbers
   * each kept node from the one kept before it: the renumbering rides on
   * the walk instead of following it. */
  int32_t removed = 0;
  for (list_node* n = kept->next_node; n != nullptr;) {
    LNKL_REQUIRE_NEXT_LINKED(n, "list_remove_if");
    list_node* next = n->next_node;
    if (predicate(n->item, data) != 0) {
      kept->next_node = next;
      if (next != nullptr) next->prev_node = kept;
      lnkl_node_free(n);
      ++removed;
    } else {
      if (removed != 0) n->position = kept->position + 1;
      kept = n;
    }
    n = next;
  }
  return removed;
}
