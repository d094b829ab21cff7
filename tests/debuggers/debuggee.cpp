/* SPDX-License-Identifier: MIT */
/*
 * Lists in known states, for the debugger printers' tests: gdb and lldb stop
 * in stop_here() and print main's variables. From the C API: empty, one
 * node, three nodes (pointers to the head, the middle and the last), a long
 * list, and each way a list can be broken; from linked_list.hpp: an empty,
 * a full and a moved-from list, and iterators on a node and at the end.
 * Built without optimisation, so that every variable can be read.
 */
#include <cstdint>
#include <utility>

#include "linked_list.h"
#include "linked_list.hpp"

extern "C" __attribute__((noinline)) void stop_here(void) {
  __asm__ volatile("" ::: "memory");
}

namespace {

char apple[] = "apple", pear[] = "pear", plum[] = "plum";

list_node* three() {
  list_node* head = list_create();
  list_append(list_append(list_append(head, apple), pear), plum);
  return head;
}

} // namespace

int main() {
  list_node* empty = list_create();
  list_node* one = list_create();
  list_append(one, apple);
  list_node* fruit = three();
  list_node* middle = fruit->next_node->next_node;
  list_node* last = list_last(fruit);
  list_node* no_list = nullptr;

  list_node* longer = list_create();
  list_node* tail = longer;
  static char numbers[1024][8];
  for (int i = 0; i < 1024; ++i) {
    numbers[i][0] = static_cast<char>('a' + i % 26);
    tail = list_append(tail, numbers[i]);
  }

  /* Broken, each in one way, and mended before they are released. */
  list_node* cycle = three();
  list_node* cycle_last = list_last(cycle);
  cycle_last->next_node = cycle->next_node; /* back to the first */
  list_node* back_link = three();
  list_node* back_link_last = list_last(back_link);
  back_link_last->prev_node = back_link; /* skips the middle */
  list_node* renumbered = three();
  renumbered->next_node->next_node->position = 7;
  list_node* no_item = three(); /* not broken: the library takes NULL */
  no_item->next_node->next_node->item = nullptr;
  list_node* unreadable = three();
  list_node* unreadable_last = list_last(unreadable);
  unreadable_last->next_node = reinterpret_cast<list_node*>(16);
  list_node* looped_back = three();
  looped_back->next_node->prev_node = looped_back->next_node->next_node;
  list_node* looped_middle = looped_back->next_node->next_node;

  linked_list::list none;
  linked_list::list fruits{apple, pear, plum};
  linked_list::list moved{apple};
  linked_list::list taken = std::move(moved);
  /* Named by their typedefs, which both compilers then record. */
  linked_list::list::iterator on_pear = std::next(fruits.begin());
  linked_list::list::iterator at_end = fruits.end();
  const linked_list::list& view = fruits;
  linked_list::list::const_iterator reading = view.begin();

  stop_here();

  cycle_last->next_node = nullptr;
  back_link_last->prev_node = back_link->next_node->next_node;
  unreadable_last->next_node = nullptr;
  looped_back->next_node->prev_node = looped_back;
  for (list_node* each : {empty, one, fruit, longer, cycle, back_link,
                          renumbered, no_item, unreadable, looped_back})
    list_destroy(each);
  (void)middle, (void)last, (void)no_list, (void)looped_middle, (void)on_pear,
      (void)at_end, (void)reading, (void)taken;
  return 0;
}
