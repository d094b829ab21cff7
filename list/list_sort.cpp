/* SPDX-License-Identifier: MIT */
/*
 * Stable bottom-up merge sort over the next_node chain, merging depth first.
 * Its ideas are published ones: the bottom-up merge sort of a linked list;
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
 */
#include "list_internal.h"

/* Long merges wait on memory: the node after a run's new front is known a
 * comparison before it may be needed, so it is asked for then; at a run's
 * end there is none, and nothing is asked for. */
#if defined(__GNUC__)
#define LNKL_PREFETCH(node) __builtin_prefetch(node)
#else
#define LNKL_PREFETCH(node) ((void)0)
#endif

namespace {

inline void prefetch_next(const list_node* node) {
  const list_node* next = node->next_node;
  if (next != nullptr) LNKL_PREFETCH(next);
}

/* Whether the front of the earlier run goes first. A tie keeps the earlier
 * node in front, which is all that makes the sort stable. */
template <class Compare>
inline bool earlier_first(const Compare& compare, const list_node* earlier,
                          const list_node* later) {
  return compare(earlier->item, later->item) <= 0;
}

/* One merged chain from two sorted, non-empty ones; every node of earlier
 * stood before every node of later. Only next_node is kept up, and it is
 * written only where the merge turns from one run to the other: while one
 * run keeps going first, its nodes are linked in order already, and the
 * merge only walks them. Each node that becomes a front has its successor
 * asked for, once. The comparisons are those of taking one node at a time:
 * the same pairs, the same one on the left, in the same order. */
template <class Compare>
list_node* merge_runs(const Compare& compare, list_node* earlier,
                      list_node* later) {
  bool earlier_goes = earlier_first(compare, earlier, later);
  list_node* const front = earlier_goes ? earlier : later;
  for (;;) {
    if (earlier_goes) {
      list_node* back = earlier;
      earlier = earlier->next_node;
      while (earlier != nullptr &&
             (prefetch_next(earlier), earlier_first(compare, earlier, later))) {
        back = earlier;
        earlier = earlier->next_node;
      }
      back->next_node = later;
      if (earlier == nullptr) return front;
    } else {
      list_node* back = later;
      later = later->next_node;
      while (later != nullptr &&
             (prefetch_next(later), !earlier_first(compare, earlier, later))) {
        back = later;
        later = later->next_node;
      }
      back->next_node = earlier;
      if (later == nullptr) return front;
    }
    earlier_goes = !earlier_goes;
  }
}

/* The last merge, behind head: earlier may be empty when the list holds one
 * node. It also rebuilds what the others leave dead, every back link and the
 * positions 1..n, so the sorted list is not walked again afterwards. */
template <class Compare>
void merge_into_head(const Compare& compare, list_node* head,
                     list_node* earlier, list_node* later) {
  list_node* back = head;
  int32_t position = 0;
  const auto link = [&back, &position](list_node* taken) {
    back->next_node = taken;
    taken->prev_node = back;
    taken->position = ++position;
    back = taken;
  };
  if (earlier != nullptr) {
    while (later != nullptr) {
      if (earlier_first(compare, earlier, later)) {
        link(earlier);
        earlier = earlier->next_node;
        if (earlier == nullptr) break;
        prefetch_next(earlier);
      } else {
        link(later);
        later = later->next_node;
        if (later != nullptr) prefetch_next(later);
      }
    }
  }
  /* What is left of either run follows in its own order. */
  for (list_node* rest = earlier != nullptr ? earlier : later; rest != nullptr;
       rest = rest->next_node)
    link(rest);
  back->next_node = nullptr;
}

/* The sort itself, for either form of comparison: the plain function, or
 * the one that carries the caller's data. Each form gets a copy of its own
 * from the compiler, so neither pays for the other. */
template <class Compare>
list_node* sort_list(list_node* node, const Compare& compare,
                     const char* operation) {
  list_node* head = lnkl_head(node, operation);
  list_node* rest = head->next_node;
  if (rest == nullptr) return head;

  /* Every node but the last enters the stack. The merges the last one would
   * set off are the first of the fold below, so holding it back changes no
   * pair of runs and leaves the final merge to the fold. */
  list_node* pending = nullptr;
  while (rest->next_node != nullptr) {
    list_node* run = rest;
    rest = rest->next_node;
    run->next_node = nullptr;
    int32_t length = 1;
    while (pending != nullptr && pending->position == length) {
      list_node* below = pending->prev_node;
      run = merge_runs(compare, pending, run);
      pending = below;
      length *= 2;
    }
    run->position = length;
    run->prev_node = pending;
    pending = run;
  }

  /* The runs left on the stack, smallest first, as the last passes would
   * merge them; the bottom one meets the rest in the final merge. */
  list_node* run = rest;
  while (pending != nullptr && pending->prev_node != nullptr) {
    list_node* below = pending->prev_node;
    run = merge_runs(compare, pending, run);
    pending = below;
  }
  merge_into_head(compare, head, pending, run);
  return head;
}

} // namespace

list_node* list_sort(list_node* node, list_compare_fn compare) {
  LNKL_REQUIRE(compare != nullptr, node, "list_sort", LNKL_NO_COMPARE);
  return sort_list(node, lnkl_plain_compare{compare}, "list_sort");
}

list_node* list_sort_with_data(list_node* node, list_compare_data_fn compare,
                               void* data) {
  LNKL_REQUIRE(compare != nullptr, node, "list_sort_with_data",
               LNKL_NO_COMPARE);
  return sort_list(node, lnkl_data_compare{compare, data},
                   "list_sort_with_data");
}
