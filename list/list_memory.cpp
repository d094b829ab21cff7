/* SPDX-License-Identifier: MIT */
/*
 * The one place where nodes, and the buffered sort's scratch memory, are
 * allocated and released.
 */
#include <stdlib.h>

#include "list_internal.h"

list_node* lnkl_node_alloc(void) {
  return static_cast<list_node*>(malloc(sizeof(list_node)));
}

void lnkl_node_free(list_node* node) { free(node); }

void* lnkl_buffer_resize(void* block, size_t bytes) {
  return realloc(block, bytes);
}

void lnkl_buffer_free(void* block) { free(block); }
