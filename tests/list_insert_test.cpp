/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include <functional>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

// Checks the three ways to insert a node (before a node, at a position, in sorted order), both
// when they succeed and when they must return null and change nothing. The fixture builds a fresh
// list for each of its tests and keeps the item pointers in order, from which the expected
// contents are worked out. Where insertions repeat in a loop, the new node is removed again so
// that each round starts from the same five nodes.
class ListInsert : public testing::Test {
protected:
  /* Five data nodes: odd, so first, middle and last are distinct nodes with
   * a node between each pair. */
  void SetUp() override {
    for (const char* t : {"A", "B", "C", "D", "E"}) items.push_back(text(t));
    head = list_of(items);
  }
  void TearDown() override { list_destroy(head); }

  list_node* at(int32_t position) { return list_seek(head, position); }
  // The index counts items from 0 while positions count from 1, so callers pass position - 1: a
  // node put at position 3 is expected at index 2.
  std::vector<const char*> with(size_t index, const char* item) const {
    return inserted(items, index, item);
  }

  Texts text;
  std::vector<char*> items;
  list_node* head = nullptr;
};

TEST_F(ListInsert, AppendsChainIntoPositionsOneToFive) {
  EXPECT_TRUE(
      list_holds(head, {items[0], items[1], items[2], items[3], items[4]}));
}

/* Before the last node, the new node becomes last but one. */
TEST_F(ListInsert, InsertBeforeTakesTheNodesPlace) {
  for (int32_t position : {1, 3, 5}) {
    SCOPED_TRACE(position);
    list_node* node = at(position);
    char* item = text("new");
    list_node* fresh = list_insert_before(node, item);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->position, position);
    EXPECT_EQ(fresh->next_node, node);
    // The node that was pushed back is renumbered: inserting before position 3 gives the new node
    // 3 and moves the old one to 4.
    EXPECT_EQ(node->position, position + 1);
    EXPECT_TRUE(
        list_holds(head, with(static_cast<size_t>(position - 1), item)));
    // Puts the list back to five nodes, since the next position and the expected contents both
    // assume them.
    list_remove(fresh);
  }
}

TEST_F(ListInsert, NothingStandsBeforeTheHead) {
  const std::vector<const char*> before = items_of(head);
  // An unchanged request count shows that the refusal comes before any allocation, not from a node
  // made and then released.
  const long requests = alloc_fault_requests();
  EXPECT_EQ(list_insert_before(head, text("x")), nullptr);
  EXPECT_EQ(alloc_fault_requests(), requests);
  EXPECT_TRUE(list_holds(head, before));
}

TEST_F(ListInsert, InsertAtGivesTheNewNodeThatPositionFromAnyNode) {
  // Starting at the head, inside the list and at the last node makes the position count from the
  // head, not from the node given: from 5 at 1 must search backward, from 0 at 5 forward.
  for (int32_t from : {0, 2, 5}) {
    for (int32_t position : {1, 2, 5}) {
      SCOPED_TRACE(testing::Message() << "from " << from << " at " << position);
      char* item = text("new");
      list_node* fresh = list_insert_at(at(from), item, position);
      ASSERT_NE(fresh, nullptr);
      EXPECT_EQ(fresh->position, position);
      EXPECT_TRUE(
          list_holds(head, with(static_cast<size_t>(position - 1), item)));
      list_remove(fresh);
    }
  }
}

TEST_F(ListInsert, InsertAtRefusesPositionsNoDataNodeHolds) {
  const std::vector<const char*> before = items_of(head);
  const long requests = alloc_fault_requests();
  for (int32_t from : {0, 3, 5}) {
    /* 0 is the head's; count + 1 would be an append. */
    for (int32_t position : {0, -1, 6, INT32_MIN, INT32_MAX}) {
      SCOPED_TRACE(testing::Message() << "from " << from << " at " << position);
      EXPECT_EQ(list_insert_at(at(from), text("x"), position), nullptr);
    }
  }
  EXPECT_EQ(alloc_fault_requests(), requests);
  EXPECT_TRUE(list_holds(head, before));
}

class ListInsertSorted : public BothForms {};
LIST_TEST_BOTH_FORMS(ListInsertSorted);

