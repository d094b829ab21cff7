/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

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

TEST(ListRemove, TheHeadIsRefused) {
  Texts text;
  char *a = text("A"), *b = text("B"), *c = text("C");
  list_node* head = list_of({a, b, c});
  const long live = alloc_fault_live();
  list_remove(head);
  EXPECT_EQ(alloc_fault_live(), live);
  EXPECT_TRUE(list_holds(head, {a, b, c}));
  list_destroy(head);
}

/* Four data nodes and every kind of run: from the first, from the middle,
 * to the end (NULL), the whole list, a single node, and an empty run. */
TEST(ListRemoveRange, RemovesTheRunRenumbersOnceAndFreesItsNodes) {
  Texts text;
  char* items[] = {text("A"), text("B"), text("C"), text("D")};
  const struct {
    int32_t first, last; /* last 0: NULL, through the end */
    std::vector<const char*> left;
  } cases[] = {
      {1, 3, {items[2], items[3]}},
      {2, 4, {items[0], items[3]}},
      {3, 0, {items[0], items[1]}},
      {1, 0, {}},
      {4, 0, {items[0], items[1], items[2]}},
      {2, 3, {items[0], items[2], items[3]}},
      {2, 2, {items[0], items[1], items[2], items[3]}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
    list_node* head = list_of({items[0], items[1], items[2], items[3]});
    const long live = alloc_fault_live();
    list_remove_range(list_seek(head, c.first),
                      c.last == 0 ? nullptr : list_seek(head, c.last));
    EXPECT_EQ(alloc_fault_live(),
              live - (4 - static_cast<long>(c.left.size())));
    EXPECT_TRUE(list_holds(head, c.left));
    list_destroy(head);
  }
}

TEST(ListRemoveRange, TheHeadIsRefused) {
  Texts text;
  char *a = text("A"), *b = text("B");
  list_node* head = list_of({a, b});
  const long live = alloc_fault_live();
  list_remove_range(head, nullptr);
  EXPECT_EQ(alloc_fault_live(), live);
  EXPECT_TRUE(list_holds(head, {a, b}));
  list_destroy(head);
}

} // namespace
