/* SPDX-License-Identifier: MIT */
/*
 * sort_lines: reads lines from standard input into a list, sorts them
 * byte-wise and stably (equal lines keep their order), and prints each
 * with its position.
 *
 *   printf 'pear\napple\nfig\n' | sort_lines
 */
#include <linked_list.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int32_t by_bytes(const char* left, const char* right) {
  return strcmp(left, right);
}

int main(void) {
  list_node* head = list_create();
  list_node* last = head;
  char line[1024];
  int status = 0;
  if (head == NULL) return 1;
  /* The list holds pointers: each line gets a copy of its own, which the
   * program frees once the list is gone. */
  while (fgets(line, sizeof line, stdin) != NULL) {
    char* text;
    list_node* node;
    line[strcspn(line, "\n")] = '\0';
    text = malloc(strlen(line) + 1);
    if (text == NULL ||
        (node = list_append(last, strcpy(text, line))) == NULL) {
      free(text);
      status = 1;
      break;
    }
    last = node;
  }
  list_sort(head, by_bytes);
  for (list_node* node = list_first(head); node != NULL; node = list_next(node))
    printf("%d %s\n", list_position(node), list_item(node));
  for (list_node* node = list_first(head); node != NULL; node = list_next(node))
    free(list_item(node));
  list_destroy(head);
  return status;
}
