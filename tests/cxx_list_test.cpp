/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp: owning a list, moving it, walking it with iterators,
 * reading it through a const view, and meeting the C API.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cxx_list_fixture.h"

namespace {

using linked_list::list;

static_assert(std::is_same_v<list::iterator::reference, char*&>);
static_assert(std::is_same_v<list::const_iterator::reference, const char*>);
static_assert(std::is_nothrow_move_constructible_v<list>);
static_assert(std::is_nothrow_move_assignable_v<list>);
static_assert(std::is_nothrow_swappable_v<list>);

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

TEST_F(CxxList, IsBuiltFromARangeOrAList) {
  list from_range(items.begin(), items.end());
  EXPECT_TRUE(list_holds(from_range.head(), texts));
  list from_braces{items[3], items[0]};
  EXPECT_TRUE(list_holds(from_braces.head(), {items[3], items[0]}));
  list from_nothing(items.begin(), items.begin());
  EXPECT_TRUE(list_holds(from_nothing.head(), {}));
  EXPECT_EQ(from_range.back(), items[4]); /* the hint is on the last node */
}

TEST_F(CxxList, MovesAndHandsOverToTheCApi) {
  list a = filled();
  list b(std::move(a));
  EXPECT_TRUE(list_holds(b.head(), texts));

  list c;
  c = std::move(b); /* c's empty list is released */
  EXPECT_TRUE(list_holds(c.head(), texts));
  EXPECT_EQ(alloc_fault_live(), live_before + 6);
  list& same = c;
  c = std::move(same); /* moving a list into itself keeps it */
  EXPECT_TRUE(list_holds(c.head(), texts));

  list_node* raw = c.release();
  EXPECT_EQ(c.head(), nullptr);
  list_node* last = list_last(raw);
  list adopted = list::adopt(last); /* any node stands for the list */
  EXPECT_EQ(adopted.head(), raw);
  EXPECT_EQ(adopted.back(), items[4]);
  EXPECT_TRUE(list_holds(adopted.head(), texts));
}

/* Every member on a list moved from: it is empty, and a change gives it a
 * head of its own. Moving allocates nothing. */
TEST_F(CxxList, AMovedFromListIsAnEmptyListEveryMemberTakes) {
  char* x = text("x");
  const struct {
    const char* name;
    std::function<void(list&)> use;
    std::vector<const char*> after;
  } uses[] = {
      {"reads",
       [&](list& l) {
         EXPECT_TRUE(l.empty());
         EXPECT_EQ(l.size(), 0u);
         EXPECT_EQ(l.begin(), l.end());
         EXPECT_EQ(l.rbegin(), l.rend());
         EXPECT_EQ(l.find(x), l.end());
         EXPECT_EQ(l.position_of(x), 0);
         EXPECT_EQ(l.seek(1), l.end());
         EXPECT_TRUE(l == list::adopt(list_create()));
         EXPECT_EQ(l.head(), nullptr);
         const list& view = l;
         EXPECT_EQ(view.find(x), view.end());
         EXPECT_EQ(view.seek(1), view.end());
         EXPECT_EQ(view.head(), nullptr);
       },
       {}},
      {"push_back",
       [&](list& l) {
         l.push_back(x);
         EXPECT_EQ(l.back(), x);
         EXPECT_EQ(*std::prev(l.end()), x);
       },
       {x}},
      {"push_front", [&](list& l) { l.push_front(x); }, {x}},
      {"insert at end", [&](list& l) { l.insert(l.end(), x); }, {x}},
      {"insert a range",
       [&](list& l) { l.insert(l.end(), items.begin(), items.begin() + 2); },
       {items[0], items[1]}},
      {"insert_at",
       [&](list& l) { EXPECT_THROW(l.insert_at(1, x), std::out_of_range); },
       {}},
      {"insert_sorted", [&](list& l) { l.insert_sorted(x, by_text); }, {x}},
      {"insert_sorted, byte-wise", [&](list& l) { l.insert_sorted(x); }, {x}},
      {"sort, reverse, clear, remove_if, erase",
       [&](list& l) {
         l.sort(by_text);
         l.sort();
         l.reverse();
         l.clear();
         EXPECT_EQ(l.remove_if([](const char*) { return true; }), 0u);
         EXPECT_EQ(l.erase(l.begin(), l.end()), l.end());
       },
       {}},
      {"splice into it",
       [&](list& l) {
         list other{x};
         l.splice(l.end(), other);
         EXPECT_TRUE(other.empty());
       },
       {x}},
      {"splice from it",
       [&](list& l) {
         list other{x};
         other.splice(other.begin(), l);
         EXPECT_TRUE(list_holds(other.head(), {x}));
       },
       {}},
      {"swap",
       [&](list& l) {
         list other{x};
         swap(l, other);
         EXPECT_TRUE(other.empty());
       },
       {x}},
      {"assigned to", [&](list& l) { l = list{x}; }, {x}},
      {"release", [&](list& l) { EXPECT_EQ(l.release(), nullptr); }, {}},
  };
  for (const auto& u : uses) {
    SCOPED_TRACE(u.name);
    list source = filled();
    const long requests = alloc_fault_requests();
    list taken(std::move(source));
    EXPECT_EQ(alloc_fault_requests(), requests) << "moving allocated";
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    u.use(source);
    EXPECT_EQ(order(source), u.after);
    if (source.head() != nullptr) {
      EXPECT_TRUE(list_holds(source.head(), u.after));
    }
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_TRUE(list_holds(taken.head(), texts));
  }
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

  /* Two iterators on two data nodes, not only against end(). */
  auto second = std::next(l.begin());
  EXPECT_TRUE(l.begin() != second);
  EXPECT_FALSE(l.begin() == second);
  EXPECT_TRUE(std::prev(second) == l.begin());
  EXPECT_FALSE(std::prev(second) != l.begin());

  list::const_iterator first = l.begin(); /* iterator to const_iterator */
  EXPECT_EQ(first, l.cbegin());
  auto it = l.cend();
  EXPECT_EQ(*--it, items[4]);
  EXPECT_EQ(*it--, items[4]);
  EXPECT_EQ(*it++, items[3]);
  EXPECT_EQ(++it, l.cend());
}

/* The iterators give the node's item itself, so the standard algorithms
 * that write store other items in the nodes, and leave links and positions
 * as they were. */
TEST_F(CxxList, IteratorsGiveTheItemToWrite) {
  list l = filled();
  std::vector<list_node*> nodes;
  for (auto it = l.begin(); it != l.end(); ++it) nodes.push_back(it.node());

  char* x = text("x");
  *l.begin() = x;
  std::vector<const char*> expected(texts);
  expected[0] = x;
  EXPECT_TRUE(list_holds(l.head(), expected));

  std::reverse(l.begin(), l.end());
  std::reverse(expected.begin(), expected.end());
  EXPECT_TRUE(list_holds(l.head(), expected));
  std::swap(*l.begin(), *std::prev(l.end()));
  std::swap(expected.front(), expected.back());
  EXPECT_TRUE(list_holds(l.head(), expected));
  std::fill(l.begin(), l.end(), x);
  EXPECT_TRUE(list_holds(l.head(), std::vector<const char*>(5, x)));
  l.front() = items[0];
  l.back() = items[1];
  EXPECT_EQ(*l.begin(), items[0]);
  EXPECT_EQ(*std::prev(l.end()), items[1]);

  size_t i = 0; /* the same nodes, in the same places */
  for (auto it = l.begin(); it != l.end(); ++it, ++i)
    EXPECT_EQ(it.node(), nodes[i]);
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
}

/* Every const member gives the same answer as its plain twin, without
 * changing anything. */
TEST_F(CxxList, AConstListReadsTheSame) {
  list l = filled();
  const list& view = l;
  EXPECT_EQ(view.begin().node(), l.begin().node());
  EXPECT_EQ(view.cbegin().node(), l.begin().node());
  EXPECT_EQ(view.end(), view.cend());
  EXPECT_EQ(order(view), texts);
  EXPECT_EQ(std::vector<const char*>(view.rbegin(), view.rend()),
            std::vector<const char*>(texts.rbegin(), texts.rend()));
  EXPECT_EQ(std::vector<const char*>(view.crbegin(), view.crend()),
            std::vector<const char*>(texts.rbegin(), texts.rend()));
  EXPECT_EQ(view.front(), items[0]);
  EXPECT_EQ(view.back(), items[4]);
  EXPECT_EQ(view.head(), l.head());
  EXPECT_EQ(view.size(), 5u);
  EXPECT_FALSE(view.empty());
  EXPECT_EQ(*view.find(items[1]), items[1]);
  EXPECT_EQ(view.find(items[1]).position(), 2);
  EXPECT_EQ(*view.seek(1), items[0]);
  EXPECT_EQ(view.position_of(items[4]), 5);
  EXPECT_TRUE(list_holds(l.head(), texts));
}

/* Lists are equal when they hold the same item pointers in the same order:
 * equal texts at other addresses are other items. */
TEST_F(CxxList, EqualityIsOfItemPointers) {
  list a = filled();
  list b(items.begin(), items.end());
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  b.pop_back();
  EXPECT_FALSE(a == b); /* one is the other's prefix */
  EXPECT_FALSE(b == a);
  b.push_back(text("D"));
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(list() == list());
}

/* Swapping exchanges the lists and what each object knows of its last node:
 * the member and the free swap alike. */
TEST_F(CxxList, SwapExchangesListsAndTheirLastNodes) {
  char* x = text("x");
  for (bool free_swap : {false, true}) {
    SCOPED_TRACE(free_swap ? "free swap" : "member swap");
    list a = filled();
    list b{x};
    if (free_swap) {
      using std::swap;
      swap(a, b);
    } else {
      a.swap(b);
    }
    EXPECT_TRUE(list_holds(a.head(), {x}));
    EXPECT_TRUE(list_holds(b.head(), texts));
    EXPECT_EQ(a.back(), x);
    EXPECT_EQ(b.back(), items[4]);
    EXPECT_EQ(a.push_back(items[0]).position(), 2);
    EXPECT_EQ(b.push_back(x).position(), 6);
  }
}

/* size() and back() stay right when the C API appends through head(). */
TEST_F(CxxList, ChangesThroughTheCApiStayInView) {
  list l = filled();
  char* x = text("x");
  list_append(list_last(l.head()), x);
  EXPECT_EQ(l.size(), 6u);
  EXPECT_EQ(l.back(), x);
  list_sort(l.head(), by_text);
  EXPECT_EQ(l.back(), x);
  EXPECT_EQ(l.push_back(x).position(), 7);
}

} // namespace
