/* SPDX-License-Identifier: MIT */
/*
 * A program with functions of its own under the names the library once kept
 * for itself: the two platform services of the notice and its internal
 * allocator and renumbering. Linked against the library, it must build, its
 * calls must reach its own functions, and the library must go on using its
 * own: lists work with their nodes from malloc (the program's allocator
 * hands out one byte, so a node from it would be overrun), and list_about
 * never reaches the program's message box.
 */
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "linked_list.h"

namespace {
int message_boxes = 0;
int active_windows = 0;
int renumbers = 0;
int allocations = 0;
int releases = 0;

int failures = 0;
void expect(bool ok, const char* what) {
  if (ok) return;
  fprintf(stderr, "collision_test: %s\n", what);
  ++failures;
}
} // namespace

extern "C" {
void* GetActiveWindow(void) {
  ++active_windows;
  return nullptr;
}
int MessageBoxA(void*, const char*, const char*, unsigned int) {
  ++message_boxes;
  return 99;
}
void list_renumber(list_node*, int32_t) { ++renumbers; }
list_node* list_node_alloc(void) {
  ++allocations;
  return static_cast<list_node*>(malloc(1));
}
void list_node_free(list_node* node) {
  ++releases;
  free(node);
}
}

int main() {
  expect(MessageBoxA(GetActiveWindow(), "t", "c", 0) == 99 &&
             message_boxes == 1 && active_windows == 1,
         "the program's own message box was not called");
  list_renumber(nullptr, 0);
  list_node_free(list_node_alloc());
  expect(renumbers == 1 && allocations == 1 && releases == 1,
         "the program's own list helpers were not called");

  char a[] = "a", b[] = "b", c[] = "c";
  list_node* head = list_create();
  expect(head != nullptr, "list_create failed");
  if (head == nullptr) return 1;
  list_node* last = list_append(list_append(head, c), a);
  list_insert_before(last, b);
  list_remove(list_find_item(head, c));
  expect(list_count(head) == 2 && list_position_of(head, b) == 1 &&
             list_position_of(head, a) == 2 && list_item(list_last(head)) == a,
         "the list went wrong");
  list_destroy(head);
  expect(renumbers == 1 && allocations == 1 && releases == 1,
         "the library called the program's list helpers");

  /* Without a controlling terminal the notice gives 0 at once; a child of
   * its own session has none. */
  fflush(stderr);
  pid_t child = fork();
  if (child == 0) {
    setsid();
    _exit(list_about() == 0 && message_boxes == 1 && active_windows == 1 ? 0
                                                                         : 1);
  }
  int status = 0;
  expect(child > 0 && waitpid(child, &status, 0) == child &&
             WIFEXITED(status) && WEXITSTATUS(status) == 0,
         "list_about reached the program's own services");

  if (failures == 0) printf("the program's names and the library's coexist\n");
  return failures == 0 ? 0 : 1;
}
