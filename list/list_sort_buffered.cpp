/* SPDX-License-Identifier: MIT */
/*
 * Sorting a list through an array. One walk copies each node's item and
 * address into a buffer, the buffer is sorted (list_array_sort.h), and one
 * more pass relinks and numbers the nodes in the buffer's order. Past the
 * caches an in-place list merge waits on memory at every step, since each
 * node's successor lies anywhere; here the comparisons read items from
 * contiguous pairs, and the nodes are visited only twice.
 *
 * The links are not touched until the buffer is sorted, so when the buffer
 * cannot be had, at the start or as it grows, the list is still as it was
 * and list_sort's merges (list_merge_sort.h) sort it instead: the call
 * cannot fail.
 */
#include <stddef.h>

#include "list_array_sort.h"
#include "list_internal.h"
#include "list_merge_sort.h"

namespace {

struct entry {
  const char* item;
  list_node* node;
};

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
  auto* buffer = grow(static_cast<entry*>(nullptr), capacity);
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

  const entry* sorted = sort_entries(
      [&compare](const entry& a, const entry& b) {
        return compare(a.item, b.item);
      },
      buffer, buffer + n, n);
  list_node* back = relink(head, sorted, n);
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
