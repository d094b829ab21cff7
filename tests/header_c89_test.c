/* SPDX-License-Identifier: MIT */
/*
 * The public C header as the strictest C compiler a caller may bring sees
 * it: C89, pedantic, freestanding. Compiled, never run: that it compiles
 * is the test.
 */
#include <linked_list.h>

int32_t header_c89_test_position(const list_node* node);

int32_t header_c89_test_position(const list_node* node) {
  return node->next_node != 0 ? node->next_node->position : 0;
}
