/* SPDX-License-Identifier: MIT */
/*
 * todo: a to-do list kept in order of urgency. Entries are inserted at
 * positions, one is moved up by removing it and inserting it again, and
 * entries are found by their pointers, which identify them even where two
 * read the same.
 */
#include <linked_list.h>
#include <stdio.h>

static void show(const char* title, const list_node* head) {
  printf("%s:\n", title);
  for (const list_node* node = list_first(head); node != NULL;
       node = list_next(node))
    printf("  %d. %s\n", list_position(node), list_item(node));
}

int main(void) {
  char groceries[] = "buy groceries", taxes[] = "file the taxes",
       call[] = "call the plumber", mail[] = "answer mail",
       again[] = "answer mail"; /* the same words, another entry */
  list_node* head = list_create();
  if (head == NULL) return 1;
  if (list_append(list_append(head, groceries), mail) == NULL) return 1;

  /* Position 1 is the most urgent; inserting there moves the rest down. */
  if (list_insert_at(head, taxes, 1) == NULL) return 1;
  if (list_insert_at(head, call, 3) == NULL) return 1;
  if (list_append(list_last(head), again) == NULL) return 1;
  show("planned", head);

  /* The plumber becomes urgent: out of its place, in at the top. */
  list_remove(list_find_item(head, call));
  if (list_insert_at(head, call, 1) == NULL) return 1;
  show("after the leak", head);

  /* Found by pointer: the second "answer mail" is its own entry. */
  printf("the first 'answer mail' is number %d, the second number %d\n",
         list_position_of(head, mail), list_position_of(head, again));
  list_remove(list_find_item(head, mail));
  show("after the mail", head);

  list_destroy(head);
  return 0;
}
