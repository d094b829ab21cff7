/* SPDX-License-Identifier: MIT */
/*
 * A program as Microsoft's toolchain builds one, against liblinked_list.dll:
 * compiled for the MSVC ABI with stdcall as its default convention (clang
 * -mrtd, as /Gz does), linked by lld-link against linked_list.lib with the
 * default /SAFESEH, and run under Wine with the DLL beside it. It brings its
 * own entry point and needs nothing but the library and kernel32, so no C
 * runtime or Microsoft header is involved. Its exit code is 0, or the
 * number of the first check that failed.
 */
#include <linked_list.h>

__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);

/* A comparison called back by the library: cdecl, whatever the default. */
static int32_t LINKED_LIST_CALL by_text(const char* left, const char* right) {
  while (*left != '\0' && *left == *right) {
    ++left;
    ++right;
  }
  return (int32_t)(unsigned char)*left - (int32_t)(unsigned char)*right;
}

static char pear[] = "pear", apple[] = "apple", fig[] = "fig", kiwi[] = "kiwi",
            date[] = "date";

static unsigned int run(void) {
  char* const built[] = {pear, apple, fig, kiwi};
  char* const sorted[] = {apple, date, fig, kiwi, pear};
  list_node* head = list_create();
  list_node* node = head;
  int32_t i;
  if (head == 0) return 1;
  for (i = 0; i < 4; ++i)
    if ((node = list_append(node, built[i])) == 0) return 2;
  if (list_sort(list_last(head), by_text) != head) return 3;
  if (list_insert_sorted(head, date, by_text) == 0) return 4;
  if (list_count(head) != 5) return 5;
  /* Every node in order, numbered 1..5, linked both ways. */
  node = head;
  for (i = 0; i < 5; ++i) {
    list_node* next = list_next(node);
    if (next == 0 || list_prev(next) != node) return 6;
    if (list_position(next) != i + 1 || list_item(next) != sorted[i]) return 7;
    node = next;
  }
  if (list_next(node) != 0 || list_position_of(head, fig) != 3) return 8;
  list_destroy(head);
  return 0;
}

void __cdecl start(void) { ExitProcess(run()); }
