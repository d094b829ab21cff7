/* SPDX-License-Identifier: MIT */
/*
 * What the tests of linked_list.hpp share: five items and a list of them,
 * and a check at the end of each test that every node made was released.
 * The library's nodes come from the tests' counting, failing allocator, so
 * leaks and out-of-memory paths are real.
 */
#ifndef CXX_LIST_FIXTURE_H
#define CXX_LIST_FIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "alloc_fault.h"
#include "linked_list.hpp"
#include "list_check.h"

/* Five items: odd, so first, middle and last are distinct nodes. */
class CxxList : public testing::Test {
protected:
  void SetUp() override {
    live_before = alloc_fault_live();
    for (const char* t : {"C", "A", "E", "B", "D"}) items.push_back(text(t));
    for (char* item : items) texts.push_back(item);
  }
  void TearDown() override {
    alloc_fault_fail_at(0);
    EXPECT_EQ(alloc_fault_live(), live_before) << "nodes leaked";
  }

  /* A list holding the five items in order. */
  linked_list::list filled() {
    linked_list::list l;
    for (char* item : items) l.push_back(item);
    return l;
  }
  std::vector<const char*> with(size_t index, const char* item) const {
    return inserted(items, index, item);
  }
  /* The items of l, in order. */
  static std::vector<const char*> order(const linked_list::list& l) {
    return {l.begin(), l.end()};
  }

  Texts text;
  std::vector<char*> items;
  std::vector<const char*> texts;
  long live_before = 0;
};

#endif /* CXX_LIST_FIXTURE_H */
