/* SPDX-License-Identifier: MIT */
/*
 * list_demo: a fixed script over eight texts that prints what each list
 * operation returns, then waits for Return. It reads no arguments and exits
 * with status 0 on every path, unless its output could not be written: then
 * it says so on standard error and exits with status 1, since a transcript
 * that never arrived is not a success.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "compare_text.h"
#include "linked_list.h"

namespace {

/* The errno of the first write to standard output that failed, or 0. */
int output_error = 0;

/* Notes why the first failed write failed; written is the result of
 * printf, or -1 for a failure seen otherwise. */
void note(int written) {
  if (written < 0 && output_error == 0) output_error = errno ? errno : EIO;
}

/* printf, with its failure noted. */
#define say(...) note(printf(__VA_ARGS__))

/* Pushes out what is still buffered, so that it is on its way before the
 * demo waits or ends (a pipe would otherwise show nothing until Return),
 * and reports, once, a transcript that could not be written. True when
 * every byte went out. */
bool deliver() {
  if (fflush(stdout) != 0 || ferror(stdout)) note(-1);
  if (output_error == 0) return true;
  fprintf(stderr, "list_demo: cannot write output: %s\n",
          strerror(output_error));
  return false;
}

/* The separator is a bare newline. */
void separator() { say("\n"); }

/* Lists the data nodes in order and returns the last one. */
list_node* print_sorted(list_node* head) {
  list_node* cursor = list_first(head);
  while (list_next(cursor) != nullptr) {
    say("Sorted %d %s\n", list_position(cursor), list_item(cursor));
    cursor = list_next(cursor);
  }
  say("Sorted %d %s\n", list_position(cursor), list_item(cursor));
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
    say("No Memory today!\n");
    return deliver() ? 0 : 1;
  }

  list_node* cursor = head;
  for (char* text : build_texts) {
    cursor = list_append(cursor, text);
    if (cursor == nullptr) {
      say("Opps! No more memory!\n");
      list_destroy(head);
      return deliver() ? 0 : 1;
    }
  }

  for (cursor = list_next(head); cursor != nullptr; cursor = list_next(cursor))
    say("%s %d\n", list_item(cursor), list_position(cursor));
  say("COUNT %d\n", list_count(head));
  separator();

  /* A failed insertion is not an error for the script: the counts and
   * positions printed afterwards show the shorter list. */
  cursor = list_next(head);
  list_insert_at(cursor, insert_texts[0], 2);
  say("COUNT %d\n", list_count(head));
  say("Get first node -> %s\n", list_item(list_first(head)));
  say("Get last node -> %s\n", list_item(list_last(head)));
  list_insert_before(cursor, insert_texts[1]);
  say("COUNT %d\n", list_count(head));
  separator();

  for (cursor = list_last(cursor); list_prev(cursor) != nullptr;
       cursor = list_prev(cursor))
    say("%s %d\n", list_item(cursor), list_position(cursor));
  cursor = list_next(list_next(cursor));
  separator();

  cursor = list_seek(cursor, 2);
  say("Second node value -> %s %d\n", list_item(cursor), list_position(cursor));
  separator();

  head = list_sort(cursor, compare_text);
  cursor = print_sorted(head);
  say("COUNT %d\n", list_count(head));
  cursor = list_prev(cursor);
  list_insert_sorted(cursor, sorted_text, compare_text);
  print_sorted(head);
  say("COUNT %d\n", list_count(head));

  list_destroy(head);
  say("Press Return\n");
  const bool delivered = deliver();
  /* At most 9 characters are taken; end of input ends the run as well. */
  const char* line = fgets(input, 10, stdin);
  (void)line;
  return delivered ? 0 : 1;
}
