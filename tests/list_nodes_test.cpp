/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

// Covers creating, reading, searching and destroying a list. The head is a node of its own at
// position 0 with no item, and data nodes follow from 1; the tests lean on that numbering
// throughout. Calls about the whole list must give the same answer whichever node they are handed,
// and the allocation counters show that destroying releases every node and leaves the items alone.
TEST(ListNodes, NewListIsHeadOnly) {
  list_node* head = list_create();
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(list_holds(head, {}));
  EXPECT_EQ(list_prev(head), nullptr);
  EXPECT_EQ(list_next(head), nullptr);
  EXPECT_EQ(list_position(head), 0);
  EXPECT_EQ(list_count(head), 0);
  EXPECT_EQ(list_first(head), nullptr);
  // In an empty list the last node is the head itself, while there is no first data node;
  // appending to the last node therefore works from the start.
  EXPECT_EQ(list_last(head), head);
  EXPECT_EQ(list_head(head), head);
  EXPECT_EQ(list_seek(head, 0), head);
  EXPECT_EQ(list_seek(head, 1), nullptr);
  EXPECT_EQ(head->item, nullptr); /* so list_item(head) gives NULL */
  list_destroy(head);
}

TEST(ListNodes, AccessorsReadTheFields) {
  Texts text;
  list_node* head = list_of({text("A"), text("B")});
  list_node* a = head->next_node;
  list_node* b = a->next_node;
  EXPECT_EQ(list_next(head), a);
  EXPECT_EQ(list_next(b), nullptr);
  EXPECT_EQ(list_prev(b), a);
  EXPECT_EQ(list_item(b), b->item);
  EXPECT_EQ(list_position(b), 2);
  list_destroy(head);
}

/* Five data nodes: odd, so the middle node is a node of its own. */
TEST(ListNodes, WholeListOperationsAgreeFromEveryNode) {
  Texts text;
  list_node* head =
      list_of({text("A"), text("B"), text("C"), text("D"), text("E")});
  list_node* first = head->next_node;
  list_node* last = list_last(head);
  /* Through a const view, as the reads allow. */
  for (const list_node* n = head; n != nullptr; n = n->next_node) {
    SCOPED_TRACE(n->position);
    EXPECT_EQ(list_head(n), head);
    EXPECT_EQ(list_first(n), first);
    EXPECT_EQ(list_last(n), last);
    EXPECT_EQ(list_count(n), 5);
  }
  list_destroy(head);
}

TEST(ListNodes, SeekWalksOneWayToTheTarget) {
  Texts text;
  list_node* head =
      list_of({text("A"), text("B"), text("C"), text("D"), text("E")});
  struct Case {
    int32_t from;
    int32_t target;
    bool found;
  };
  // Targets on both sides of the start, the start itself, and those just outside 0 to 5; the
  // extremes would show an overflow in a distance computed from the start.
  const Case cases[] = {
      {0, 0, true},   {3, 3, true},          {3, 0, true},
      {3, 1, true},   {3, 5, true},          {1, 5, true},
      {5, 1, true},   {5, 0, true},          {3, -1, false},
      {0, -1, false}, {3, 6, false},         {5, 6, false},
      {0, 6, false},  {3, INT32_MIN, false}, {3, INT32_MAX, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.target);
    // Walks the links by hand so that the starting node does not depend on list_seek, the call
    // under test.
    list_node* from = head;
    while (from->position != c.from) from = from->next_node;
    list_node* found = list_seek(from, c.target);
    if (c.found) {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->position, c.target);
      if (c.from == c.target) {
        // With no distance to go, the very node handed in must come back.
        EXPECT_EQ(found, from);
      }
    } else {
      EXPECT_EQ(found, nullptr);
    }
  }
  EXPECT_TRUE(list_holds(head, items_of(head)));
  list_destroy(head);
}

TEST(ListNodes, DestroyFromTheLastNodeReleasesEveryNodeOnce) {
  Texts text;
  char* items[] = {text("A"), text("B"), text("C")};
  const long before = alloc_fault_live();
  list_node* head = list_of({items[0], items[1], items[2]});
  // Three data nodes and the head, one block each.
  EXPECT_EQ(alloc_fault_live(), before + 4);
  // Given the last node, destroy must first find its way back; releasing only from there on would
  // leave three blocks live.
  list_destroy(list_last(head));
  EXPECT_EQ(alloc_fault_live(), before);
  /* The items are the caller's and stay as they were. */
  EXPECT_STREQ(items[0], "A");
  EXPECT_STREQ(items[2], "C");
}

TEST(ListNodes, CreateWithoutMemoryReturnsNone) {
  const long before = alloc_fault_live();
  alloc_fault_fail_at(1);
  EXPECT_EQ(list_create(), nullptr);
  // Confirms that the null came from the forced failure, and the count below that nothing was left
  // behind.
  EXPECT_TRUE(alloc_fault_fired());
  EXPECT_EQ(alloc_fault_live(), before);
}

/* As free(NULL) does: nothing, and nothing allocated or released. */
TEST(ListNodes, DestroyingNullDoesNothing) {
  const long live = alloc_fault_live();
  const long requests = alloc_fault_requests();
  list_destroy(nullptr);
  EXPECT_EQ(alloc_fault_live(), live);
  EXPECT_EQ(alloc_fault_requests(), requests);
}

} // namespace
