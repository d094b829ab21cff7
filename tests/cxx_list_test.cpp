/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp: the owning list, its iterators, its exceptions and its
 * behaviour when a comparison throws. The library's nodes come from the
 * tests' counting, failing allocator, so leaks and out-of-memory paths are
 * real.
 */
#include "linked_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "alloc_fault.h"
#include "list_check.h"

namespace {

using linked_list::list;

/* Five items: odd, so first, middle and last are distinct nodes. */
class CxxList : public testing::Test {
protected:
  void SetUp() override {
    live_before = alloc_fault_live();
    for (const char* t : {"C", "A", "E", "B", "D"}) items.push_back(text(t));
    for (char* item : items) texts.push_back(item);
  }
  void TearDown() override {
    alloc_fault_fail_at(0);
    EXPECT_EQ(alloc_fault_live(), live_before) << "nodes leaked";
  }

  /* A list holding the five items in order. */
  list filled() {
    list l;
    for (char* item : items) l.push_back(item);
    return l;
  }
  std::vector<const char*> with(size_t index, const char* item) const {
    return inserted(items, index, item);
  }

  Texts text;
  std::vector<char*> items;
  std::vector<const char*> texts;
  long live_before = 0;
};

int by_strcmp(const char* left, const char* right) {
  return std::strcmp(left, right);
}

TEST_F(CxxList, OwnsItsNodesFromConstructionToDestruction) {
  {
    list l;
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(l.size(), 0u);
    EXPECT_EQ(l.begin(), l.end());
    EXPECT_EQ(alloc_fault_live(), live_before + 1);
    for (char* item : items) l.push_back(item);
    EXPECT_EQ(alloc_fault_live(), live_before + 6);
    EXPECT_TRUE(list_holds(l.head(), texts));
  }
  EXPECT_EQ(alloc_fault_live(), live_before);
}

TEST_F(CxxList, MovesAndHandsOverToTheCApi) {
  list a = filled();
  list b(std::move(a));
  /* A moved-from list reads as empty, as the header promises. */
  // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(a.size(), 0u);
  EXPECT_EQ(a.begin(), a.end());
  // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  EXPECT_TRUE(list_holds(b.head(), texts));

  list c;
  c = std::move(b); /* c's empty list is released */
  EXPECT_TRUE(list_holds(c.head(), texts));
  EXPECT_EQ(alloc_fault_live(), live_before + 6);

  list_node* raw = c.release();
  EXPECT_EQ(c.head(), nullptr);
  list_node* last = list_last(raw);
  list adopted = list::adopt(last); /* any node stands for the list */
  EXPECT_EQ(adopted.head(), raw);
  EXPECT_STREQ(adopted.back(), "D");
  EXPECT_TRUE(list_holds(adopted.head(), texts));
}

TEST_F(CxxList, IteratorsWalkBothWaysAndWorkWithTheAlgorithms) {
  list l = filled();
  std::vector<const char*> seen;
  for (char* item : l) seen.push_back(item);
  EXPECT_EQ(seen, texts);

  std::vector<const char*> backward(l.rbegin(), l.rend());
  EXPECT_EQ(backward, std::vector<const char*>(texts.rbegin(), texts.rend()));
  EXPECT_EQ(*std::prev(l.end()), items[4]);
  EXPECT_EQ(std::distance(l.begin(), l.end()), 5);
  EXPECT_EQ(
      std::count_if(l.begin(), l.end(), [](const char* t) { return *t < 'C'; }),
      2);
  auto e =
      std::find_if(l.begin(), l.end(), [](const char* t) { return *t == 'E'; });
  EXPECT_EQ(e.position(), 3);
  EXPECT_EQ(e.node(), list_seek(l.head(), 3));

  const list& view = l;
  list::const_iterator first = l.begin(); /* iterator to const_iterator */
  EXPECT_EQ(first, view.begin());
  EXPECT_EQ(*view.begin(), items[0]);
  EXPECT_EQ(*std::prev(view.end()), items[4]);
  auto it = view.end();
  EXPECT_EQ(*--it, items[4]);
  EXPECT_EQ(*it--, items[4]);
  EXPECT_EQ(*it++, items[3]);
  EXPECT_EQ(++it, view.end());
}

TEST_F(CxxList, ReadsFindSeekAndPosition) {
  list l = filled();
  EXPECT_EQ(l.front(), items[0]);
  EXPECT_EQ(l.back(), items[4]);
  EXPECT_EQ(l.size(), 5u);
  EXPECT_EQ(l.find(items[2]).position(), 3);
  EXPECT_EQ(l.position_of(items[2]), 3);
  const char* twin = text("E"); /* equal text elsewhere: another item */
  EXPECT_EQ(l.find(twin), l.end());
  EXPECT_EQ(l.position_of(twin), 0);
  for (int32_t position : {0, -1, 6}) EXPECT_EQ(l.seek(position), l.end());
  EXPECT_EQ(*l.seek(5), items[4]);
  const list& view = l;
  EXPECT_EQ(*view.seek(1), items[0]);
  EXPECT_EQ(*view.find(items[1]), items[1]);
}

TEST_F(CxxList, InsertsEraseAndKeepTheLastNodeInView) {
  list l = filled();
  char* x = text("x");
  auto fresh = l.insert(l.seek(2), x);
  EXPECT_EQ(fresh.position(), 2);
  EXPECT_TRUE(list_holds(l.head(), with(1, x)));
  auto after = l.erase(fresh);
  EXPECT_EQ(*after, items[1]);

  EXPECT_EQ(l.insert(l.end(), x).position(), 6); /* at the end: appends */
  EXPECT_EQ(l.back(), x);
  EXPECT_EQ(l.erase(std::prev(l.end())), l.end());
  EXPECT_EQ(l.back(), items[4]); /* the tail hint follows the erase */

  EXPECT_EQ(l.insert_at(5, x).position(), 5);
  EXPECT_TRUE(list_holds(l.head(), with(4, x)));
  l.erase(l.seek(5));
  EXPECT_TRUE(list_holds(l.head(), texts));

  /* Changes through the C API that insert or sort leave the object right. */
  list_append(list_last(l.head()), x);
  EXPECT_EQ(l.back(), x);
  EXPECT_EQ(l.push_back(x).position(), 7);
}

TEST_F(CxxList, InsertAtThrowsOutOfRangeForAPositionNoNodeHolds) {
  list l = filled();
  const long requests = alloc_fault_requests();
  for (int32_t position : {0, -1, 6, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(position);
    EXPECT_THROW(l.insert_at(position, text("x")), std::out_of_range);
  }
  EXPECT_EQ(alloc_fault_requests(), requests);
  EXPECT_TRUE(list_holds(l.head(), texts));
}

TEST_F(CxxList, InsertSortedKeepsASortedListSortedAndAppendsWhenNeeded) {
  list l;
  char* b = text("B");
  l.insert_sorted(b, by_strcmp); /* empty: appended */
  char* d = text("D");
  l.insert_sorted(d, by_strcmp); /* nothing sorts after it: appended */
  char* a = text("A");
  char* c = text("C");
  EXPECT_EQ(l.insert_sorted(a, by_strcmp).position(), 1);
  EXPECT_EQ(l.insert_sorted(c, by_strcmp).position(), 3);
  char* c2 = text("C");
  EXPECT_EQ(l.insert_sorted(c2, by_strcmp).position(), 4); /* after its equal */
  EXPECT_TRUE(list_holds(l.head(), {a, b, c, c2, d}));
}

/* Any callable sorts: a capturing lambda, a function object, a function. */
TEST_F(CxxList, SortsWithAnyCallableStably) {
  list l = filled();
  bool descending = true;
  int calls = 0;
  l.sort([&](const char* left, const char* right) {
    ++calls;
    return descending ? std::strcmp(right, left) : std::strcmp(left, right);
  });
  EXPECT_GT(calls, 0);
  EXPECT_EQ(std::vector<const char*>(l.begin(), l.end()),
            (std::vector<const char*>{items[2], items[4], items[0], items[3],
                                      items[1]}));
  EXPECT_TRUE(
      list_holds(l.head(), std::vector<const char*>(l.begin(), l.end())));

  struct ByFirstByte {
    long long operator()(const char* left, const char* right) const {
      /* Wide results: only their sign may count. */
      return (static_cast<long long>(*left) - *right) * (1LL << 40);
    }
  };
  char* b2 = text("B");
  l.push_back(b2);
  l.sort(ByFirstByte{});
  EXPECT_EQ(std::vector<const char*>(l.begin(), l.end()),
            (std::vector<const char*>{items[1], items[3], b2, items[0],
                                      items[4], items[2]}));
  l.sort(by_strcmp);
  EXPECT_EQ(l.front(), items[1]);
  EXPECT_EQ(l.back(), items[2]); /* the tail hint follows the sort */
}

/* Every allocating call, with its allocation failing: std::bad_alloc, and
 * the list exactly as it was. */
TEST_F(CxxList, OutOfMemoryThrowsBadAllocAndChangesNothing) {
  list l = filled();
  char* x = text("Bx");
  const struct {
    const char* name;
    std::function<void()> call;
  } calls[] = {
      {"construct", [] { list fresh; }},
      {"push_back", [&] { l.push_back(x); }},
      {"insert", [&] { l.insert(l.seek(3), x); }},
      {"insert at end", [&] { l.insert(l.end(), x); }},
      {"insert_at", [&] { l.insert_at(2, x); }},
      {"insert_sorted, placed", [&] { l.insert_sorted(x, by_strcmp); }},
      {"insert_sorted, at the end",
       [&] { l.insert_sorted(text("Z"), by_strcmp); }},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    const long live = alloc_fault_live();
    alloc_fault_fail_at(1);
    EXPECT_THROW(c.call(), std::bad_alloc);
    alloc_fault_fail_at(0);
    EXPECT_EQ(alloc_fault_live(), live);
    EXPECT_TRUE(list_holds(l.head(), texts));
  }
}

struct Thrown {};

/* A comparison that throws at its k-th call. */
struct ThrowingAt {
  int k;
  int* calls;
  int operator()(const char* left, const char* right) const {
    if (++*calls == k) throw Thrown{};
    return std::strcmp(left, right);
  }
};

/* Thrown at the first, a middle and the last comparison, the exception
 * reaches the caller and the list is whole: every node linked both ways,
 * numbered 1..n, holding the same items, nothing leaked or inserted. */
TEST_F(CxxList, AThrowingComparisonLeavesTheListWhole) {
  /* Seventeen items: one past a power of two, so the last comparison is in
   * the final merge, with the longest run. */
  for (int i = 0; i < 12; ++i) items.push_back(text(std::to_string(i).c_str()));
  texts.assign(items.begin(), items.end());
  std::vector<const char*> sorted(texts);
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });

  int total = 0;
  filled().sort(ThrowingAt{0, &total});
  ASSERT_GT(total, 2);
  for (int k : {1, total / 2, total}) {
    SCOPED_TRACE(k);
    list l = filled();
    int calls = 0;
    EXPECT_THROW(l.sort(ThrowingAt{k, &calls}), Thrown);
    EXPECT_EQ(calls, k) << "the comparison was called after it threw";
    std::vector<const char*> after(l.begin(), l.end());
    EXPECT_TRUE(list_holds(l.head(), after));
    std::sort(after.begin(), after.end());
    std::vector<const char*> before(texts);
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
  }

  /* An item that sorts after all seventeen meets every one of them. */
  list l = filled();
  l.sort(by_strcmp);
  char* item = text("Z");
  for (int k : {1, 9, 17}) {
    SCOPED_TRACE(k);
    int calls = 0;
    EXPECT_THROW(l.insert_sorted(item, ThrowingAt{k, &calls}), Thrown);
    EXPECT_EQ(calls, k);
    EXPECT_TRUE(list_holds(l.head(), sorted));
  }
}

} // namespace
