/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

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

} // namespace
