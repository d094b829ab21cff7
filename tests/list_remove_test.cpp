/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

/* Which items a predicate saw, and the answer it gave: a set of them. */
struct Picking {
  std::vector<const char*> picked;
  std::vector<const char*> seen;
};
int32_t picks(const char* item, void* data) {
  auto& p = *static_cast<Picking*>(data);
  p.seen.push_back(item);
  return std::find(p.picked.begin(), p.picked.end(), item) != p.picked.end();
}

/* Eight nodes and the patterns that leave a hole at each kind of place:
 * nothing, everything, the first, the last, every other node, and a run in
 * the middle; the predicate sees every item once, in order. */
TEST(ListRemoveIf, RemovesWhatThePredicatePicksInOneWalk) {
  Texts text;
  std::vector<char*> items;
  for (const char* t : {"A", "B", "C", "D", "E", "F", "G", "H"})
    items.push_back(text(t));
  const std::vector<std::vector<size_t>> patterns = {
      {},       {0, 1, 2, 3, 4, 5, 6, 7}, {0}, {7}, {1, 3, 5, 7}, {0, 2, 4, 6},
      {2, 3, 4}};
  for (const auto& pattern : patterns) {
    SCOPED_TRACE(testing::PrintToString(pattern));
    list_node* head = list_of(items);
    Picking p;
    for (size_t i : pattern) p.picked.push_back(items[i]);
    std::vector<const char*> left;
    for (char* item : items)
      if (std::find(p.picked.begin(), p.picked.end(), item) == p.picked.end())
        left.push_back(item);
    const long live = alloc_fault_live();
    EXPECT_EQ(list_remove_if(list_last(head), picks, &p),
              static_cast<int32_t>(pattern.size()));
    EXPECT_EQ(alloc_fault_live(), live - static_cast<long>(pattern.size()));
    EXPECT_EQ(p.seen, std::vector<const char*>(items.begin(), items.end()));
    EXPECT_TRUE(list_holds(head, left));
    list_destroy(head);
  }
}

/* What a call picked stays readable until the walk ends: a predicate
 * handed, through its data, the second node, which the walk picks at its
 * second call, still reads that node's item at every later call, and no
 * node is released before the last call returns. */
struct Watching {
  const list_node* watched;
  const char* pick;
  long live;
  std::vector<const char*> read;
  std::vector<long> live_seen;
};
int32_t picks_watching(const char* item, void* data) {
  auto& w = *static_cast<Watching*>(data);
  w.read.push_back(w.watched->item);
  w.live_seen.push_back(alloc_fault_live() - w.live);
  return item[0] == w.pick[0];
}

TEST(ListRemoveIf, PickedNodesStayReadableUntilTheLastCall) {
  Texts text;
  std::vector<char*> items;
  for (const char* t : {"A", "B", "C", "B", "D", "B", "E", "F"})
    items.push_back(text(t));
  list_node* head = list_of(items);
  Watching w{head->next_node->next_node, items[1], alloc_fault_live(), {}, {}};
  EXPECT_EQ(list_remove_if(head, picks_watching, &w), 3);
  EXPECT_EQ(w.read, std::vector<const char*>(8, items[1]));
  EXPECT_EQ(w.live_seen, std::vector<long>(8, 0));
  EXPECT_EQ(alloc_fault_live(), w.live - 3);
  EXPECT_TRUE(
      list_holds(head, {items[0], items[2], items[4], items[6], items[7]}));
  list_destroy(head);
}

TEST(ListRemoveIf, AnEmptyListAsksNothing) {
  list_node* head = list_create();
  Picking p;
  EXPECT_EQ(list_remove_if(head, picks, &p), 0);
  EXPECT_TRUE(p.seen.empty());
  EXPECT_TRUE(list_holds(head, {}));
  list_destroy(head);
}

} // namespace
