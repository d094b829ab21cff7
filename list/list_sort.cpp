/* SPDX-License-Identifier: MIT */
/*
 * Stable bottom-up merge sort over the next_node chain, merging depth first.
 *
 * The merges are exactly those of the classic pass-by-pass bottom-up sort:
 * aligned runs of 1, 2, 4, ... nodes merge pairwise, and the shorter runs
 * left at the tail of the chain merge from the smallest up. Only the order
 * differs. A pass-by-pass sort walks the whole chain once per run width,
 * which on a long list means one trip through memory per doubling; here two
 * runs merge as soon as both are complete, while their nodes are still in
 * cache. The same pairs of runs meet, so the result and every comparison
 * (which items, in which order, how many) are those of the pass-by-pass sort.
 *
 * Pending runs wait on a stack threaded through the prev_node of each run's
 * first node: back links are dead while sorting, and the last merge rebuilds
 * them with the positions. The stack holds one run per set bit of the count of
 * nodes taken so far, smallest on top, so taking a node when the count ends in
 * t one bits makes t merges of equal-sized runs. No allocation, no recursion,
 * no arrays: the sort cannot fail.
 */
#include "list_internal.h"

/* Long merges wait on memory: the next node of either run is known a whole
 * comparison before it is needed, so it is asked for then. */
#if defined(__GNUC__)
#define PREFETCH(node) __builtin_prefetch(node)
#else
#define PREFETCH(node) ((void)0)
#endif

/* Whether the next node comes from a, the run of earlier nodes. */
static inline bool takes_a(list_compare_fn compare, const list_node* a,
                           const list_node* b) {
  PREFETCH(a->next_node);
  PREFETCH(b->next_node);
  /* if equal, take 'a' -- important for sort stability */
  return compare(a->item, b->item) <= 0;
}

/* Merges two non-empty sorted chains; a's nodes came first in the list. */
static list_node* merge(list_compare_fn compare, list_node* a, list_node* b) {
  list_node* merged;
  list_node** tail = &merged;
  for (;;) {
    if (takes_a(compare, a, b)) {
      *tail = a;
      tail = &a->next_node;
      a = a->next_node;
      if (a == nullptr) {
        *tail = b;
        return merged;
      }
    } else {
      *tail = b;
      tail = &b->next_node;
      b = b->next_node;
      if (b == nullptr) {
        *tail = a;
        return merged;
      }
    }
  }
}

/* The last merge (either run may be empty), which also restores what the
 * others leave dead: every back link, from the head on, and the positions
 * 1..n. Walking the leftover of the longer run here saves a separate walk
 * over the whole sorted list. */
static void merge_final(list_compare_fn compare, list_node* head, list_node* a,
                        list_node* b) {
  list_node* tail = head;
  int32_t position = 0;
  while (a != nullptr || b != nullptr) {
    list_node* take;
    if (b == nullptr || (a != nullptr && takes_a(compare, a, b))) {
      take = a;
      a = a->next_node;
    } else {
      take = b;
      b = b->next_node;
    }
    tail->next_node = take;
    take->prev_node = tail;
    take->position = ++position;
    tail = take;
  }
}

list_node* list_sort(list_node* node, list_compare_fn compare) {
  list_node* head = list_head(node);
  list_node* input = head->next_node;
  if (input == nullptr) return head;

  /* Every node but the last goes onto the stack. The merges the last node
   * would set off are the first merges of the fold below, so leaving it out
   * changes no pair of runs, and makes the final merge always the fold's. */
  list_node* pending = nullptr;
  uint32_t count = 0;
  while (input->next_node != nullptr) {
    list_node* run = input;
    input = input->next_node;
    run->next_node = nullptr;
    for (uint32_t bits = count; bits & 1u; bits >>= 1) {
      list_node* left = pending;
      pending = left->prev_node;
      run = merge(compare, left, run);
    }
    run->prev_node = pending;
    pending = run;
    ++count;
  }

  /* The rest, from the smallest run up, as the last passes would; a single
   * node leaves nothing pending and goes through the final merge alone. */
  list_node* run = input;
  while (pending != nullptr && pending->prev_node != nullptr) {
    list_node* left = pending;
    pending = left->prev_node;
    run = merge(compare, left, run);
  }
  merge_final(compare, head, pending, run);
  return head;
}
