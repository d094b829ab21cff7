/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp: adding, removing, moving and reversing nodes, in one
 * renumbering each, with the list whole and its last node in view after
 * every change, and exactly as it was when memory runs out.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cxx_list_fixture.h"

namespace {

using linked_list::list;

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
}

TEST_F(CxxList, PushesAndPopsAtBothEnds) {
  list l = filled();
  char* x = text("x");
  EXPECT_EQ(l.push_front(x).position(), 1);
  EXPECT_TRUE(list_holds(l.head(), with(0, x)));
  l.pop_front();
  EXPECT_TRUE(list_holds(l.head(), texts));
  l.pop_back();
  EXPECT_TRUE(list_holds(l.head(), {items[0], items[1], items[2], items[3]}));
  EXPECT_EQ(l.back(), items[3]);
  EXPECT_EQ(l.push_back(x).position(), 5);
  for (int i = 0; i < 5; ++i) l.pop_back();
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(l.push_front(x).position(), 1); /* into an empty list */
  EXPECT_EQ(l.back(), x);
}

TEST_F(CxxList, InsertAtThrowsOutOfRangeForAPositionNoNodeHolds) {
  list l = filled();
  const long requests = alloc_fault_requests();
  for (int32_t position : {0, -1, 6, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(position);
    try {
      l.insert_at(position, text("x"));
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(),
                   "linked_list::list::insert_at: no data node holds the "
                   "position");
    }
  }
  EXPECT_EQ(alloc_fault_requests(), requests);
  EXPECT_TRUE(list_holds(l.head(), texts));
}

/* A range goes in before the front, a middle node and the end, and an
 * empty range changes nothing: each in one renumbering. */
TEST_F(CxxList, InsertsARangeBeforeAPosition) {
  std::vector<char*> more = {text("x"), text("y")};
  for (size_t at : {0u, 2u, 5u}) {
    SCOPED_TRACE(at);
    list l = filled();
    auto where = std::next(l.cbegin(), static_cast<std::ptrdiff_t>(at));
    auto first = l.insert(where, more.begin(), more.end());
    EXPECT_EQ(first.position(), static_cast<int32_t>(at) + 1);
    std::vector<const char*> expected(texts);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at),
                    more.begin(), more.end());
    EXPECT_TRUE(list_holds(l.head(), expected));
    EXPECT_EQ(l.back(), expected.back());
  }
  list l = filled();
  auto third = l.seek(3);
  EXPECT_EQ(l.insert(third, more.begin(), more.begin()), third);
  EXPECT_TRUE(list_holds(l.head(), texts));
}

/* Predicates that take none, all, the first, the last and every other
 * node, so that the removed run starts at the front, in the middle or not
 * at all, and the kept nodes are gathered from between removed ones. */
TEST_F(CxxList, RemoveIfTakesAllItAcceptsInOneWalk) {
  const struct {
    const char* name;
    std::vector<size_t> removed; /* indices into items */
  } cases[] = {
      {"none", {}},
      {"all", {0, 1, 2, 3, 4}},
      {"the first", {0}},
      {"the last", {4}},
      {"every other", {1, 3}},
      {"from the second", {1, 2, 3, 4}},
      {"ends", {0, 4}},
  };
  for (bool free_function : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << c.name << (free_function ? ", erase_if" : ""));
      list l = filled();
      std::vector<const char*> gone, kept;
      for (size_t i = 0; i < items.size(); ++i)
        (std::count(c.removed.begin(), c.removed.end(), i) ? gone : kept)
            .push_back(items[i]);
      int calls = 0;
      auto accept = [&](const char* item) {
        ++calls;
        return std::count(gone.begin(), gone.end(), item) > 0;
      };
      const long live = alloc_fault_live();
      const size_t count =
          free_function ? erase_if(l, accept) : l.remove_if(accept);
      EXPECT_EQ(count, gone.size());
      EXPECT_EQ(calls, 5) << "each item asked about once";
      EXPECT_EQ(alloc_fault_live(), live - static_cast<long>(gone.size()));
      EXPECT_TRUE(list_holds(l.head(), kept));
      EXPECT_EQ(l.size(), kept.size());
      if (!kept.empty()) {
        EXPECT_EQ(l.back(), kept.back());
      }
      EXPECT_EQ(l.push_back(items[0]).position(),
                static_cast<int32_t>(kept.size()) + 1);
    }
  }
}

struct Refused {};

/* A predicate that throws at its first, a middle and its last call: what
 * it accepted before is removed, the rest stays, the list is whole. */
TEST_F(CxxList, AThrowingPredicateLeavesTheListWhole) {
  for (int k : {1, 3, 5}) {
    SCOPED_TRACE(k);
    list l = filled();
    int calls = 0;
    auto accept_odd_calls = [&](const char*) {
      if (++calls == k) throw Refused{};
      return calls % 2 == 1;
    };
    EXPECT_THROW(l.remove_if(accept_odd_calls), Refused);
    std::vector<const char*> expected;
    for (int i = 0; i < 5; ++i)
      if (!(i + 1 < k && (i + 1) % 2 == 1)) expected.push_back(items[i]);
    EXPECT_TRUE(list_holds(l.head(), expected));
    EXPECT_EQ(l.back(), expected.back());
  }
}

