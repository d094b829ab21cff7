/* SPDX-License-Identifier: MIT */
/*
 * list_merge_with_data: one sorted list's nodes merged into another's,
 * stably, in one walk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "linked_list.h"
#include "list_check.h"

namespace {

/* by_first_byte's calls, with the data pointer the merge was handed. */
std::vector<std::pair<std::string, std::string>> merge_calls;
int32_t recorded_merge(const char* left, const char* right, void* data) {
  merge_calls.emplace_back(left, right);
  EXPECT_EQ(data, &merge_calls);
  return by_first_byte(left, right);
}

/* Interleaved, one list ahead of the other, one list empty, and ties, which
 * keep into's node first ("B1" before "B2", and "D1" of into before "D2" of
 * other whichever side ran out first). */
TEST(ListMerge, MergesTwoSortedListsStablyInOneWalk) {
  Texts text;
  const struct {
    std::vector<const char*> into, other, merged;
  } cases[] = {
      {{"A", "C", "E"},
       {"B", "D", "F", "G"},
       {"A", "B", "C", "D", "E", "F", "G"}},
      {{"A", "B"}, {"C", "D"}, {"A", "B", "C", "D"}},
      {{"C", "D"}, {"A", "B"}, {"A", "B", "C", "D"}},
      {{"B1", "D1"}, {"B2", "D2"}, {"B1", "B2", "D1", "D2"}},
      {{"A", "B"}, {}, {"A", "B"}},
      {{}, {"A", "B"}, {"A", "B"}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.into.size() << " into, " << c.other.size() << " other");
    std::vector<char*> into, other;
    std::map<std::string, char*> by_name;
    for (const char* t : c.into) into.push_back(by_name[t] = text(t));
    for (const char* t : c.other) other.push_back(by_name[t] = text(t));
    std::vector<const char*> merged;
    for (const char* t : c.merged) merged.push_back(by_name[t]);
    list_node* head = list_of(into);
    list_node* giver = list_of(other);
    merge_calls.clear();
    list_node* from = into.empty() ? head : list_last(head);
    EXPECT_EQ(list_merge_with_data(from, list_last(giver), recorded_merge,
                                   &merge_calls),
              head);
    EXPECT_TRUE(list_holds(head, merged));
    EXPECT_TRUE(list_holds(giver, {}));
    /* Each comparison places a node; the last one needs none. */
    const size_t total = into.size() + other.size();
    if (into.empty() || other.empty()) {
      EXPECT_TRUE(merge_calls.empty());
    } else {
      EXPECT_LE(merge_calls.size(), total - 1);
    }
    for (const auto& call : merge_calls) /* left from into, right from other */
      EXPECT_TRUE(std::find_if(into.begin(), into.end(),
                               [&](char* t) { return call.first == t; }) !=
                  into.end())
          << call.first << " " << call.second;
    list_destroy(head);
    list_destroy(giver);
  }
}

/* A list merged into itself: nothing changes and nothing is compared, as
 * linked_list::list::merge promises too. The checked build stops instead
 * (checked_test). */
#ifndef LINKED_LIST_CHECKED
TEST(ListMerge, AListMergedIntoItselfStaysAsItWas) {
  Texts text;
  std::vector<char*> items{text("B"), text("A"), text("C")};
  list_node* head = list_of(items);
  merge_calls.clear();
  EXPECT_EQ(list_merge_with_data(list_last(head), head->next_node,
                                 recorded_merge, &merge_calls),
            head);
  EXPECT_TRUE(list_holds(head, {items[0], items[1], items[2]}));
  EXPECT_TRUE(merge_calls.empty());
  list_destroy(head);
}
#endif

} // namespace
