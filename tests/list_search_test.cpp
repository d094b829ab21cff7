/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "linked_list.h"
#include "list_check.h"

namespace {

/* Three data nodes with distinct items, and a twin of the second's text that
 * lives at another address. */
class ListSearch : public testing::Test {
protected:
  void SetUp() override {
    a = text("A");
    b = text("B");
    c = text("C");
    head = list_of({a, b, c});
  }
  void TearDown() override { list_destroy(head); }

  Texts text;
  char *a, *b, *c;
  list_node* head = nullptr;
};

TEST_F(ListSearch, FindsByPointerFromAnyNode) {
  for (list_node* from = head; from != nullptr; from = from->next_node) {
    SCOPED_TRACE(from->position);
    EXPECT_EQ(list_find_item(from, c), list_last(head));
    EXPECT_EQ(list_position_of(from, c), 3);
    EXPECT_EQ(list_find_item(from, a), head->next_node);
    EXPECT_EQ(list_position_of(from, a), 1);
  }
}

TEST_F(ListSearch, EqualTextElsewhereIsAnotherItem) {
  const char* twin = text("B");
  EXPECT_EQ(list_find_item(head, twin), nullptr);
  EXPECT_EQ(list_position_of(head, twin), 0);
}

TEST_F(ListSearch, TheFirstOfTwoNodesHoldingAnItemIsFound) {
  list_append(list_last(head), b);
  EXPECT_EQ(list_position_of(list_last(head), b), 2);
}

TEST(ListSearchEmpty, FindsNothing) {
  Texts text;
  list_node* head = list_create();
  char* a = text("A");
  EXPECT_EQ(list_find_item(head, a), nullptr);
  EXPECT_EQ(list_position_of(head, a), 0);
  list_destroy(head);
}

/* A comparison by text, recording what it was handed. */
std::vector<std::pair<const char*, const char*>> matching_calls;
int32_t same_text(const char* item, const char* key, void* data) {
  matching_calls.emplace_back(item, key);
  EXPECT_EQ(data, &matching_calls);
  return by_text(item, key);
}

/* By text, the first of two equal texts in position order, from any node;
 * the key is the right argument, and the walk stops at the match. */
TEST_F(ListSearch, FindsByTextWithAComparison) {
  char* b2 = text("B");
  list_append(list_last(head), b2);
  const char* key = text("B");
  for (list_node* from = head; from != nullptr; from = from->next_node) {
    SCOPED_TRACE(from->position);
    matching_calls.clear();
    EXPECT_EQ(list_find_matching(from, key, same_text, &matching_calls),
              list_seek(head, 2));
    const std::vector<std::pair<const char*, const char*>> calls = {{a, key},
                                                                    {b, key}};
    EXPECT_EQ(matching_calls, calls);
  }
  matching_calls.clear();
  EXPECT_EQ(list_find_matching(head, "Q", same_text, &matching_calls), nullptr);
  EXPECT_EQ(matching_calls.size(), 4u); /* every data node, not the head */
  list_node* empty = list_create();
  EXPECT_EQ(list_find_matching(empty, key, same_text, &matching_calls),
            nullptr);
  EXPECT_EQ(matching_calls.size(), 4u);
  list_destroy(empty);
}

} // namespace
