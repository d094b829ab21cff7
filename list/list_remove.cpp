/* SPDX-License-Identifier: MIT */
/*
 * Unlinking and releasing data nodes: one, a run of them, or every one a
 * predicate picks, with one renumbering walk each.
 */
#include "list_internal.h"

void list_remove(list_node* node) {
  const lnkl_call call = LNKL_CALL("list_remove");
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  LNKL_ENSURE_LINKED(node, call);
  list_node* prev = node->prev_node;
  if (prev == nullptr) return; /* the head stays for the list's lifetime */
  list_node* next = node->next_node;
  prev->next_node = next;
  if (next != nullptr) {
    next->prev_node = prev;
    /* Everything after the hole moves down by one. */
    lnkl_renumber(next, prev->position + 1, nullptr, call);
  }
  lnkl_node_free(node);
}

void list_remove_range(list_node* first, list_node* last) {
  const lnkl_call call = LNKL_CALL("list_remove_range");
  LNKL_REQUIRE(first != nullptr, first, call, LNKL_NOT_NULL);
  LNKL_ENSURE_LINKED(first, call);
  list_node* prev = first->prev_node;
  if (prev == nullptr || first == last) return; /* the head stays */
#ifdef LINKED_LIST_CHECKED
  /* last must be reached from first before the chain ends: checked before
   * anything is unlinked, since the release walk below trusts it. */
  const list_node* n = first;
  while (n != nullptr && n != last) {
    LNKL_ENSURE_NEXT_LINKED(n, call);
    n = n->next_node;
  }
  LNKL_REQUIRE(n == last, first, call, LNKL_NOT_AFTER);
#endif
  if (last != nullptr) LNKL_ENSURE_FOLLOWS(last, call);
  prev->next_node = last;
  if (last != nullptr) last->prev_node = prev;
  /* The release walk trusts the chain it frees: in the hardened build each
   * step's position must follow, so that a chain that loops back, or
   * strays into another list, stops here rather than freeing twice. */
  for (list_node* gone = first; gone != last;) {
    list_node* next = gone->next_node;
    if (next != last) LNKL_STEP_FORWARD(gone, call);
    lnkl_node_free(gone);
    gone = next;
  }
  if (last != nullptr) lnkl_renumber(last, prev->position + 1, nullptr, call);
}

int32_t list_remove_if(list_node* node, list_predicate_fn predicate,
                       void* data) {
  const lnkl_call call = LNKL_CALL("list_remove_if");
  list_node* kept = lnkl_head(node, call);
  LNKL_REQUIRE(predicate != nullptr, node, call, LNKL_NO_PREDICATE);
  /* One walk that unlinks as it goes and, once a node has gone, numbers
   * each kept node from the one kept before it: the renumbering rides on
   * the walk instead of following it. A node picked is only unlinked:
   * it waits on a chain of its own next links, and every one is freed
   * after the last call of predicate, so that a predicate may still read
   * an item, or a node, that an earlier call picked. */
  list_node* picked = nullptr;
  int32_t removed = 0;
  int32_t met = 0; /* data nodes met, removed ones included */
  for (list_node* n = kept->next_node; n != nullptr;) {
    /* n's back link and number are as the list had them: nothing the walk
     * changed wrote them but to keep them so. */
    ++met;
    LNKL_ENSURE_STEP(kept, n->prev_node, n->position, met, call);
    list_node* next = n->next_node;
    if (predicate(n->item, data) != 0) {
      LNKL_ENSURE_NEXT_LINKED(n, call);
      kept->next_node = next;
      if (next != nullptr) next->prev_node = kept;
      n->next_node = picked;
      picked = n;
      ++removed;
    } else {
      if (removed != 0) lnkl_link_after(kept, n);
      kept = n;
    }
    n = next;
  }
  while (picked != nullptr) {
    list_node* next = picked->next_node;
    lnkl_node_free(picked);
    picked = next;
  }
  return removed;
}
