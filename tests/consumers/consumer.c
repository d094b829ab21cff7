/* SPDX-License-Identifier: MIT */
/* A C11 program using the installed library: builds, sorts, searches and
 * removes, and exits 0 only when every result is what the header promises. */
#include <linked_list.h>
#include <string.h>

/* The library's private headers are on no consumer's include path. */
#if defined(__has_include)
#if __has_include("list_internal.h") || __has_include("ui_services.h")
#error "a private header of the library is visible"
#endif
#endif

#if !defined(LINKED_LIST_VERSION_MAJOR) || !defined(LINKED_LIST_VERSION_MINOR)
#error "the header gives no version"
#endif

static int32_t by_text(const char* left, const char* right) {
  return strcmp(left, right);
}

int main(void) {
  char pear[] = "pear", apple[] = "apple", fig[] = "fig";
  list_node* head = list_create();
  if (head == NULL) return 1;
  list_node* last = list_append(head, pear);
  if (last == NULL || list_append(last, apple) == NULL) return 2;
  if (list_insert_sorted(head, fig, by_text) == NULL) return 3;
  head = list_sort(list_last(head), by_text);
  int ok = list_count(head) == 3 && list_item(list_first(head)) == apple &&
           list_position_of(head, fig) == 2 &&
           list_position_of(head, pear) == 3;
  /* Reads through a const view hand back nodes to change, as strchr does. */
  const list_node* view = list_last(head);
  list_node* first = list_first(view);
  ok = ok && list_head(view) == head && list_seek(view, 1) == first &&
       list_last(first) == view && list_count(view) == 3 &&
       list_find_item(view, fig) == list_seek(first, 2) &&
       list_position_of(view, apple) == 1;
  list_remove(list_find_item(head, fig));
  ok = ok && list_count(head) == 2 && list_position(list_last(head)) == 2;
  list_destroy(head);
  return ok ? 0 : 4;
}