TEST_P(ListInsertSorted, GoesBeforeTheFirstNodeSortingAfterIt) {
  Texts text;
  char* a = text("A");
  char* c = text("C");
  list_node* head = list_of({a, c});

  char* d = text("D");
  // D sorts after both A and C, so no node stands to go before; the call returns null and does not
  // append.
  EXPECT_EQ(insert_sorted(head, d, by_text), nullptr);
  EXPECT_TRUE(list_holds(head, {a, c}));

  char* b = text("B");
  // Handing in the last node shows that the search covers the whole list: starting at C alone
  // would still find C, but the result must be right from either end.
  list_node* fresh = insert_sorted(list_last(head), b, by_text);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->position, 2);
  EXPECT_TRUE(list_holds(head, {a, b, c}));

  /* An equal item goes after the one it equals. */
  char* b2 = text("B");
  // The list is A, B, C here; the equal B is passed over and C, at 3, is the first to sort after
  // it, so the new node takes 3.
  EXPECT_EQ(insert_sorted(head, b2, by_text)->position, 3);
  EXPECT_TRUE(list_holds(head, {a, b, b2, c}));

  /* After every node but the last: just before the last. */
  char* bz = text("Bz");
  EXPECT_EQ(insert_sorted(head, bz, by_text)->next_node, list_last(head));
  EXPECT_TRUE(list_holds(head, {a, b, b2, bz, c}));
  list_destroy(head);
}

TEST_P(ListInsertSorted, CallsCompareWithTheNewItemOnTheLeft) {
  Texts text;
  char* a = text("A");
  char* b = text("B");
  char* c = text("C");
  list_node* head = list_of({a, c});

  compare_calls.clear();
  insert_sorted(head, b, recorded_by_first_byte);
  using Call = std::pair<const char*, const char*>;
  // B against A does not stop the walk, B against C does; two calls, and none after the place is
  // found.
  EXPECT_EQ(compare_calls, (std::vector<Call>{{b, a}, {b, c}}));

  list_node* empty = list_create();
  compare_calls.clear();
  // The head carries no item to compare, so an empty list gives null without a single call.
  EXPECT_EQ(insert_sorted(empty, b, recorded_by_first_byte), nullptr);
  EXPECT_TRUE(compare_calls.empty());
  EXPECT_TRUE(list_holds(empty, {}));
  list_destroy(empty);
  list_destroy(head);
}

/* Every allocating call, made to fail at its first allocation, then its
 * second, and so on until it goes through: each failure must give none and
 * leave the list exactly as it was, with no node left over. */
TEST_F(ListInsert, EveryAllocationFailureLeavesTheListAsItWas) {
  const struct {
    const char* name;
    // The node is looked up inside each call, not once beforehand, because the list is changed and
    // restored between calls.
    std::function<list_node*(char* item)> call;
  } calls[] = {
      {"append", [&](char* i) { return list_append(at(5), i); }},
      {"before first", [&](char* i) { return list_insert_before(at(1), i); }},
      {"before middle", [&](char* i) { return list_insert_before(at(3), i); }},
      {"before last", [&](char* i) { return list_insert_before(at(5), i); }},
      {"at 1 from last", [&](char* i) { return list_insert_at(at(5), i, 1); }},
      {"at 5 from head", [&](char* i) { return list_insert_at(head, i, 5); }},
      {"sorted",
       [&](char* i) { return list_insert_sorted(at(4), i, by_text); }},
      {"sorted with data",
       [&](char* i) { return data_form.insert_sorted(at(4), i, by_text); }},
      {"create", [&](char*) { return list_create(); }},
  };
  const std::vector<const char*> before = items_of(head);
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    // For a call that makes one allocation, round 1 fails it and round 2 finds nothing to fail,
    // succeeds and ends the loop.
    for (long nth = 1;; ++nth) {
      SCOPED_TRACE(nth);
      const long live = alloc_fault_live();
      alloc_fault_fail_at(nth);
      // C2 falls between C and D, so the sorted calls have a node to go before; an item after E
      // would give null with no failure at all.
      list_node* result = c.call(text("C2"));
      const bool failed = alloc_fault_fired();
      alloc_fault_fail_at(0);
      // The branch rests on whether the fault fired, not on the result, so a null without a failed
      // allocation is caught by the assertion.
      if (!failed) {
        ASSERT_NE(result, nullptr);
        // Only a head has no previous node, so this tells the list made by list_create from a node
        // added to the fixture's list.
        if (result->prev_node == nullptr)
          list_destroy(result); /* a new list of its own */
        else
          list_remove(result);
        break;
      }
      EXPECT_EQ(result, nullptr);
      EXPECT_TRUE(list_holds(head, before));
      EXPECT_EQ(alloc_fault_live(), live);
    }
  }
}

} // namespace
