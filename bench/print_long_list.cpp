/* SPDX-License-Identifier: MIT */
/*
 * A list of 10^6 nodes, from the C API and from linked_list.hpp, for
 * bench/debugger_print.sh: how long gdb and lldb take to show it with the
 * printers, at their default limits (200 and 256 items).
 */
#include <vector>

#include "linked_list.h"
#include "linked_list.hpp"

extern "C" __attribute__((noinline)) void stop_here(void) {
  __asm__ volatile("" ::: "memory");
}

int main() {
  static char text[] = "item";
  list_node* head = list_create();
  list_node* tail = head;
  linked_list::list items;
  for (int i = 0; i < 1000000; ++i) {
    tail = list_append(tail, text);
    items.push_back(text);
  }
  stop_here();
  list_destroy(head);
  return 0;
}
