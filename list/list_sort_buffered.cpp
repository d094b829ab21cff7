/* SPDX-License-Identifier: MIT */
/*
 * Sorting a list through an array. One walk copies each node's item and
 * address into a buffer, the buffer is sorted, and one more pass relinks
 * and numbers the nodes in the buffer's order. Past the caches an in-place
 * list merge waits on memory at every step, since each node's successor
 * lies anywhere; here the comparisons read items from contiguous pairs,
 * and the nodes are visited only twice.
 *
 * The array sort is the bottom-up merge sort with runs of eight first
 * sorted by insertion, as textbooks give it: runs then merge pairwise, the
 * width doubling, back and forth between the buffer's two halves. Input
 * already in order, or in strictly falling order, is recognised before
 * any of that and costs n - 1 comparisons and no merge. Two runs in order
 * are copied instead of merged and two in strictly the other order trade
 * places, which keeps input that is mostly so cheap too.
 *
 * Levels of merges run in blocks that fit a core's cache (all levels
 * within one block, then the next block), and only the wider levels stream
 * the whole buffer from memory.
 *
 * The links are not touched until the buffer is sorted, so when the buffer
 * cannot be had, at the start or as it grows, the list is still as it was
 * and list_sort's merges (list_merge_sort.h) sort it instead: the call
 * cannot fail.
 */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "list_internal.h"
#include "list_merge_sort.h"

