/* SPDX-License-Identifier: MIT */
/*
 * Relinking data nodes without allocating: reversing a list, moving one
 * list's nodes into another, and moving one node or a run of them to
 * another place, in their own list or another. Only links change hands, so
 * every node keeps its item and every pointer to it stays valid; the
 * positions are renumbered once per list touched, by the one renumbering
 * walk, and within one list only over the span the move crossed.
 */
#include "list_internal.h"

/* The walk that reverses runs back from the last node, so that each node's
 * new number is known when it is met: the last node becomes the first. */
list_node* list_reverse(list_node* node) {
  LNKL_REQUIRE(node != nullptr, node, "list_reverse", LNKL_NOT_NULL);
  list_node* last = node;
  while (last->next_node != nullptr) {
    LNKL_REQUIRE_SUCCESSOR_LINKED(last, "list_reverse");
    last = last->next_node;
  }
  /* Each node's two links trade places: its old successor, the node met
   * just before it, is its new predecessor. */
  list_node* met = nullptr;
  list_node* at = last;
  int32_t position = 1;
  while (at->prev_node != nullptr) {
    LNKL_REQUIRE_PREDECESSOR_LINKED(at, "list_reverse");
    list_node* before = at->prev_node;
    at->next_node = before;
    at->prev_node = met;
    at->position = position++;
    met = at;
    at = before;
  }
  list_node* head = at;
  if (met != nullptr) { /* the old first node now ends the chain */
    met->next_node = nullptr;
    head->next_node = last;
    last->prev_node = head;
  }
  return head;
}

list_node* list_splice(list_node* after, list_node* other) {
  LNKL_REQUIRE(after != nullptr, after, "list_splice", LNKL_NOT_NULL);
  LNKL_REQUIRE_LINKED(after, "list_splice");
  list_node* other_head = lnkl_head(other, "list_splice");
  LNKL_REQUIRE(other_head != after, after, "list_splice", LNKL_SAME_LIST);
  list_node* first = other_head->next_node;
  if (first == nullptr) return nullptr;
  /* One walk over the moved nodes finds the last of them and gives each the
   * number it will hold; the renumbering then starts after them. */
  int32_t position = after->position + 1;
  list_node* last = first;
  for (;;) {
    LNKL_REQUIRE(last != after, after, "list_splice", LNKL_SAME_LIST);
    last->position = position;
    if (last->next_node == nullptr) break;
    LNKL_REQUIRE_SUCCESSOR_LINKED(last, "list_splice");
    last = last->next_node;
    ++position;
  }
  other_head->next_node = nullptr;

  list_node* next = after->next_node;
  after->next_node = first;
  first->prev_node = after;
  last->next_node = next;
  if (next != nullptr) {
    next->prev_node = last;
    lnkl_renumber(next, position + 1, nullptr, "list_splice");
  }
  return first;
}

/* Whether a and b are nodes of one list, told by the stored positions alone:
 * in one list, walking back from the higher-numbered node as many steps as
 * the numbers differ lands on the other, and in two lists on some other
 * node. O(difference of the positions). */
static bool one_list(const list_node* a, const list_node* b,
                     const char* operation) {
  if (a->position < b->position) {
    const list_node* swap = a;
    a = b;
    b = swap;
  }
  for (int32_t steps = a->position - b->position; steps > 0; --steps) {
    LNKL_REQUIRE_PREDECESSOR_LINKED(a, operation);
    a = a->prev_node;
  }
  (void)operation;
  return a == b;
}

/* Moves the run first..last, of one list, to follow after. */
static list_node* move_run(list_node* after, list_node* first, list_node* last,
                           const char* operation) {
  LNKL_REQUIRE(after != nullptr, after, operation, LNKL_NOT_NULL);
  LNKL_REQUIRE(first != nullptr, first, operation, LNKL_NOT_NULL);
  LNKL_REQUIRE(last != nullptr, last, operation, LNKL_NOT_NULL);
  LNKL_REQUIRE(first->prev_node != nullptr, first, operation, LNKL_MOVE_HEAD);
  LNKL_REQUIRE_LINKED(after, operation);
  LNKL_REQUIRE_PREDECESSOR_LINKED(first, operation);
  LNKL_REQUIRE_NEXT_LINKED(first, operation);
#ifdef LINKED_LIST_CHECKED
  /* last must follow first in its list, and after must stand outside the
   * run: checked before a link changes, since the relinking trusts both. */
  const list_node* n = first;
  for (; n != nullptr; n = n->next_node) {
    LNKL_REQUIRE_NEXT_LINKED(n, operation);
    LNKL_REQUIRE(n != after, after, operation, LNKL_INSIDE_RUN);
    if (n == last) break;
  }
  LNKL_REQUIRE(n == last, first, operation, LNKL_NOT_AFTER);
#endif
  list_node* before = first->prev_node;
  if (after == before) return first; /* already there */
  /* Read before the links change, while the numbers still describe them. */
  const bool same = one_list(after, first, operation);
  const bool earlier = after->position < first->position;

  list_node* beyond = last->next_node;
  before->next_node = beyond;
  if (beyond != nullptr) beyond->prev_node = before;
  list_node* next = after->next_node;
  after->next_node = first;
  first->prev_node = after;
  last->next_node = next;
  if (next != nullptr) next->prev_node = last;

  if (!same) {
    lnkl_renumber(before, before->position, nullptr, operation);
    lnkl_renumber(after, after->position, nullptr, operation);
  } else if (earlier) {
    /* after, the run, then the nodes the run jumped over, ending at before. */
    lnkl_renumber(first, after->position + 1, before, operation);
  } else {
    /* before, the nodes the run jumped over, ending at after, then the run. */
    lnkl_renumber(before->next_node, before->position + 1, last, operation);
  }
  return first;
}

list_node* list_move(list_node* after, list_node* node) {
  if (after == node) { /* after itself: nothing moves */
    LNKL_REQUIRE(node != nullptr, node, "list_move", LNKL_NOT_NULL);
    LNKL_REQUIRE(node->prev_node != nullptr, node, "list_move", LNKL_MOVE_HEAD);
    return node;
  }
  return move_run(after, node, node, "list_move");
}

list_node* list_move_range(list_node* after, list_node* first,
                           list_node* last) {
  return move_run(after, first, last, "list_move_range");
}
