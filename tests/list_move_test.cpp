/* SPDX-License-Identifier: MIT */
/*
 * Reversing a list and moving one list's nodes into another: links change,
 * nodes and items do not, nothing is allocated, and both lists are whole
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

/* Sizes 0, 1, 4 and 5: no node, one (its own reverse), and an even and an
 * odd count, where the middle node stays or two nodes meet. */
TEST(ListReverse, RelinksEveryNodeInTheOtherOrder) {
  Texts text;
  for (size_t n : {0u, 1u, 4u, 5u}) {
    SCOPED_TRACE(n);
    std::vector<char*> items;
    for (size_t i = 0; i < n; ++i)
      items.push_back(text(std::string(1, char('A' + i)).c_str()));
    list_node* head = list_of(items);
    std::vector<list_node*> nodes;
    for (list_node* node = head->next_node; node; node = node->next_node)
      nodes.push_back(node);
    const long requests = alloc_fault_requests();
    list_node* from = nodes.empty() ? head : nodes.back();
    EXPECT_EQ(list_reverse(from), head);
    EXPECT_EQ(alloc_fault_requests(), requests);
    std::vector<const char*> reversed(items.rbegin(), items.rend());
    EXPECT_TRUE(list_holds(head, reversed));
    for (size_t i = 0; i < nodes.size(); ++i) /* same nodes, same items */
      EXPECT_EQ(nodes[i]->item, items[i]);
    list_destroy(head);
  }
}

class ListSplice : public testing::Test {
protected:
  void SetUp() override {
    for (const char* t : {"A", "B", "C"}) mine.push_back(text(t));
    for (const char* t : {"x", "y"}) theirs.push_back(text(t));
  }
  Texts text;
  std::vector<char*> mine, theirs;
};

/* After the head, after a middle node and after the last node; the other
 * list named by its head or by one of its data nodes. */
TEST_F(ListSplice, MovesEveryNodeOfTheOtherListAfterTheNode) {
  for (int32_t after : {0, 2, 3}) {
    for (int32_t given : {0, 2}) {
      SCOPED_TRACE(testing::Message()
                   << "after " << after << ", other's node " << given);
      list_node* head = list_of(mine);
      list_node* other = list_of(theirs);
      list_node* x = other->next_node;
      const long requests = alloc_fault_requests();
      const long live = alloc_fault_live();
      EXPECT_EQ(list_splice(list_seek(head, after), list_seek(other, given)),
                x);
      EXPECT_EQ(alloc_fault_requests(), requests);
      EXPECT_EQ(alloc_fault_live(), live);
      std::vector<const char*> expected(mine.begin(), mine.end());
      expected.insert(expected.begin() + after, theirs.begin(), theirs.end());
      EXPECT_TRUE(list_holds(head, expected));
      EXPECT_TRUE(list_holds(other, {})); /* its head, alone */
      list_destroy(head);
      list_destroy(other);
    }
  }
}

TEST_F(ListSplice, AnEmptyListMovesNothing) {
  list_node* head = list_of(mine);
  list_node* other = list_create();
  EXPECT_EQ(list_splice(list_seek(head, 2), other), nullptr);
  EXPECT_TRUE(list_holds(head, {mine[0], mine[1], mine[2]}));
  EXPECT_TRUE(list_holds(other, {}));
  /* And into an empty list, everything. */
  list_node* first = list_seek(head, 1);
  EXPECT_EQ(list_splice(other, head), first);
  EXPECT_TRUE(list_holds(other, {mine[0], mine[1], mine[2]}));
  EXPECT_TRUE(list_holds(head, {}));
  list_destroy(head);
  list_destroy(other);
}

} // namespace
