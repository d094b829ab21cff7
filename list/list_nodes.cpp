/* SPDX-License-Identifier: MIT */
/*
 * Creation, release and navigation: everything that reads a list without
 * linking or unlinking a node.
 */
#include "list_internal.h"

list_node* list_create(void) {
  list_node* head = lnkl_node_alloc();
  if (head == nullptr) return nullptr;
  head->prev_node = nullptr;
  head->next_node = nullptr;
  head->position = 0;
  /* The head holds no item; NULL keeps list_item(head) from handing back
   * whatever the block held before. */
  head->item = nullptr;
  return head;
}

void list_destroy(list_node* node) {
  if (node == nullptr) return; /* as free(NULL) does */
  const lnkl_call call = LNKL_CALL("list_destroy");
  list_node* current = lnkl_head(node, call);
  uint32_t at = 0;
  while (current != nullptr) {
    list_node* next = current->next_node;
    if (next != nullptr) {
      ++at;
      LNKL_ENSURE_STEP(current, next->prev_node, next->position, at, call);
    }
    lnkl_node_free(current);
    current = next;
  }
}

list_node* list_next(const list_node* node) {
  LNKL_REQUIRE(node != nullptr, node, LNKL_CALL("list_next"), LNKL_NOT_NULL);
  return node->next_node;
}

list_node* list_prev(const list_node* node) {
  LNKL_REQUIRE(node != nullptr, node, LNKL_CALL("list_prev"), LNKL_NOT_NULL);
  return node->prev_node;
}

char* list_item(const list_node* node) {
  const lnkl_call call = LNKL_CALL("list_item");
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  LNKL_REQUIRE(node->prev_node != nullptr, node, call, LNKL_HEAD_ITEM);
  return node->item;
}

int32_t list_position(const list_node* node) {
  LNKL_REQUIRE(node != nullptr, node, LNKL_CALL("list_position"),
               LNKL_NOT_NULL);
  return node->position;
}

list_node* list_head(const list_node* node) {
  return lnkl_head(node, LNKL_CALL("list_head"));
}

list_node* list_first(const list_node* node) {
  return lnkl_head(node, LNKL_CALL("list_first"))->next_node;
}

list_node* list_last(const list_node* node) {
  return lnkl_last(node, LNKL_CALL("list_last"));
}

int32_t list_count(const list_node* node) {
  /* Counted along the chain rather than read off the last node's number,
   * which is right only while every append was handed the last node. */
  const lnkl_call call = LNKL_CALL("list_count");
  int32_t count = 0;
  const list_node* n = lnkl_head(node, call);
  for (const list_node* next; (next = n->next_node) != nullptr; n = next) {
    ++count; /* next's position, in a whole list */
    LNKL_ENSURE_STEP(n, next->prev_node, next->position, count, call);
  }
  return count;
}

list_node* list_seek(const list_node* node, int32_t position) {
  return lnkl_seek(node, position, LNKL_CALL("list_seek"));
}