TEST_F(CxxList, ErasesARangeOrEverything) {
  const struct {
    size_t first, last;
  } ranges[] = {{0, 2}, {1, 4}, {3, 5}, {0, 5}, {2, 2}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(testing::Message() << r.first << ".." << r.last);
    list l = filled();
    const long live = alloc_fault_live();
    auto first = std::next(l.cbegin(), static_cast<std::ptrdiff_t>(r.first));
    auto last = std::next(l.cbegin(), static_cast<std::ptrdiff_t>(r.last));
    auto after = l.erase(first, last);
    EXPECT_EQ(after, last);
    std::vector<const char*> expected(texts);
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(r.first),
                   expected.begin() + static_cast<std::ptrdiff_t>(r.last));
    EXPECT_EQ(alloc_fault_live(), live - static_cast<long>(r.last - r.first));
    EXPECT_TRUE(list_holds(l.head(), expected));
    if (!expected.empty()) {
      EXPECT_EQ(l.back(), expected.back());
    }
  }
  list l = filled();
  l.clear();
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(alloc_fault_live(), live_before + 1); /* the head stays */
  EXPECT_EQ(l.push_back(items[0]).position(), 1);
}

/* Another list's nodes move in before the front, a middle node and the end;
 * nothing is allocated, and the other list is left empty and usable. */
TEST_F(CxxList, SpliceMovesAnotherListsNodes) {
  std::vector<char*> more = {text("x"), text("y")};
  for (size_t at : {0u, 3u, 5u}) {
    SCOPED_TRACE(at);
    list l = filled();
    list other(more.begin(), more.end());
    const long requests = alloc_fault_requests();
    l.splice(std::next(l.cbegin(), static_cast<std::ptrdiff_t>(at)), other);
    EXPECT_EQ(alloc_fault_requests(), requests);
    std::vector<const char*> expected(texts);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at),
                    more.begin(), more.end());
    EXPECT_TRUE(list_holds(l.head(), expected));
    EXPECT_TRUE(list_holds(other.head(), {}));
    EXPECT_EQ(l.back(), expected.back());
    EXPECT_EQ(other.push_back(more[0]).position(), 1);
  }
  list l = filled();
  l.splice(l.cbegin(), list()); /* from a temporary, empty */
  EXPECT_TRUE(list_holds(l.head(), texts));
}

TEST_F(CxxList, ReverseRelinksTheNodes) {
  for (size_t n : {0u, 1u, 5u}) {
    SCOPED_TRACE(n);
    list l(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(n));
    l.reverse();
    std::vector<const char*> expected(
        texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(n));
    std::reverse(expected.begin(), expected.end());
    EXPECT_TRUE(list_holds(l.head(), expected));
    if (n > 0) {
      EXPECT_EQ(l.back(), items[0]);
    }
  }
}

/* Every allocating call, with its allocation failing: std::bad_alloc, and
 * the list exactly as it was, nothing left allocated. */
TEST_F(CxxList, OutOfMemoryThrowsBadAllocAndChangesNothing) {
  list l = filled();
  char* x = text("Bx");
  std::vector<char*> more = {text("x"), text("y"), text("z")};
  const struct {
    const char* name;
    long fail_at;
    std::function<void()> call;
  } calls[] = {
      {"construct", 1, [] { list fresh; }},
      {"construct from a range, its last node", 4,
       [&] { list fresh(more.begin(), more.end()); }},
      {"construct from braces", 2,
       [&] {
         list fresh{x, x};
       }},
      {"push_back", 1, [&] { l.push_back(x); }},
      {"push_front", 1, [&] { l.push_front(x); }},
      {"insert", 1, [&] { l.insert(l.seek(3), x); }},
      {"insert at end", 1, [&] { l.insert(l.end(), x); }},
      {"insert a range, its second item", 3,
       [&] { l.insert(l.seek(2), more.begin(), more.end()); }},
      {"insert_at", 1, [&] { l.insert_at(2, x); }},
      {"insert_sorted, placed", 1, [&] { l.insert_sorted(x, by_text); }},
      {"insert_sorted, at the end", 1,
       [&] { l.insert_sorted(text("Z"), by_text); }},
      {"insert_sorted, byte-wise", 1, [&] { l.insert_sorted(x); }},
      {"push_back on a moved-from list, its head", 0,
       [&] {
         list moved = filled();
         list taken(std::move(moved));
         alloc_fault_fail_at(1);
         // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
         moved.push_back(x);
       }},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    const long live = alloc_fault_live();
    alloc_fault_fail_at(c.fail_at);
    EXPECT_THROW(c.call(), std::bad_alloc);
    EXPECT_TRUE(alloc_fault_fired());
    alloc_fault_fail_at(0);
    EXPECT_EQ(alloc_fault_live(), live);
    EXPECT_TRUE(list_holds(l.head(), texts));
  }
}

} // namespace
