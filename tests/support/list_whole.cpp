/* SPDX-License-Identifier: MIT */
#include "list_whole.h"

#include <stddef.h>
#include <string.h>

// Checks a whole list by walking back from any of its nodes to the head, then forward, comparing
// each data node with items, and returns a description of the first mismatch. The walk reads the
// node fields directly; the library is called only at the end, to hold list_count against the
// nodes walked. The two comparisons below are for handing to the library's sorting calls.
std::string list_mismatch(const list_node* node,
                          const std::vector<const char*>& items) {
  const list_node* head = node;
  while (head->prev_node != nullptr) head = head->prev_node;
  if (head->position != 0)
    return "head holds position " + std::to_string(head->position);
  if (head->item != nullptr) return "the head holds an item";

  int32_t expected = 0;
  for (const list_node* n = head; n->next_node != nullptr; n = n->next_node) {
    const list_node* next = n->next_node;
    ++expected;
    const std::string at = "node " + std::to_string(expected);
    // Must come before items is indexed below. It also ends the walk if the next_node links form a
    // loop: with 2 items, a third step returns here.
    if (static_cast<size_t>(expected) > items.size())
      return "more than " + std::to_string(items.size()) + " data nodes";
    if (next->prev_node != n)
      return at + " does not link back to its predecessor";
    if (next->position != expected)
      return at + " holds position " + std::to_string(next->position);
    const char* wanted = items[static_cast<size_t>(expected - 1)];
    if (next->item != wanted)
      return at + " holds \"" + next->item + "\" instead of \"" + wanted + "\"";
  }
  if (static_cast<size_t>(expected) != items.size())
    return std::to_string(expected) + " data nodes instead of " +
           std::to_string(items.size());
  if (list_count(node) != expected)
    return "list_count gives " + std::to_string(list_count(node)) + " for " +
           std::to_string(expected) + " nodes";
  return "";
}

int32_t by_text(const char* left, const char* right) {
  return strcmp(left, right);
}

// Bytes are compared as unsigned, so 0x80 and above sort after ASCII, and the difference stays
// within -255 to 255.
int32_t by_first_byte(const char* left, const char* right) {
  return static_cast<unsigned char>(left[0]) -
         static_cast<unsigned char>(right[0]);
}
