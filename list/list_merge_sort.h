/* SPDX-License-Identifier: MIT */
/*
 * The in-place merges, for list_sort, list_sort_with_data, the buffered
 * sorts when they have no buffer, and list_merge_with_data: a stable
 * bottom-up merge sort over the next_node chain, merging depth first. Its
 * ideas are published ones: the bottom-up merge sort of a linked list;
 * pending runs kept on a stack threaded through the back links; and the
 * back links rebuilt in the last merge, as the Linux kernel's list sort
 * does.
 *
 * The pairs of runs that meet are exactly those of the plain pass-by-pass
 * sort: aligned runs of 1, 2, 4, ... nodes merge two by two, and the shorter
 * runs left at the tail merge from the smallest up. Only the order of the
 * merges differs. Pass by pass, a long list is walked once per doubling of
 * the run width, each walk a trip through memory; here two runs merge the
 * moment both are complete, while their nodes are still in cache. Since the
 * same runs meet, the result and every comparison (which items, which on the
 * left, how many) are those of the pass-by-pass sort.
 *
 * Positions and back links are dead while the sort runs, so they carry the
 * bookkeeping: the first node of each pending run holds the run's length in
 * position and the run below it on the stack in prev_node. A new node enters
 * as a run of one; while the run on top of the stack is as long as the new
 * one, the two merge, just as a binary counter carries. The last merge puts
 * every back link and position right again. No allocation, no recursion, no
 * arrays: the sort cannot fail.
 *
 * Everything here is a template over the form of the comparison, in an
 * unnamed namespace: each form, in each file, gets its own copy, whose
 * calls to the comparison are direct.
 */
#ifndef LNKL_LIST_MERGE_SORT_H
#define LNKL_LIST_MERGE_SORT_H

#include "list_internal.h"

/* Long merges wait on memory: the node after each run's front is known a
 * whole comparison before it may be needed, so it is asked for then. A run
 * of the sort ends at a sentinel node of the sort's own (below), never at
 * NULL, so what is asked for at a run's end is an address in cache, not
 * NULL: a request some processors serve slowly, and always in vain, which a
 * branch to skip it would cost more than it saves where it is cheap. */

namespace {

/* Whether the front of the earlier run goes first. A tie keeps the earlier
 * node in front, which is all that makes the sort stable. */
template <class Compare>
inline bool earlier_first(const Compare& compare, const list_node* earlier,
                          const list_node* later) {
  LNKL_PREFETCH(earlier->next_node);
  LNKL_PREFETCH(later->next_node);
  return compare(earlier->item, later->item) <= 0;
}

/* One merged chain from two sorted, non-empty runs, each ending at end;
 * every node of earlier stood before every node of later. Only next_node is
 * kept up. The loop has no branch on the comparison's result: which run
 * gives the next node is a selection, since a sort's comparisons are as
 * unpredictable as its input. Runs end at end by identity, never by
 * address order: end may lie anywhere, the stack of a thread below the
 * heap included. */
template <class Compare>
list_node* merge_runs(const Compare& compare, list_node* earlier,
                      list_node* later, const list_node* end) {
  list_node* front;
  if (earlier_first(compare, earlier, later)) {
    front = earlier;
    earlier = earlier->next_node;
  } else {
    front = later;
    later = later->next_node;
  }
  list_node* back = front;
  while (earlier != end && later != end) {
    list_node*& source =
        earlier_first(compare, earlier, later) ? earlier : later;
    back->next_node = source;
    back = source;
    source = source->next_node;
  }
  back->next_node = earlier != end ? earlier : later;
  return front;
}

/* The merge that ends a sort, or merges two lists: the runs earlier and
 * later, each ending at end (either may be empty, end itself), linked
 * behind head, every node both ways with its position, and the chain
 * ended with NULL. So the merged list is not walked again afterwards.
 * taken(node) is called for each node as it is taken, before its links
 * and number change: where the runs are a list's own chains, it checks
 * them. */
template <class Compare, class Taken>
void merge_behind(const Compare& compare, list_node* head, list_node* earlier,
                  list_node* later, const list_node* end, const Taken& taken) {
  list_node* back = head;
  for (;;) {
    list_node* node;
    if (earlier == end) {
      node = later;
      if (node == end) break;
      later = later->next_node;
    } else if (later == end || earlier_first(compare, earlier, later)) {
      node = earlier;
      earlier = earlier->next_node;
    } else {
      node = later;
      later = later->next_node;
    }
    taken(node);
    lnkl_link_after(back, node);
    back = node;
  }
  back->next_node = nullptr;
}

/* The sorting merges need no check as they take a node: their runs are
 * the sort's own. */
struct unchecked {
  void operator()(const list_node*) const {}
};

/* Sorts the data nodes behind head in place. */
template <class Compare>
void sort_in_place(list_node* head, const Compare& compare, lnkl_call call) {
  list_node* rest = head->next_node;
  if (rest == nullptr) return;
  /* Each node's links and number are read before the sort reuses them. */
  LNKL_STEP_BACK(rest, call);

  /* Where every run ends while the sort runs, in place of NULL (see
   * LNKL_PREFETCH): only its address is used. */
  list_node end_of_run{};
  list_node* const end = &end_of_run;

  /* Every node but the last enters the stack. The merges the last one would
   * set off are the first of the fold below, so holding it back changes no
   * pair of runs and leaves the final merge to the fold. */
  list_node* pending = nullptr;
  uint32_t at = 1; /* rest's position, in a whole list */
  for (list_node* next; (next = rest->next_node) != nullptr;) {
    ++at;
    LNKL_ENSURE_STEP(rest, next->prev_node, next->position, at, call);
    list_node* run = rest;
    rest = next;
    run->next_node = end;
    int32_t length = 1;
    while (pending != nullptr && pending->position == length) {
      list_node* below = pending->prev_node;
      run = merge_runs(compare, pending, run, end);
      pending = below;
      length *= 2;
    }
    run->position = length;
    run->prev_node = pending;
    pending = run;
  }

  /* The runs left on the stack, smallest first, as the last passes would
   * merge them; the bottom one meets the rest in the final merge. */
  rest->next_node = end;
  list_node* run = rest;
  while (pending != nullptr && pending->prev_node != nullptr) {
    list_node* below = pending->prev_node;
    run = merge_runs(compare, pending, run, end);
    pending = below;
  }
  merge_behind(compare, head, pending != nullptr ? pending : end, run, end,
               unchecked{});
}

} // namespace

#endif /* LNKL_LIST_MERGE_SORT_H */
