/* SPDX-License-Identifier: MIT */
/*
 * Linking new nodes in. Each insertion allocates its one node before it
 * touches a link, so a failed malloc returns NULL with the list as it was.
 */
#include "list_internal.h"

list_node* list_append(list_node* last, char* item) {
  LNKL_REQUIRE(last != nullptr, last, "list_append", LNKL_NOT_NULL);
  /* Appending after a node that has a successor would cut the rest of the
   * list off, and leak it. */
  LNKL_REQUIRE(last->next_node == nullptr, last, "list_append", LNKL_NOT_LAST);
  LNKL_REQUIRE_PREV_LINKED(last, "list_append");
  list_node* node = lnkl_node_alloc();
  if (node == nullptr) return nullptr;
  node->prev_node = last;
  node->next_node = nullptr;
  node->position = last->position + 1;
  node->item = item;
  last->next_node = node;
  return node;
}

/* list_insert_before under the name of the operation the caller called. */
static list_node* insert_before(list_node* node, char* item,
                                const char* operation) {
  LNKL_REQUIRE(node != nullptr, node, operation, LNKL_NOT_NULL);
  LNKL_REQUIRE_LINKED(node, operation);
  list_node* prev = node->prev_node;
  if (prev == nullptr) return nullptr; /* nothing stands before the head */
  list_node* fresh = lnkl_node_alloc();
  if (fresh == nullptr) return nullptr;
  fresh->prev_node = prev;
  fresh->next_node = node;
  fresh->item = item;
  prev->next_node = fresh;
  node->prev_node = fresh;
  /* fresh takes node's number; node and everything after it move up. */
  lnkl_renumber(prev, prev->position, nullptr, operation);
  (void)operation;
  return fresh;
}

list_node* list_insert_before(list_node* node, char* item) {
  return insert_before(node, item, "list_insert_before");
}

list_node* list_insert_at(list_node* node, char* item, int32_t position) {
  LNKL_REQUIRE(node != nullptr, node, "list_insert_at", LNKL_NOT_NULL);
  if (position == 0) return nullptr; /* the head's alone */
  list_node* target = lnkl_seek(node, position, "list_insert_at");
  if (target == nullptr) return nullptr;
  return insert_before(target, item, "list_insert_at");
}

namespace {

/* The sorted insert for either form of comparison (see list_sort.cpp). */
template <class Compare>
list_node* insert_sorted(list_node* node, char* item, const Compare& compare,
                         const char* operation) {
  /* Only a strictly negative result stops the walk, so item lands after every
   * node equal to it; with no node sorting after it, nothing is inserted. */
  for (list_node* n = lnkl_head(node, operation)->next_node; n != nullptr;
       n = n->next_node) {
    LNKL_REQUIRE_PREDECESSOR_LINKED(n, operation);
    if (compare(item, n->item) < 0) return insert_before(n, item, operation);
  }
  return nullptr;
}

} // namespace

list_node* list_insert_sorted(list_node* node, char* item,
                              list_compare_fn compare) {
  LNKL_REQUIRE(compare != nullptr, node, "list_insert_sorted", LNKL_NO_COMPARE);
  return insert_sorted(node, item, lnkl_plain_compare{compare},
                       "list_insert_sorted");
}

list_node* list_insert_sorted_with_data(list_node* node, char* item,
                                        list_compare_data_fn compare,
                                        void* data) {
  LNKL_REQUIRE(compare != nullptr, node, "list_insert_sorted_with_data",
               LNKL_NO_COMPARE);
  return insert_sorted(node, item, lnkl_data_compare{compare, data},
                       "list_insert_sorted_with_data");
}
