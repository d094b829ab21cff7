/* SPDX-License-Identifier: MIT */
#include "list_check.h"

#include <stdlib.h>
#include <string.h>

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

::testing::AssertionResult list_holds(const list_node* node,
                                      const std::vector<const char*>& items) {
  const std::string wrong = list_mismatch(node, items);
  if (wrong.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong;
}

list_node* list_of(const std::vector<char*>& items) {
  /* Nothing a test could check is left once a fixture cannot be built. */
  list_node* head = list_create();
  if (head == nullptr) abort();
  list_node* last = head;
  for (char* item : items) {
    // Each append is handed the node the previous one returned, so the items end up in the
    // vector's order; for an empty vector the result is the bare head.
    last = list_append(last, item);
    if (last == nullptr) abort();
  }
  return head;
}

std::vector<const char*> inserted(const std::vector<char*>& items, size_t index,
                                  const char* item) {
  std::vector<const char*> v(items.begin(), items.end());
  // index runs from 0 to items.size(); the upper end appends, and anything larger would form an
  // invalid iterator.
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(index), item);
  return v;
}

std::vector<const char*> items_of(list_node* node) {
  std::vector<const char*> items;
  for (list_node* n = list_first(node); n != nullptr; n = n->next_node)
    items.push_back(n->item);
  return items;
}

// Holds the pointers, not copies of the texts, and grows with every recorded call, so a test that
// wants only its own calls has to clear it first.
std::vector<std::pair<const char*, const char*>> compare_calls;

int32_t recorded_by_first_byte(const char* left, const char* right) {
  compare_calls.emplace_back(left, right);
  return by_first_byte(left, right);
}

long altered_data_calls = 0;

namespace {

/* What the data form carries: the plain comparison to call. */
struct Carried {
  list_compare_fn compare;
};
// The address that the operation now running was handed. Each wrapper below sets it before calling
// the library, and through_data compares against it. It points at a local of the wrapper, so it
// means nothing once the wrapper has returned, and only one such operation may run at a time.
const void* handed_data = nullptr;

int32_t through_data(const char* left, const char* right, void* data) {
  if (data != handed_data) ++altered_data_calls;
  return static_cast<const Carried*>(data)->compare(left, right);
}

// Gives the data form the plain form's signature, so that a CompareForm can hold either. The plain
// comparison travels inside carried, and through_data unpacks it on every call.
list_node* sort_with_data(list_node* node, list_compare_fn compare) {
  Carried carried{compare};
  handed_data = &carried;
  return list_sort_with_data(node, through_data, &carried);
}

list_node* sort_buffered_with_data(list_node* node, list_compare_fn compare) {
  Carried carried{compare};
  handed_data = &carried;
  return list_sort_buffered_with_data(node, through_data, &carried);
}

list_node* insert_sorted_with_data(list_node* node, char* item,
                                   list_compare_fn compare) {
  Carried carried{compare};
  handed_data = &carried;
  return list_insert_sorted_with_data(node, item, through_data, &carried);
}

} // namespace

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be private to this file.
const CompareForm plain_form{"plain", "list_sort", list_sort,
                             list_insert_sorted};
const CompareForm data_form{"with_data", "list_sort_with_data", sort_with_data,
                            insert_sorted_with_data};
const CompareForm buffered_form{"buffered", "list_sort_buffered",
                                list_sort_buffered, list_insert_sorted};
const CompareForm buffered_data_form{
    "buffered_with_data", "list_sort_buffered_with_data",
    sort_buffered_with_data, insert_sorted_with_data};

namespace {

// Puts a backslash before each regex metacharacter, so the text matches itself: "a.b+c" becomes
// "a\.b\+c".
std::string escaped(const std::string& text) {
  std::string pattern;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
      pattern += '\\';
    pattern += c;
  }
  return pattern;
}

} // namespace

std::string violation_line(const char* call, const char* rule,
                           const list_node* at, int32_t renumbered) {
  std::string text = std::string("linked_list: ") + call + ": " + rule;
  if (at != nullptr) {
    char where[64];
    // With position 3 and renumbered 1 this prints "position 4", the number the node has when the
    // check meets it.
    snprintf(where, sizeof where, " (node %p, position %d)",
             static_cast<const void*>(at), at->position + renumbered);
    text += where;
  }
  std::string from;
#if !defined(_WIN32)
  // The address of this very function identifies the module it was linked into. Only the file name
  // is escaped; the offset pattern is added afterwards, so its brackets and final plus keep their
  // regex meaning. If the lookup fails, the pattern has no module part.
  Dl_info module;
  if (dladdr(reinterpret_cast<const void*>(&violation_line), &module) != 0)
    from = " from " + escaped(module.dli_fname) + "\\+0x[0-9a-f]+";
#endif
  // from is already a pattern and must not be escaped a second time. The anchors and the newline
  // make a partial line or extra text fail the match.
  return "^" + escaped(text) + from + "\n$";
}
