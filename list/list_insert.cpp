/* SPDX-License-Identifier: MIT */
/*
 * Linking new nodes in. Each insertion allocates its one node before it
 * touches a link, so a failed malloc returns NULL with the list as it was.
 */
#include "list_internal.h"

list_node* list_append(list_node* last, char* item) {
  list_node* node = lnkl_node_alloc();
  if (node == nullptr) return nullptr;
  node->prev_node = last;
  node->next_node = nullptr;
  node->position = last->position + 1;
  node->item = item;
  last->next_node = node;
  return node;
}

list_node* list_insert_before(list_node* node, char* item) {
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
  lnkl_renumber(prev, prev->position);
  return fresh;
}

list_node* list_insert_at(list_node* node, char* item, int32_t position) {
  if (position == 0) return nullptr; /* the head's alone */
  list_node* target = list_seek(node, position);
  if (target == nullptr) return nullptr;
  return list_insert_before(target, item);
}

list_node* list_insert_sorted(list_node* node, char* item,
                              list_compare_fn compare) {
  /* Only a strictly negative result stops the walk, so item lands after every
   * node equal to it; with no node sorting after it, nothing is inserted. */
  for (list_node* n = list_first(node); n != nullptr; n = n->next_node)
    if (compare(item, n->item) < 0) return list_insert_before(n, item);
  return nullptr;
}
