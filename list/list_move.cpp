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
 * new number is known when it is met: the last node becomes the first, and
 * each node met is linked after the one met before it. The head, which
 * the first node follows, is met only at the walk's end: until then a
 * stand-in at its position 0 takes its place. */
list_node* list_reverse(list_node* node) {
  const lnkl_call call = LNKL_CALL("list_reverse");
  list_node* at = lnkl_last(node, call);
  list_node stand_in{};
  list_node* back = &stand_in;
  for (list_node* before; (before = at->prev_node) != nullptr;) {
    LNKL_STEP_BACK(at, call);
    lnkl_link_after(back, at);
    back = at;
    at = before;
  }
  LNKL_ENSURE(at->position == 0, at, call, LNKL_NOT_A_HEAD);
  if (back != &stand_in) {
    lnkl_link_after(at, stand_in.next_node);
    back->next_node = nullptr; /* the old first node now ends the chain */
  }
  return at;
}

list_node* list_splice(list_node* after, list_node* other) {
  const lnkl_call call = LNKL_CALL("list_splice");
  LNKL_REQUIRE(after != nullptr, after, call, LNKL_NOT_NULL);
  LNKL_ENSURE_LINKED(after, call);
  list_node* other_head = lnkl_head(other, call);
  LNKL_REQUIRE(other_head != after, after, call, LNKL_SAME_LIST);
  list_node* first = other_head->next_node;
  if (first == nullptr || other_head == after) return nullptr;
  LNKL_ENSURE(first->prev_node == other_head, first, call, LNKL_BROKEN_LINK);
  /* One walk over the moved nodes finds the last of them and gives each
   * the number it will hold. It passes after, and so renumbers it, only
   * when the two are of one list: then the numbers go back, and nothing
   * else has changed. */
  const int32_t at = after->position;
  list_node* last = lnkl_renumber(first, at + 1, nullptr, call);
  if (after->position != at) {
    lnkl_renumber(first, 1, nullptr, call);
    LNKL_REQUIRE(false, after, call, LNKL_SAME_LIST);
    return nullptr;
  }
  other_head->next_node = nullptr;

  list_node* next = after->next_node;
  after->next_node = first;
  first->prev_node = after;
  last->next_node = next;
  if (next != nullptr) {
    next->prev_node = last;
    lnkl_renumber(next, last->position + 1, nullptr, call);
  }
  return first;
}

namespace {

/* Whether a and b are nodes of one list, told by the stored positions alone:
 * in one list, walking back from the higher-numbered node as many steps as
 * the numbers differ lands on the other, and in two lists on some other
 * node. O(difference of the positions). */
bool one_list(const list_node* a, const list_node* b, lnkl_call call) {
  if (a->position < b->position) {
    const list_node* swap = a;
    a = b;
    b = swap;
  }
  uint32_t at = static_cast<uint32_t>(a->position);
  for (int32_t steps = a->position - b->position; steps > 0; --steps) {
    const list_node* prev = a->prev_node;
    /* A node without a predecessor here is a data node that lost its back
     * link: the walk must not step off it. */
    LNKL_ENSURE(prev != nullptr, a, call, LNKL_NOT_A_HEAD);
    --at;
    LNKL_ENSURE_STEP(a, prev->next_node, prev->position, at, call);
    a = prev;
  }
  return a == b;
}

/* Moves the run first..last, of one list, to follow after. */
list_node* move_run(list_node* after, list_node* first, list_node* last,
                    lnkl_call call) {
  LNKL_REQUIRE(after != nullptr, after, call, LNKL_NOT_NULL);
  LNKL_REQUIRE(first != nullptr, first, call, LNKL_NOT_NULL);
  LNKL_REQUIRE(last != nullptr, last, call, LNKL_NOT_NULL);
  LNKL_REQUIRE(first->prev_node != nullptr, first, call, LNKL_MOVE_HEAD);
  LNKL_ENSURE_LINKED(after, call);
  LNKL_ENSURE_FOLLOWS(first, call);
  LNKL_ENSURE_NEXT_LINKED(first, call);
#ifdef LINKED_LIST_CHECKED
  /* last must follow first in its list, and after must stand outside the
   * run: checked before a link changes, since the relinking trusts both. */
  const list_node* n = first;
  for (; n != nullptr; n = n->next_node) {
    LNKL_ENSURE_NEXT_LINKED(n, call);
    LNKL_REQUIRE(n != after, after, call, LNKL_INSIDE_RUN);
    if (n == last) break;
  }
  LNKL_REQUIRE(n == last, first, call, LNKL_NOT_AFTER);
#endif
  if (last != first) {
    LNKL_ENSURE_FOLLOWS(last, call);
    LNKL_ENSURE_NEXT_LINKED(last, call);
  }
  list_node* before = first->prev_node;
  if (after == before) return first; /* already there */
  /* Read before the links change, while the numbers still describe them. */
  const bool same = one_list(after, first, call);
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
    if (beyond != nullptr)
      lnkl_renumber(beyond, before->position + 1, nullptr, call);
    lnkl_renumber(first, after->position + 1, nullptr, call);
  } else if (earlier) {
    /* after, the run, then the nodes the run jumped over, ending at before. */
    lnkl_renumber(first, after->position + 1, before, call);
  } else {
    /* before, the nodes the run jumped over, ending at after, then the run. */
    lnkl_renumber(before->next_node, before->position + 1, last, call);
  }
  return first;
}

} // namespace

list_node* list_move(list_node* after, list_node* node) {
  const lnkl_call call = LNKL_CALL("list_move");
  if (after == node) { /* after itself: nothing moves */
    LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
    LNKL_REQUIRE(node->prev_node != nullptr, node, call, LNKL_MOVE_HEAD);
    return node;
  }
  return move_run(after, node, node, call);
}

list_node* list_move_range(list_node* after, list_node* first,
                           list_node* last) {
  return move_run(after, first, last, LNKL_CALL("list_move_range"));
}
