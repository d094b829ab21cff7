/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include "alloc_fault.h"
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

/* Four data nodes: removing the first, a middle and the last each leave a
 * node on both sides of the hole or at the end. */
TEST(ListRemove, UnlinksRenumbersAndFreesTheNodeButNotTheItem) {
  Texts text;
  char* items[] = {text("A"), text("B"), text("C"), text("D")};
  const struct {
    int32_t position;
    std::vector<const char*> left;
  } cases[] = {
      {1, {items[1], items[2], items[3]}},
      {2, {items[0], items[2], items[3]}},
      {4, {items[0], items[1], items[2]}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    list_node* head = list_of({items[0], items[1], items[2], items[3]});
    const long live = alloc_fault_live();
    list_remove(list_seek(head, c.position));
    EXPECT_EQ(alloc_fault_live(), live - 1);
    EXPECT_TRUE(list_holds(head, c.left));
    list_destroy(head);
  }
  EXPECT_STREQ(items[0], "A"); /* items are the caller's, still alive */
}

TEST(ListRemove, TheOnlyNodeLeavesAnEmptyList) {
  Texts text;
  list_node* head = list_of({text("A")});
  list_remove(head->next_node);
  EXPECT_EQ(head->next_node, nullptr);
  EXPECT_TRUE(list_holds(head, {}));
  list_destroy(head);
}

TEST_F(ListSearch, RemovingTheHeadDoesNothing) {
  const long live = alloc_fault_live();
  list_remove(head);
  EXPECT_EQ(alloc_fault_live(), live);
  EXPECT_TRUE(list_holds(head, {a, b, c}));
}

} // namespace
