/* SPDX-License-Identifier: MIT */
/*
 * fruit: linked_list::list from C++: built from braces, sorted with a
 * "less" lambda, walked with range-for, searched with std::find_if, thinned
 * with remove_if, and handed to the C API through head() and release().
 */
#include <linked_list.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>

static void show(const char* title, const linked_list::list& fruit) {
  std::printf("%s:", title);
  for (const char* name : fruit) std::printf(" %s", name);
  std::printf("\n");
}

int main() {
  char pear[] = "pear", apple[] = "apple", fig[] = "fig", kiwi[] = "kiwi";
  linked_list::list fruit{pear, apple, fig,
                          kiwi}; // std::bad_alloc if no memory

  fruit.sort(
      [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
  show("sorted", fruit);

  auto four = std::find_if(fruit.begin(), fruit.end(), [](const char* name) {
    return std::strlen(name) == 4;
  });
  std::printf("the first with four letters: %s, at %d\n", *four,
              four.position());

  /* One walk, whatever it removes, and the rest renumbered once. */
  fruit.remove_if([](const char* name) { return std::strchr(name, 'e'); });
  show("without an e", fruit);

  /* The C API reads the same list; release() hands it over for good. */
  list_node* head = fruit.release();
  std::printf("list_position_of(kiwi): %d\n", list_position_of(head, kiwi));
  list_destroy(head);
  return 0;
}
