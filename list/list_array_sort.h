/* SPDX-License-Identifier: MIT */
/*
 * Sorting an array of entries, each naming a node, and relinking the list
 * in the array's order: what the buffered sorts (list_sort_buffered.cpp)
 * and the text sort (list_sort_text.cpp) share. The array sort is the
 * bottom-up merge sort with runs of eight first sorted by insertion, as
 * textbooks give it: runs then merge pairwise, the width doubling, back and
 * forth between the buffer's two halves. Input already in order, or in
 * strictly falling order, is recognised before any of that and costs n - 1
 * comparisons and no merge. Two runs in order are copied instead of merged
 * and two in strictly the other order trade places, which keeps input that
 * is mostly so cheap too.
 *
 * Levels of merges run in blocks that fit a core's cache (all levels
 * within one block, then the next block), and only the wider levels stream
 * the whole buffer from memory.
 *
 * Templates over the entry, which holds the node it names in `node`, and
 * over compare(a, b), which tells two entries' order as strcmp does.
 */
#ifndef LNKL_LIST_ARRAY_SORT_H
#define LNKL_LIST_ARRAY_SORT_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "list_internal.h"

namespace {

constexpr size_t run_length = 8;
/* 16384 entries, 256 KiB of 16-byte entries: a block and its spare room
 * fit a core's own cache on most machines. A power of two times run_length,
 * so that blocks end where a level's runs end. */
constexpr size_t block_length = run_length << 11;
/* How many nodes ahead of the relinking their cache lines are asked for. */
constexpr size_t relink_ahead = 32;
/* The first request, 4 KiB of 16-byte entries: a short list asks for
 * little more than it needs, and a long one grows by doubling. */
constexpr size_t first_capacity = 256;

/* Equal items cannot be swapped by reversing a strictly falling stretch,
 * so the reversal keeps a sort stable. */
template <class Entry> void reverse_entries(Entry* first, Entry* end) {
  for (Entry* last = end - 1; first < last; ++first, --last) {
    const Entry swap = *first;
    *first = *last;
    *last = swap;
  }
}

/* A run sorted by insertion, stably: an item moves only past items that
 * sort after it. A strictly falling start is reversed first, which keeps
 * falling stretches to one comparison per item. */
template <class Entry, class Compare>
void insertion_sort(const Compare& compare, Entry* first, Entry* end) {
  Entry* next = first + 1;
  while (next < end && compare(next[-1], *next) > 0) ++next;
  if (next - first > 1) {
    reverse_entries(first, next);
  } else {
    ++next; /* the comparison above placed the second item */
  }
  for (; next < end; ++next) {
    const Entry moving = *next;
    Entry* place = next;
    while (place != first && compare(place[-1], moving) > 0) {
      *place = place[-1];
      --place;
    }
    *place = moving;
  }
}

/* The sorted runs [left, middle) and [middle, end) into out, a tie taking
 * the left run's entry. Which run gives the next entry is a branch, taken
 * as the processor predicts: the next comparison's loads of the items, and
 * of their texts, start while this one is still waiting on memory, and a
 * right guess, half of them, saves the wait. A selection would make every
 * comparison wait on the one before (list_sort's merge selects: there the
 * next node's address is a load that waits anyway). */
template <class Entry, class Compare>
void merge_runs(const Compare& compare, const Entry* left, const Entry* middle,
                const Entry* end, Entry* out) {
  if (compare(middle[-1], *middle) <= 0) {
    memcpy(out, left, static_cast<size_t>(end - left) * sizeof *left);
    return;
  }
  /* Every right item strictly before every left one, as in reversed
   * input: the runs trade places. */
  if (compare(*left, end[-1]) > 0) {
    const size_t right_length = static_cast<size_t>(end - middle);
    memcpy(out, middle, right_length * sizeof *middle);
    memcpy(out + right_length, left,
           static_cast<size_t>(middle - left) * sizeof *left);
    return;
  }
  const Entry* right = middle;
  while (left != middle && right != end) {
    if (compare(*left, *right) > 0)
      *out++ = *right++;
    else
      *out++ = *left++;
  }
  const Entry* rest = left != middle ? left : right;
  const Entry* rest_end = left != middle ? middle : end;
  memcpy(out, rest, static_cast<size_t>(rest_end - rest) * sizeof *rest);
}

/* One level of merges over the entries [begin, end) of from, into the
 * same places in to: runs of width, pairwise, a last unpaired run copied. */
template <class Entry, class Compare>
void merge_level(const Compare& compare, const Entry* from, Entry* to,
                 size_t begin, size_t end, size_t width) {
  for (size_t i = begin; i < end; i += 2 * width) {
    const size_t middle = end - i < width ? end : i + width;
    const size_t stop = end - i < 2 * width ? end : i + 2 * width;
    if (middle == stop)
      memcpy(to + i, from + i, (stop - i) * sizeof *from);
    else
      merge_runs(compare, from + i, from + middle, from + stop, to + i);
  }
}

/* The entries [begin, end), in sorted runs of width, merged level by level
 * back and forth between from and to until the runs are below wide or
 * wider; returns which of the two holds them then. */
template <class Entry, class Compare>
Entry* merge_levels(const Compare& compare, Entry* from, Entry* to,
                    size_t begin, size_t end, size_t width, size_t below) {
  for (; width < below; width *= 2) {
    merge_level(compare, from, to, begin, end, width);
    Entry* const merged = to;
    to = from;
    from = merged;
  }
  return from;
}

/* Sorts the n entries at from, using as many at spare; returns whichever of
 * the two ends up holding them in order. */
template <class Entry, class Compare>
Entry* sort_entries(const Compare& compare, Entry* from, Entry* spare,
                    size_t n) {
  /* Input already in order, or in strictly falling order, is common enough
   * to be looked for first: found so, it costs n - 1 comparisons and no
   * pass of merges. Any other input pays the few comparisons it took to
   * see that it is not. */
  size_t ordered = 1;
  while (ordered < n && compare(from[ordered - 1], from[ordered]) <= 0)
    ++ordered;
  if (ordered == n) return from;
  if (ordered == 1) {
    size_t falling = 2;
    while (falling < n && compare(from[falling - 1], from[falling]) > 0)
      ++falling;
    if (falling == n) {
      reverse_entries(from, from + n);
      return from;
    }
  }
  /* The levels below block_length run block by block, each block taken
   * through all of them while both its halves stay in the cache; only the
   * levels above it stream the whole buffer. The merges are the same ones
   * a level at a time would make, in another order. */
  const size_t block = n < block_length ? n : block_length;
  Entry* sorted = from;
  for (size_t begin = 0; begin < n; begin += block) {
    const size_t end = n - begin < block ? n : begin + block;
    for (size_t i = begin; i < end; i += run_length)
      insertion_sort(compare, from + i,
                     from + (end - i < run_length ? end : i + run_length));
    sorted = merge_levels(compare, from, spare, begin, end, run_length, block);
  }
  return merge_levels(compare, sorted, sorted == from ? spare : from, 0, n,
                      block, n);
}

/* The buffer grown to hold capacity entries, or NULL with it released. */
template <class Entry> Entry* grow(Entry* buffer, size_t capacity) {
  /* Only where size_t is 32 bits can 2^31 nodes' entries overflow it. */
  if constexpr (SIZE_MAX / sizeof(Entry) < size_t{2} * INT32_MAX) {
    if (capacity > SIZE_MAX / sizeof(Entry)) {
      lnkl_buffer_free(buffer);
      return nullptr;
    }
  }
  auto* grown = static_cast<Entry*>(
      lnkl_buffer_resize(buffer, capacity * sizeof *buffer));
  if (grown == nullptr) lnkl_buffer_free(buffer);
  return grown;
}

/* The list behind head relinked and numbered in the order of the n
 * entries at sorted, and ended there; returns its last node. The nodes
 * come in any order, each most likely out of the cache: the stores wait on
 * none of them if each is asked for well ahead. */
template <class Entry>
list_node* relink(list_node* head, const Entry* sorted, size_t n) {
  list_node* back = head;
  for (size_t i = 0; i < n; ++i) {
    if (n - i > relink_ahead)
      LNKL_PREFETCH_WRITE(sorted[i + relink_ahead].node);
    list_node* placed = sorted[i].node;
    lnkl_link_after(back, placed);
    back = placed;
  }
  back->next_node = nullptr;
  return back;
}

} // namespace

#endif /* LNKL_LIST_ARRAY_SORT_H */
