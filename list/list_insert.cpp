/* SPDX-License-Identifier: MIT */
/*
 * Linking new nodes in. Each insertion allocates its one node before it
 * touches a link, so a failed malloc returns NULL with the list as it was.
 */
#include "list_internal.h"

list_node* list_append(list_node* last, char* item) {
  const lnkl_call call = LNKL_CALL("list_append");
  LNKL_REQUIRE(last != nullptr, last, call, LNKL_NOT_NULL);
  /* Appending after a node that has a successor would cut the rest of the
   * list off, and leak it, whether the caller handed the wrong node or the
   * list is broken there (a ring, say): the hardened build stops too. The
   * checked build looks at last's other neighbour as well. */
  LNKL_ENSURE(last->next_node == nullptr, last, call, LNKL_NOT_LAST);
  LNKL_REQUIRE(last->prev_node == nullptr || last->prev_node->next_node == last,
               last, call, LNKL_BROKEN_LINK);
  list_node* node = lnkl_node_alloc();
  if (node == nullptr) return nullptr;
  node->next_node = nullptr;
  node->item = item;
  lnkl_link_after(last, node);
  return node;
}

namespace {

/* list_insert_before under the call the caller made. */
list_node* insert_before(list_node* node, char* item, lnkl_call call) {
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  LNKL_ENSURE_LINKED(node, call);
  list_node* prev = node->prev_node;
  if (prev == nullptr) return nullptr; /* nothing stands before the head */
  list_node* fresh = lnkl_node_alloc();
  if (fresh == nullptr) return nullptr;
  fresh->next_node = node;
  fresh->item = item;
  lnkl_link_after(prev, fresh);
  node->prev_node = fresh;
  /* fresh took node's number; node and everything after it move up. */
  lnkl_renumber(node, fresh->position + 1, nullptr, call);
  return fresh;
}

/* The sorted insert for either form of comparison (see list_sort.cpp). */
template <class Compare>
list_node* insert_sorted(list_node* node, char* item, const Compare& compare,
                         lnkl_call call) {
  /* Only a strictly negative result stops the walk, so item lands after every
   * node equal to it; with no node sorting after it, nothing is inserted. */
  uint32_t at = 0;
  list_node* n = lnkl_head(node, call);
  for (list_node* next; (next = n->next_node) != nullptr; n = next) {
    ++at;
    LNKL_ENSURE_STEP(n, next->prev_node, next->position, at, call);
    if (compare(item, next->item) < 0) return insert_before(next, item, call);
  }
  return nullptr;
}

} // namespace

list_node* list_insert_before(list_node* node, char* item) {
  return insert_before(node, item, LNKL_CALL("list_insert_before"));
}

list_node* list_insert_at(list_node* node, char* item, int32_t position) {
  const lnkl_call call = LNKL_CALL("list_insert_at");
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  if (position == 0) return nullptr; /* the head's alone */
  list_node* target = lnkl_seek(node, position, call);
  if (target == nullptr) return nullptr;
  return insert_before(target, item, call);
}

list_node* list_insert_sorted(list_node* node, char* item,
                              list_compare_fn compare) {
  const lnkl_call call = LNKL_CALL("list_insert_sorted");
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  return insert_sorted(node, item, lnkl_plain_compare{compare}, call);
}

list_node* list_insert_sorted_with_data(list_node* node, char* item,
                                        list_compare_data_fn compare,
                                        void* data) {
  const lnkl_call call = LNKL_CALL("list_insert_sorted_with_data");
  LNKL_REQUIRE(compare != nullptr, node, call, LNKL_NO_COMPARE);
  return insert_sorted(node, item, lnkl_data_compare{compare, data}, call);
}
