/* SPDX-License-Identifier: MIT */
/*
 * list_demo: a fixed script over eight texts that prints what each list
 * operation returns, then waits for Return. It reads no arguments and exits
 * with status 0 on every path.
 */
#include <stdio.h>

#include "compare_text.h"
#include "linked_list.h"

namespace {

/* The separator is a bare newline. */
void separator() { printf("\n"); }

/* Lists the data nodes in order and returns the last one. */
list_node* print_sorted(list_node* head) {
  list_node* cursor = list_first(head);
  while (list_next(cursor) != nullptr) {
    printf("Sorted %d %s\n", list_position(cursor), list_item(cursor));
    cursor = list_next(cursor);
  }
  printf("Sorted %d %s\n", list_position(cursor), list_item(cursor));
  return cursor;
}

} // namespace

int main(int, char**) {
  /* The list points into these for the whole run; it never owns them. */
  char build_texts[5][10] = {"D Then", "F Goodbye", "E Today", "G Hello",
                             "C Now"};
  char insert_texts[2][12] = {"B A quick", "A brown fox"};
  char sorted_text[13] = "C Jumps over";
  char input[20];

  list_node* head = list_create();
  if (head == nullptr) {
    printf("No Memory today!\n");
    return 0;
  }

  list_node* cursor = head;
  for (char* text : build_texts) {
    cursor = list_append(cursor, text);
    if (cursor == nullptr) {
      printf("Opps! No more memory!\n");
      list_destroy(head);
      return 0;
    }
  }

  for (cursor = list_next(head); cursor != nullptr; cursor = list_next(cursor))
    printf("%s %d\n", list_item(cursor), list_position(cursor));
  printf("COUNT %d\n", list_count(head));
  separator();

  /* A failed insertion is not an error for the script: the counts and
   * positions printed afterwards show the shorter list. */
  cursor = list_next(head);
  list_insert_at(cursor, insert_texts[0], 2);
  printf("COUNT %d\n", list_count(head));
  printf("Get first node -> %s\n", list_item(list_first(head)));
  printf("Get last node -> %s\n", list_item(list_last(head)));
  list_insert_before(cursor, insert_texts[1]);
  printf("COUNT %d\n", list_count(head));
  separator();

  for (cursor = list_last(cursor); list_prev(cursor) != nullptr;
       cursor = list_prev(cursor))
    printf("%s %d\n", list_item(cursor), list_position(cursor));
  cursor = list_next(list_next(cursor));
  separator();

  cursor = list_seek(cursor, 2);
  printf("Second node value -> %s %d\n", list_item(cursor),
         list_position(cursor));
  separator();

  head = list_sort(cursor, compare_text);
  cursor = print_sorted(head);
  printf("COUNT %d\n", list_count(head));
  cursor = list_prev(cursor);
  list_insert_sorted(cursor, sorted_text, compare_text);
  print_sorted(head);
  printf("COUNT %d\n", list_count(head));

  list_destroy(head);
  printf("Press Return\n");
  /* At most 9 characters are taken; end of input ends the run as well. */
  const char* line = fgets(input, 10, stdin);
  (void)line;
  return 0;
}