namespace {

struct entry {
  const char* item;
  list_node* node;
};

constexpr size_t run_length = 8;
/* 16384 entries, 256 KiB on a 64-bit system: a block and its spare room
 * fit a core's own cache on most machines. A power of two times run_length,
 * so that blocks end where a level's runs end. */
constexpr size_t block_length = run_length << 11;
/* How many nodes ahead of the relinking their cache lines are asked for. */
constexpr size_t relink_ahead = 32;
/* The first request, 4 KiB on a 64-bit system: a short list asks for little
 * more than it needs, and a long one grows by doubling. */
constexpr size_t first_capacity = 256;

/* Equal items cannot be swapped by reversing a strictly falling stretch,
 * so the reversal keeps a sort stable. */
void reverse_entries(entry* first, entry* end) {
  for (entry* last = end - 1; first < last; ++first, --last) {
    const entry swap = *first;
    *first = *last;
    *last = swap;
  }
}

/* A run sorted by insertion, stably: an item moves only past items that
 * sort after it. A strictly falling start is reversed first, which keeps
 * falling stretches to one comparison per item. */
template <class Compare>
void insertion_sort(const Compare& compare, entry* first, entry* end) {
  entry* next = first + 1;
  while (next < end && compare(next[-1].item, next->item) > 0) ++next;
  if (next - first > 1) {
    reverse_entries(first, next);
  } else {
    ++next; /* the comparison above placed the second item */
  }
  for (; next < end; ++next) {
    const entry moving = *next;
    entry* place = next;
    while (place != first && compare(place[-1].item, moving.item) > 0) {
      *place = place[-1];
      --place;
    }
    *place = moving;
  }
}

/* The sorted runs [left, middle) and [middle, end) into out, a tie taking
 * the left run's entry. As in list_sort, which run gives the next entry is
 * a selection, not a branch on the comparison. */
template <class Compare>
void merge_runs(const Compare& compare, const entry* left, const entry* middle,
                const entry* end, entry* out) {
  if (compare(middle[-1].item, middle->item) <= 0) {
    memcpy(out, left, static_cast<size_t>(end - left) * sizeof *left);
    return;
  }
  /* Every right item strictly before every left one, as in reversed
   * input: the runs trade places. */
  if (compare(left->item, end[-1].item) > 0) {
    const size_t right_length = static_cast<size_t>(end - middle);
    memcpy(out, middle, right_length * sizeof *middle);
    memcpy(out + right_length, left,
           static_cast<size_t>(middle - left) * sizeof *left);
    return;
  }
  const entry* right = middle;
  while (left != middle && right != end) {
    const bool right_first = compare(left->item, right->item) > 0;
    *out++ = right_first ? *right : *left;
    right += right_first;
    left += !right_first;
  }
  const entry* rest = left != middle ? left : right;
  const entry* rest_end = left != middle ? middle : end;
  memcpy(out, rest, static_cast<size_t>(rest_end - rest) * sizeof *rest);
}

/* One level of merges over the entries [begin, end) of from, into the
 * same places in to: runs of width, pairwise, a last unpaired run copied. */
template <class Compare>
void merge_level(const Compare& compare, const entry* from, entry* to,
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
template <class Compare>
entry* merge_levels(const Compare& compare, entry* from, entry* to,
                    size_t begin, size_t end, size_t width, size_t below) {
  for (; width < below; width *= 2) {
    merge_level(compare, from, to, begin, end, width);
    entry* const merged = to;
    to = from;
    from = merged;
  }
  return from;
}

/* Sorts the n entries at from, using as many at spare; returns whichever of
 * the two ends up holding them in order. */
template <class Compare>
entry* sort_entries(const Compare& compare, entry* from, entry* spare,
                    size_t n) {
  /* Input already in order, or in strictly falling order, is common enough
   * to be looked for first: found so, it costs n - 1 comparisons and no
   * pass of merges. Any other input pays the few comparisons it took to
   * see that it is not. */
  size_t ordered = 1;
  while (ordered < n &&
         compare(from[ordered - 1].item, from[ordered].item) <= 0)
    ++ordered;
  if (ordered == n) return from;
  if (ordered == 1) {
    size_t falling = 2;
    while (falling < n &&
           compare(from[falling - 1].item, from[falling].item) > 0)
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
  entry* sorted = from;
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
entry* grow(entry* buffer, size_t capacity) {
  /* Only where size_t is 32 bits can 2^31 nodes' entries overflow it. */
  if constexpr (SIZE_MAX / sizeof(entry) < size_t{2} * INT32_MAX) {
    if (capacity > SIZE_MAX / sizeof(entry)) {
      lnkl_buffer_free(buffer);
      return nullptr;
    }
  }
  auto* grown = static_cast<entry*>(
      lnkl_buffer_resize(buffer, capacity * sizeof *buffer));
  if (grown == nullptr) lnkl_buffer_free(buffer);
  return grown;
}

/* list_sort's merges in the buffer's stead, the list being untouched, and
 * the last node found after them for a caller who wants it. */
template <class Compare>
list_node* fall_back(list_node* head, const Compare& compare, list_node** last,
                     lnkl_call call) {
  sort_in_place(head, compare, call);
  if (last != nullptr) *last = lnkl_last(head, call);
  return head;
}

/* The sort. When last is not NULL, *last gets the sorted list's last node,
 * or the head when the list is empty. */
template <class Compare>
list_node* sort_buffered(list_node* node, const Compare& compare,
                         list_node** last, lnkl_call call) {
  list_node* head = lnkl_head(node, call);
  list_node* first = head->next_node;
  if (first != nullptr) {
    LNKL_STEP_BACK(first, call);
    if (first->next_node == nullptr)
      lnkl_link_after(head, first); /* all that list_sort would mend */
  }
  if (first == nullptr || first->next_node == nullptr) {
    if (last != nullptr) *last = first != nullptr ? first : head;
    return head;
  }

  size_t capacity = first_capacity;
  auto* buffer = grow(nullptr, capacity);
  if (buffer == nullptr) return fall_back(head, compare, last, call);
  size_t n = 0;
  for (list_node* at = first;; at = at->next_node) {
    if (n == capacity && (buffer = grow(buffer, capacity *= 2)) == nullptr)
      return fall_back(head, compare, last, call);
    buffer[n++] = entry{at->item, at};
    const list_node* next = at->next_node;
    if (next == nullptr) break;
    LNKL_ENSURE_STEP(at, next->prev_node, next->position, n + 1, call);
  }
  /* The second half is the merges' spare room. */
  if (capacity < 2 * n && (buffer = grow(buffer, 2 * n)) == nullptr)
    return fall_back(head, compare, last, call);

  const entry* sorted = sort_entries(compare, buffer, buffer + n, n);
  list_node* back = head;
  for (size_t i = 0; i < n; ++i) {
    /* The nodes come in any order, each most likely out of the cache; the
     * stores wait on none of them if each is asked for well ahead. */
    if (n - i > relink_ahead)
      LNKL_PREFETCH_WRITE(sorted[i + relink_ahead].node);
    list_node* placed = sorted[i].node;
    lnkl_link_after(back, placed);
    back = placed;
  }
  back->next_node = nullptr;
  if (last != nullptr) *last = back;
  lnkl_buffer_free(buffer);
  return head;
}

} // namespace

list_node* list_sort_buffered(list_node* node, list_compare_fn compare) {
  const lnkl_call call = LNKL_CALL("list_sort_buffered");
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  return sort_buffered(node, lnkl_plain_compare{compare}, nullptr, call);
}

list_node* list_sort_buffered_with_data(list_node* node,
                                        list_compare_data_fn compare,
                                        void* data) {
  const lnkl_call call = LNKL_CALL("list_sort_buffered_with_data");
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  return sort_buffered(node, lnkl_data_compare{compare, data}, nullptr, call);
}

list_node* list_sort_buffered_with_last(list_node* node,
                                        list_compare_data_fn compare,
                                        void* data, list_node** last) {
  const lnkl_call call = LNKL_CALL("list_sort_buffered_with_last");
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  LNKL_REQUIRE(last != nullptr, node, call, LNKL_NO_LAST);
  return sort_buffered(node, lnkl_data_compare{compare, data}, last, call);
}
