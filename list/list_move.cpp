/* SPDX-License-Identifier: MIT */
/*
 * Relinking data nodes without allocating: reversing a list, and moving
 * one list's nodes into another. Only links change hands, so every node
 * keeps its item and every pointer to it stays valid; the positions are
 * renumbered once, by the one renumbering walk.
 */
#include "list_internal.h"

list_node* list_reverse(list_node* node) {
  list_node* head = lnkl_head(node, "list_reverse");
  list_node* first = head->next_node;
  if (first == nullptr) return head;
  /* Each node's two links trade places; the old first node ends the
   * chain, and the old last one follows the head. */
  list_node* last = first;
  for (list_node* n = first; n != nullptr;) {
    LNKL_REQUIRE_NEXT_LINKED(n, "list_reverse");
    list_node* next = n->next_node;
    n->next_node = n->prev_node;
    n->prev_node = next;
    last = n;
    n = next;
  }
  first->next_node = nullptr;
  head->next_node = last;
  last->prev_node = head;
  lnkl_renumber(last, 1, "list_reverse");
  return head;
}

list_node* list_splice(list_node* after, list_node* other) {
  LNKL_REQUIRE(after != nullptr, after, "list_splice", LNKL_NOT_NULL);
  LNKL_REQUIRE_LINKED(after, "list_splice");
  list_node* other_head = lnkl_head(other, "list_splice");
  LNKL_REQUIRE(other_head != after, after, "list_splice", LNKL_SAME_LIST);
  list_node* first = other_head->next_node;
  if (first == nullptr) return nullptr;
  list_node* last = first;
  while (last->next_node != nullptr) {
    LNKL_REQUIRE(last != after, after, "list_splice", LNKL_SAME_LIST);
    LNKL_REQUIRE_NEXT_LINKED(last, "list_splice");
    last = last->next_node;
  }
  LNKL_REQUIRE(last != after, after, "list_splice", LNKL_SAME_LIST);
  other_head->next_node = nullptr;

  list_node* next = after->next_node;
  after->next_node = first;
  first->prev_node = after;
  last->next_node = next;
  if (next != nullptr) next->prev_node = last;
  lnkl_renumber(after, after->position, "list_splice");
  return first;
}
