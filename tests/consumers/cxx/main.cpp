/* SPDX-License-Identifier: MIT */
// A C++ program using the installed library through find_package.
#include <linked_list.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
int32_t by_text(const char* left, const char* right) {
  return std::strcmp(left, right);
}
} // namespace

int main() {
  std::vector<std::string> words{"pear", "apple", "fig"};
  list_node* head = list_create();
  if (head == nullptr) return 1;
  list_node* last = head;
  for (std::string& word : words) {
    last = list_append(last, word.data());
    if (last == nullptr) return 2;
  }
  head = list_sort(head, by_text);
  const list_node* view = head; /* reads need no cast from const */
  std::string order;
  for (list_node* n = list_first(view); n != nullptr; n = list_next(n))
    order += std::to_string(list_position(n)) + list_item(n) + " ";
  const bool found = list_find_item(view, words[1].data()) == list_first(view);
  list_destroy(head);
  return order == "1apple 2fig 3pear " && found ? 0 : 3;
}
