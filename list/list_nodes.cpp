/* SPDX-License-Identifier: MIT */
/*
 * Creation, release and navigation: everything that reads a list without
 * linking or unlinking a node, plus the renumbering walk the others share.
 */
#include "list_internal.h"

list_node* list_create(void) {
  list_node* head = lnkl_node_alloc();
  if (head == nullptr) return nullptr;
  /* The head's item is deliberately left unset: nothing ever reads it. */
  head->prev_node = nullptr;
  head->next_node = nullptr;
  head->position = 0;
  return head;
}

void list_destroy(list_node* node) {
  list_node* current = list_head(node);
  while (current != nullptr) {
    list_node* next = current->next_node;
    lnkl_node_free(current);
    current = next;
  }
}

list_node* list_next(const list_node* node) { return node->next_node; }

list_node* list_prev(const list_node* node) { return node->prev_node; }

char* list_item(const list_node* node) { return node->item; }

int32_t list_position(const list_node* node) { return node->position; }

list_node* list_head(list_node* node) {
  while (node->prev_node != nullptr) node = node->prev_node;
  return node;
}

list_node* list_first(list_node* node) { return list_head(node)->next_node; }

list_node* list_last(list_node* node) {
  while (node->next_node != nullptr) node = node->next_node;
  return node;
}

int32_t list_count(list_node* node) {
  /* Counted along the chain rather than read off the last node's number,
   * which is right only while every append was handed the last node. */
  int32_t count = 0;
  for (const list_node* n = list_head(node)->next_node; n != nullptr;
       n = n->next_node)
    ++count;
  return count;
}

list_node* list_seek(list_node* node, int32_t position) {
  /* One direction only, trusting the stored numbers: the search stops at the
   * head or the tail instead of turning round. */
  if (position < node->position) {
    while (node->position != position) {
      node = node->prev_node;
      if (node == nullptr) return nullptr;
    }
  } else {
    while (node->position != position) {
      node = node->next_node;
      if (node == nullptr) return nullptr;
    }
  }
  return node;
}

void lnkl_renumber(list_node* start, int32_t position) {
  for (list_node* node = start; node != nullptr; node = node->next_node)
    node->position = position++;
}
