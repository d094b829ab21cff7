/* SPDX-License-Identifier: MIT */
/*
 * The tests' checks: the one check of a whole list (list_whole.h) as a
 * GoogleTest assertion, the texts the tests hand the library, and the two
 * forms of each comparing operation.
 */
#ifndef LIST_CHECK_H
#define LIST_CHECK_H

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "linked_list.h"
#include "list_whole.h"

/* Holds test texts at addresses that never move, so that their pointers can
 * serve as list items and be compared by identity. */
class Texts {
public:
  char* operator()(const char* text) {
    store_.emplace_back(text);
    return store_.back().data();
  }

private:
  std::deque<std::string> store_;
};

/* Success when list_mismatch finds nothing wrong, and what it found
 * otherwise. */
::testing::AssertionResult list_holds(const list_node* node,
                                      const std::vector<const char*>& items);

/* A new list holding items in order, built by appends; the test program
 * aborts when memory runs out, since no fixture can be had then. */
list_node* list_of(const std::vector<char*>& items);

/* items with item inserted before index: what a list should hold after an
 * insertion there. */
std::vector<const char*> inserted(const std::vector<char*>& items, size_t index,
                                  const char* item);

/* The items of the list in chain order. */
std::vector<const char*> items_of(list_node* node);

/* by_first_byte, recording every call's (left, right) in compare_calls. */
extern std::vector<std::pair<const char*, const char*>> compare_calls;
extern "C" int32_t recorded_by_first_byte(const char* left, const char* right);

/* The two forms of each comparing operation: the plain call, and the
 * _with_data call given the same comparison through its data pointer. Tests
 * of the plain form's behaviour run over both, so that the forms cannot
 * drift apart. */
struct CompareForm {
  const char* name;
  const char* call; /* the sort's C name, as a check names it */
  list_node* (*sort)(list_node* node, list_compare_fn compare);
  list_node* (*insert_sorted)(list_node* node, char* item,
                              list_compare_fn compare);
};
inline void PrintTo(const CompareForm& form, std::ostream* out) {
  *out << form.name;
}
extern const CompareForm plain_form;
extern const CompareForm data_form;
/* The buffered sort's two forms, with the sorted insert's plain ones. */
extern const CompareForm buffered_form;
extern const CompareForm buffered_data_form;

/* Calls of the data form's comparison that did not get the very data pointer
 * the operation was handed. */
extern long altered_data_calls;

/* Runs a test over both forms, named after them. */
class BothForms : public testing::TestWithParam<CompareForm> {
protected:
  list_node* sort(list_node* node, list_compare_fn compare) {
    return GetParam().sort(node, compare);
  }
  list_node* insert_sorted(list_node* node, char* item,
                           list_compare_fn compare) {
    return GetParam().insert_sorted(node, item, compare);
  }
  void TearDown() override { EXPECT_EQ(altered_data_calls, 0); }
};
#define LIST_TEST_BOTH_FORMS(suite)                                            \
  INSTANTIATE_TEST_SUITE_P(                                                    \
      , suite, testing::Values(plain_form, data_form),                         \
      [](const testing::TestParamInfo<CompareForm>& info) {                    \
        return std::string(info.param.name);                                   \
      })

/* Whether the library under test checks lists as it walks and changes
 * them: the checked and the hardened builds. */
#if defined(LINKED_LIST_CHECKED) || defined(LINKED_LIST_HARDENED)
#define LIST_TESTS_CHECKS_LISTS 1
#endif

/* The whole line a check of those builds writes before it aborts, as a
 * pattern that matches it alone: the call, the rule, the node (when not
 * NULL) with its position now, moved by renumbered where the call gives the
 * node a new number before its check meets it, and the module the call
 * came from, this program, with any offset into it. */
std::string violation_line(const char* call, const char* rule,
                           const list_node* at, int32_t renumbered = 0);

#endif /* LIST_CHECK_H */
