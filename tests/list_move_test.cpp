/* SPDX-License-Identifier: MIT */
/*
 * Reversing a list, moving one list's nodes into another, and moving a
 * node or a run elsewhere: links change, nodes and items do not, nothing is
 * allocated, and both lists are whole afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

/* Sizes 0, 1, 4 and 5: no node, one (its own reverse), and an even and an
 * odd count, where the middle node stays or two nodes meet; each handed
 * the head, a middle node and the last node, where the walk starts. */
TEST(ListReverse, RelinksEveryNodeInTheOtherOrder) {
  Texts text;
  for (size_t n : {0u, 1u, 4u, 5u}) {
    for (const char* start : {"head", "middle", "last"}) {
      SCOPED_TRACE(std::to_string(n) + " from " + start);
      std::vector<char*> items;
      for (size_t i = 0; i < n; ++i)
        items.push_back(text(std::string(1, char('A' + i)).c_str()));
      list_node* head = list_of(items);
      std::vector<list_node*> nodes{head};
      for (list_node* node = head->next_node; node; node = node->next_node)
        nodes.push_back(node);
      const long requests = alloc_fault_requests();
      list_node* from = start[0] == 'h'   ? head
                        : start[0] == 'm' ? nodes[(nodes.size() + 1) / 2 - 1]
                                          : nodes.back();
      EXPECT_EQ(list_reverse(from), head);
      EXPECT_EQ(alloc_fault_requests(), requests);
      std::vector<const char*> reversed(items.rbegin(), items.rend());
      EXPECT_TRUE(list_holds(head, reversed));
      for (size_t i = 0; i < n; ++i) /* same nodes, same items */
        EXPECT_EQ(nodes[i + 1]->item, items[i]);
      list_destroy(head);
    }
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

/* A list spliced into itself, after its head, a middle node or its last
 * node, named by its head or a data node: nothing changes, and the call
 * says so. The checked build stops instead (checked_test). */
#ifndef LINKED_LIST_CHECKED
TEST_F(ListSplice, AListSplicedIntoItselfStaysAsItWas) {
  for (int32_t after : {0, 2, 3}) {
    for (int32_t given : {0, 1, 3}) {
      SCOPED_TRACE(testing::Message()
                   << "after " << after << ", its own node " << given);
      list_node* head = list_of(mine);
      EXPECT_EQ(list_splice(list_seek(head, after), list_seek(head, given)),
                nullptr);
      EXPECT_TRUE(list_holds(head, {mine[0], mine[1], mine[2]}));
      list_destroy(head);
    }
  }
}
#endif

/* What a list of items holds after the run [first, last] (indices) moves
 * to follow the node at position after (0: the head), all in one list. */
std::vector<const char*> moved(const std::vector<char*>& items, size_t first,
                               size_t last, size_t after) {
  std::vector<const char*> rest,
      run(items.begin() + first, items.begin() + last + 1);
  for (size_t i = 0; i < items.size(); ++i)
    if (i < first || i > last) rest.push_back(items[i]);
  /* after counts positions of the whole list; outside the run it names
   * one of rest's nodes, or the head. */
  size_t at = after <= first ? after : after - run.size();
  rest.insert(rest.begin() + at, run.begin(), run.end());
  return rest;
}

/* Every run of a list of five and every place outside it, within the list:
 * forward, backward, to the front (after the head), to the end, and onto
 * its own predecessor (no change); list_move for the runs of one node. */
TEST(ListMove, MovesANodeOrARunToEveryPlaceInItsList) {
  Texts text;
  std::vector<char*> items;
  for (const char* t : {"A", "B", "C", "D", "E"}) items.push_back(text(t));
  for (size_t first = 0; first < items.size(); ++first) {
    for (size_t last = first; last < items.size(); ++last) {
      for (size_t after = 0; after <= items.size(); ++after) {
        if (after > first && after <= last + 1) continue; /* inside it */
        SCOPED_TRACE(testing::Message() << "run " << first + 1 << ".."
                                        << last + 1 << " after " << after);
        list_node* head = list_of(items);
        list_node* a = list_seek(head, static_cast<int32_t>(after));
        list_node* f = list_seek(head, static_cast<int32_t>(first + 1));
        list_node* l = list_seek(head, static_cast<int32_t>(last + 1));
        const long requests = alloc_fault_requests();
        if (first == last) {
          EXPECT_EQ(list_move(a, f), f);
        } else {
          EXPECT_EQ(list_move_range(a, f, l), f);
        }
        EXPECT_EQ(alloc_fault_requests(), requests);
        EXPECT_TRUE(list_holds(head, moved(items, first, last, after)));
        EXPECT_EQ(f->item, items[first]); /* the node keeps its item */
        list_destroy(head);
      }
    }
  }
}

TEST(ListMove, ANodeAfterItselfStaysWhereItIs) {
  Texts text;
  std::vector<char*> items = {text("A"), text("B"), text("C")};
  list_node* head = list_of(items);
  list_node* b = list_seek(head, 2);
  EXPECT_EQ(list_move(b, b), b);
  EXPECT_TRUE(list_holds(head, {items[0], items[1], items[2]}));
  list_destroy(head);
}

/* Between two lists, whose positions overlap so that a node of each holds
 * the same number: from the front, middle and end of the giver, a node or
 * a run, to the front, middle and end of the receiver, and into an empty
 * one. */
TEST(ListMove, MovesANodeOrARunIntoAnotherList) {
  Texts text;
  std::vector<char*> giver, receiver;
  for (const char* t : {"a", "b", "c", "d"}) giver.push_back(text(t));
  for (const char* t : {"X", "Y", "Z"}) receiver.push_back(text(t));
  const struct {
    size_t first, last;
  } runs[] = {{0, 0}, {1, 1}, {3, 3}, {0, 1}, {1, 2}, {2, 3}, {0, 3}};
  for (const auto& run : runs) {
    for (size_t after : {0u, 1u, 2u, 3u}) {
      for (bool empty : {false, true}) {
        if (empty && after != 0) continue;
        SCOPED_TRACE(testing::Message() << "run " << run.first + 1 << ".."
                                        << run.last + 1 << " after " << after
                                        << (empty ? " of an empty list" : ""));
        list_node* from = list_of(giver);
        list_node* to = empty ? list_create() : list_of(receiver);
        list_node* a = list_seek(to, static_cast<int32_t>(after));
        list_node* f = list_seek(from, static_cast<int32_t>(run.first + 1));
        list_node* l = list_seek(from, static_cast<int32_t>(run.last + 1));
        EXPECT_EQ(run.first == run.last ? list_move(a, f)
                                        : list_move_range(a, f, l),
                  f);
        std::vector<const char*> left, got;
        for (size_t i = 0; i < giver.size(); ++i)
          if (i < run.first || i > run.last) left.push_back(giver[i]);
        if (!empty) got.assign(receiver.begin(), receiver.end());
        got.insert(got.begin() + static_cast<long>(after),
                   giver.begin() + static_cast<long>(run.first),
                   giver.begin() + static_cast<long>(run.last + 1));
        EXPECT_TRUE(list_holds(from, left));
        EXPECT_TRUE(list_holds(to, got));
        list_destroy(from);
        list_destroy(to);
      }
    }
  }
}

} // namespace
