/* SPDX-License-Identifier: MIT */
/*
 * The library's depth-first sort against the pass-by-pass reference: the
 * same merges in another order must give the same list and the very same
 * comparisons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "linked_list.h"
#include "list_check.h"
#include "reference_sort.h"

namespace {

using Calls = std::vector<std::pair<const char*, const char*>>;

/* Sorts a fresh list of items with sort, returning the order it produced
 * and the comparisons it made. */
std::pair<std::vector<const char*>, Calls>
sorted_by(list_node* (*sort)(list_node*, list_compare_fn),
          const std::vector<char*>& items) {
  list_node* head = list_of(items);
  compare_calls.clear();
  sort(head, recorded_by_first_byte);
  EXPECT_TRUE(list_holds(head, items_of(head)));
  std::vector<const char*> order = items_of(head);
  list_destroy(head);
  return {order, compare_calls};
}

/* Lengths at and either side of powers of two, where the tail's runs are
 * empty, one node or one short of full, plus odd lengths between them. */
class ListSortReference : public BothForms {};
LIST_TEST_BOTH_FORMS(ListSortReference);

TEST_P(ListSortReference, SameOrderAndSameComparisonsAsPassByPass) {
  std::mt19937 random(8);
  for (int32_t n :
       {1,   2,   3,   4,   5,   6,    7,    8,    9,    11,   15,
        16,  17,  31,  32,  33,  63,   64,   65,   100,  127,  128,
        129, 255, 256, 257, 999, 1023, 1024, 1025, 4095, 4096, 4097}) {
    for (const char* input : {"random", "ascending", "descending"}) {
      SCOPED_TRACE(testing::Message() << n << " " << input);
      Texts text;
      std::vector<char*> items;
      for (int32_t i = 0; i < n; ++i) {
        /* Few keys, so ties abound; equal keys are distinct items. */
        const char key[] = {static_cast<char>('A' + random() % 5), '\0'};
        items.push_back(text(key));
      }
      if (input[0] != 'r') {
        std::stable_sort(items.begin(), items.end(),
                         [](const char* a, const char* b) { return *a < *b; });
        if (input[0] == 'd') std::reverse(items.begin(), items.end());
      }

      auto [reference_order, reference_calls] =
          sorted_by(reference_sort, items);
      auto [order, calls] = sorted_by(GetParam().sort, items);
      EXPECT_EQ(order, reference_order);
      ASSERT_EQ(calls.size(), reference_calls.size());
      std::sort(calls.begin(), calls.end());
      std::sort(reference_calls.begin(), reference_calls.end());
      EXPECT_EQ(calls, reference_calls);
    }
  }
}

} // namespace
