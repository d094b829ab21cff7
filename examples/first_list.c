/* SPDX-License-Identifier: MIT */
/*
 * first_list: README's first program. A list is made, filled, sorted and
 * searched by pointer, a node removed, and the list released.
 */
#include <linked_list.h>
#include <stdio.h>
#include <string.h>

static int32_t by_text(const char* left, const char* right) {
  return strcmp(left, right);
}

int main(void) {
  char pear[] = "pear", apple[] = "apple", fig[] = "fig";
  list_node* head = list_create();
  if (head == NULL) return 1;
  list_node* last = list_append(head, pear);
  if (last == NULL || list_append(last, apple) == NULL ||
      list_insert_sorted(head, fig, by_text) == NULL) {
    list_destroy(head);
    return 1;
  }
  head = list_sort(head, by_text);        /* apple 1, fig 2, pear 3 */
  list_remove(list_find_item(head, fig)); /* found by pointer */
  for (list_node* n = list_first(head); n != NULL; n = list_next(n))
    printf("%d %s\n", list_position(n), list_item(n));
  list_destroy(head);
  return 0;
}
