/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp: the operations a linked list is chosen for, as std::list
 * has them: splicing one node or a run, within a list or from another;
 * unique; merge; copies and assign; remove by item. Each leaves every list
 * whole, frees exactly what it removes, and leaves the relinking to the C
 * library.
 */
#include <cstring>
#include <iterator>
#include <list>
#include <new>
#include <string>
#include <vector>

#include "cxx_list_fixture.h"

namespace {

using linked_list::list;

/* Every one-node and every run splice within a list of five, against
 * std::list doing the same: the same order, and a list whole after it. */
TEST_F(CxxList, SplicesANodeOrARunWithinTheList) {
  for (size_t from = 0; from < 5; ++from) {
    for (size_t to = 0; to <= 5; ++to) {
      for (size_t length = 1; from + length <= 5; ++length) {
        if (to > from && to < from + length) continue; /* inside the run */
        SCOPED_TRACE(testing::Message()
                     << length << " from " << from << " before " << to);
        list l = filled();
        std::list<const char*> model(texts.begin(), texts.end());
        auto first = std::next(l.begin(), static_cast<long>(from));
        auto m_first = std::next(model.begin(), static_cast<long>(from));
        if (length == 1) {
          l.splice(std::next(l.begin(), static_cast<long>(to)), l, first);
          model.splice(std::next(model.begin(), static_cast<long>(to)), model,
                       m_first);
        } else {
          l.splice(std::next(l.begin(), static_cast<long>(to)), l, first,
                   std::next(first, static_cast<long>(length)));
          /* Before its own first node the run stays; std::list leaves that
           * undefined, so the model is not asked. */
          if (to != from)
            model.splice(std::next(model.begin(), static_cast<long>(to)), model,
                         m_first,
                         std::next(m_first, static_cast<long>(length)));
        }
        EXPECT_TRUE(list_holds(l.head(), {model.begin(), model.end()}));
        EXPECT_EQ(l.size(), 5u);
      }
    }
  }
}

/* A whole list spliced into itself, before any of its nodes or at its end,
 * as itself or as a temporary: std::list leaves it undefined, and here
 * nothing changes, the last node in view included. */
TEST_F(CxxList, AListSplicedIntoItselfStaysAsItWas) {
  for (size_t to = 0; to <= 5; ++to) {
    for (bool temporary : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "before " << to << (temporary ? ", moved" : ""));
      list l = filled();
      list& same = l; /* as the list comes to a caller that splices */
      auto where = std::next(l.cbegin(), static_cast<long>(to));
      if (temporary)
        l.splice(where, std::move(same));
      else
        l.splice(where, same);
      EXPECT_TRUE(list_holds(l.head(), texts));
      EXPECT_EQ(l.size(), 5u);
      EXPECT_EQ(std::distance(l.begin(), l.end()), 5);
      EXPECT_EQ(l.back(), items[4]);
      EXPECT_EQ(*std::prev(l.end()), items[4]);
      EXPECT_EQ(l.push_back(items[0]).position(), 6);
    }
  }
}

TEST_F(CxxList, SplicesANodeOrARunFromAnotherListOrATemporary) {
  char *x = text("x"), *y = text("y");
  list l = filled();
  list other{x, y};
  const long live = alloc_fault_live();
  l.splice(l.begin(), other, std::next(other.begin())); /* y first */
  l.splice(l.end(), other, other.begin(), other.end()); /* x last */
  EXPECT_EQ(alloc_fault_live(), live);
  std::vector<const char*> expected = {y};
  expected.insert(expected.end(), texts.begin(), texts.end());
  expected.push_back(x);
  EXPECT_TRUE(list_holds(l.head(), expected));
  EXPECT_TRUE(other.empty());
  EXPECT_TRUE(list_holds(other.head(), {}));

  l.splice(l.begin(), list{x}); /* a temporary's nodes */
  l.splice(l.end(), list{x, y});
  expected.insert(expected.begin(), x);
  expected.push_back(x);
  expected.push_back(y);
  EXPECT_TRUE(list_holds(l.head(), expected));
  /* A node and a run of one given as a temporary. */
  list giving{y, x, y};
  l.splice(l.begin(), std::move(giving), std::next(giving.begin()));
  // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  l.splice(l.end(), std::move(giving), giving.begin(), giving.end());
  expected.insert(expected.begin(), x);
  expected.push_back(y);
  expected.push_back(y);
  EXPECT_TRUE(list_holds(l.head(), expected));
  // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  EXPECT_TRUE(list_holds(giving.head(), {}));
  /* An empty run or list moves nothing, anywhere; the next push_back still
   * lands in this list, not in the one given. */
  l.splice(l.begin(), other);
  l.splice(l.end(), other);
  l.splice(l.begin(), other, other.begin(), other.end());
  EXPECT_TRUE(list_holds(l.head(), expected));
  l.push_back(y);
  expected.push_back(y);
  EXPECT_TRUE(list_holds(l.head(), expected));
  EXPECT_TRUE(list_holds(other.head(), {}));
}

/* Into a moved-from list, which makes its head for them: a node, a run, a
 * whole list. */
TEST_F(CxxList, SplicesIntoAMovedFromList) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    list l = filled();
    list taken = std::move(l);
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    if (form == 0) l.splice(l.end(), taken, std::next(taken.begin()));
    if (form == 1) l.splice(l.end(), taken, taken.begin(), taken.end());
    if (form == 2) l.splice(l.begin(), taken);
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_TRUE(list_holds(
        l.head(), form == 0 ? std::vector<const char*>{items[1]} : texts));
    EXPECT_EQ(l.size() + taken.size(), 5u);
  }
}

int32_t by_text_descending(const char* left, const char* right) {
  return by_text(right, left);
}

/* After C calls through head() the other list's hint may stand anywhere in
 * it; a run moved out takes the hint along only if it holds it, and the
 * other list then finds its last node as before. */
TEST_F(CxxList, ARunMovedOutOfAListSortedThroughTheCApiLeavesItWhole) {
  for (int from : {1, 2, 3}) { /* before the hint, on it, after it */
    SCOPED_TRACE(from);
    list l{text("x")};
    list other = filled(); /* C A E B D: its hint on D, the last */
    list_sort(other.head(), by_text_descending); /* E D C B A: D second */
    const auto first = std::next(other.begin(), from - 1);
    l.splice(l.end(), other, first, std::next(first));
    other.push_back(text("z"));
    EXPECT_TRUE(list_holds(other.head(), order(other)));
    EXPECT_EQ(other.size(), 5u);
    EXPECT_EQ(*std::prev(other.end()), other.back());
    EXPECT_STREQ(other.back(), "z");
    EXPECT_TRUE(list_holds(l.head(), order(l)));
    EXPECT_EQ(l.size(), 2u);
  }
}

/* std::list's cases and the byte-wise default: runs of repeats at the front,
 * middle and end, texts equal at different addresses, and no repeats. */
TEST_F(CxxList, UniqueKeepsTheFirstOfEachRunOfRepeats) {
  char *a1 = text("a"), *a2 = text("a"), *b = text("b"), *c1 = text("c"),
       *c2 = text("c");
  list l{a1, a2, a1, b, a2, c1, c2, c1};
  const long live = alloc_fault_live();
  EXPECT_EQ(l.unique(), 4u);
  EXPECT_EQ(alloc_fault_live(), live - 4);
  EXPECT_TRUE(list_holds(l.head(), {a1, b, a2, c1}));

  list sorted{c1, a1, b, a2, c2, a1};
  sorted.sort();
  EXPECT_EQ(sorted.unique(), 3u); /* sort then unique: distinct texts */
  EXPECT_TRUE(list_holds(sorted.head(), {a1, b, c1}));

  /* With a predicate, asked about the last node kept and the next one. */
  std::vector<std::pair<std::string, std::string>> asked;
  list by_pointer{a1, a1, a2, b};
  EXPECT_EQ(by_pointer.unique([&](const char* kept, const char* next) {
    asked.emplace_back(kept, next);
    return kept == next;
  }),
            1u);
  EXPECT_TRUE(list_holds(by_pointer.head(), {a1, a2, b}));
  EXPECT_EQ(asked.size(), 3u);

  list none = filled();
  EXPECT_EQ(none.unique(), 0u);
  EXPECT_TRUE(list_holds(none.head(), texts));
  list empty;
  EXPECT_EQ(empty.unique(), 0u);
}

/* The shapes of the standard's LWG issue 526: a predicate that reads an
 * element the call removes, through a reference taken before it, the
 * first element or a middle one whose text comes again later. Each call
 * is made on a std::list of the same pointers too, and both must agree;
 * the removed nodes must still be readable while the call asks about the
 * rest (the test's allocator spoils a node it frees). */
TEST_F(CxxList, APredicateMayReadWhatTheCallRemoves) {
  char *a1 = text("a"), *a2 = text("a"), *b1 = text("b"), *b2 = text("b"),
       *c = text("c");
  const std::vector<char*> start{a1, b1, a2, c, b2, a1};
  for (size_t watched : {size_t{0}, size_t{1}}) {
    for (int call = 0; call < 3; ++call) {
      SCOPED_TRACE(testing::Message()
                   << "element " << watched << ", call " << call);
      list l(start.begin(), start.end());
      std::list<char*> model(start.begin(), start.end());
      char*& mine = *std::next(l.begin(), static_cast<long>(watched));
      char*& theirs = *std::next(model.begin(), static_cast<long>(watched));
      const auto same_as = [](char*& kept) {
        return
            [&kept](const char* item) { return std::strcmp(item, kept) == 0; };
      };
      size_t removed = 0, model_removed = 0;
      if (call == 0) {
        removed = l.remove_if(same_as(mine));
        model_removed = model.size();
        model.remove_if(same_as(theirs));
        model_removed -= model.size();
      } else if (call == 1) {
        removed = erase_if(l, same_as(mine));
        model_removed = model.size(); /* std::erase_if is C++20's */
        model.remove_if(same_as(theirs));
        model_removed -= model.size();
      } else {
        /* unique: a neighbour repeating the last one kept, or the
         * watched element's text. */
        const auto repeats = [](char*& watching) {
          return [&watching](const char* kept, const char* next) {
            return std::strcmp(kept, next) == 0 ||
                   std::strcmp(next, watching) == 0;
          };
        };
        removed = l.unique(repeats(mine));
        model_removed = model.size();
        model.unique(repeats(theirs));
        model_removed -= model.size();
      }
      EXPECT_EQ(removed, model_removed);
      EXPECT_TRUE(list_holds(l.head(), {model.begin(), model.end()}));
    }
  }
}

struct Refused {};

/* A test that throws right after it accepted a node: what it accepted
 * before stays removed, the rest stays, and the list is whole both ways. */
TEST_F(CxxList, AThrowingTestLeavesUniqueAndRemoveIfWhole) {
  char* a = text("a");
  list l{a, a, items[0], a, a};
  int calls = 0;
  EXPECT_THROW(l.unique([&](const char* kept, const char* next) {
    if (++calls == 2) throw Refused{};
    return std::strcmp(kept, next) == 0;
  }),
               Refused);
  EXPECT_TRUE(list_holds(l.head(), {a, items[0], a, a}));
  EXPECT_EQ(l.back(), a);

  list m = filled();
  calls = 0;
  EXPECT_THROW(m.remove_if([&](const char*) {
    if (++calls == 2) throw Refused{};
    return true;
  }),
               Refused);
  EXPECT_TRUE(list_holds(m.head(), {items[1], items[2], items[3], items[4]}));
  for (auto it = std::prev(m.end()); it != m.begin(); --it) /* both ways */
    EXPECT_EQ(std::prev(it).node()->next_node, it.node());
}

int32_t by_first_letter(const char* left, const char* right) {
  return left[0] - right[0];
}

/* Interleaved and stable, a tie taking this list's node first, with each
 * form of comparison; from a temporary; into an empty or moved-from list;
 * and a list merged into itself unchanged. */
TEST_F(CxxList, MergesStablyWithTheFormsSortTakes) {
  char *a = text("a"), *b1 = text("b1"), *b2 = text("b2"), *c = text("c"),
       *d = text("d");
  {
    list l{a, b1, d};
    list other{b2, c};
    l.merge(other, by_first_letter);
    EXPECT_TRUE(list_holds(l.head(), {a, b1, b2, c, d}));
    EXPECT_TRUE(other.empty());
    EXPECT_TRUE(list_holds(other.head(), {}));
  }
  {
    list l{a, b1, d};
    l.merge(list{b2, c},
            [](const char* x, const char* y) { return x[0] < y[0]; });
    EXPECT_TRUE(list_holds(l.head(), {a, b1, b2, c, d}));
  }
  {
    list l{b2, d};
    list other{a, b1, c}; /* byte-wise: b1 before b2 */
    l.merge(other);
    EXPECT_TRUE(list_holds(l.head(), {a, b1, b2, c, d}));
  }
  {
    list l;
    list taken = std::move(l);
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    l.merge(list{a, c});
    EXPECT_TRUE(list_holds(l.head(), {a, c}));
    l.merge(l);
    /* Between two lists at known places in memory, each way. */
    list pair[2] = {list{b1}, list{b2}};
    pair[1].merge(pair[0]);
    EXPECT_TRUE(list_holds(pair[1].head(), {b1, b2}));
    EXPECT_TRUE(pair[0].empty());
    pair[0] = list{d};
    pair[0].merge(pair[1]);
    EXPECT_TRUE(list_holds(pair[0].head(), {b1, b2, d}));
    EXPECT_TRUE(pair[1].empty());
    list empty;
    l.merge(empty, [](const char*, const char*) -> bool {
      ADD_FAILURE() << "nothing to compare";
      return false;
    });
    EXPECT_TRUE(list_holds(l.head(), {a, c}));
  }
}

TEST_F(CxxList, AThrowingComparisonLeavesMergeWhole) {
  list l{items[1], items[3]}; /* A, B */
  list other{items[0], items[4]};
  int calls = 0;
  EXPECT_THROW(l.merge(other,
                       [&](const char* x, const char* y) {
                         if (++calls == 2) throw Refused{};
                         return std::strcmp(x, y) < 0;
                       }),
               Refused);
  EXPECT_EQ(l.size(), 4u);
  EXPECT_TRUE(list_holds(l.head(), order(l)));
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(std::prev(l.end()).node(), list_last(l.head()));
}

/* New nodes, the same item pointers; when memory runs out at any node, the
 * copy or the target is as it was and nothing leaks. */
TEST_F(CxxList, CopiesHoldTheSameItemsInNewNodes) {
  const list l = filled();
  list copy(l);
  EXPECT_TRUE(list_holds(copy.head(), texts));
  EXPECT_NE(copy.begin().node(), l.begin().node());
  list from_view(l.begin(), l.end());
  EXPECT_TRUE(list_holds(from_view.head(), texts));

  list target{text("x")};
  list_node* head = target.head();
  target = l;
  EXPECT_TRUE(list_holds(target.head(), texts));
  EXPECT_EQ(target.head(), head); /* its own head, kept */
  const list& itself = target;
  target = itself;
  EXPECT_TRUE(list_holds(target.head(), texts));
  /* Between two lists at known places in memory, each way: whether the
   * other is this one is a matter of identity, not of which lies lower. */
  list pair[2] = {list{text("low")}, list{text("high")}};
  const std::vector<const char*> high = order(pair[1]);
  pair[0] = pair[1]; /* the lower from the higher */
  EXPECT_TRUE(list_holds(pair[0].head(), high));
  const list fresh{text("fresh")};
  pair[0] = fresh;
  pair[1] = pair[0]; /* the higher from the lower */
  EXPECT_TRUE(list_holds(pair[1].head(), order(fresh)));

  for (long fail = 1; fail <= 6; ++fail) {
    SCOPED_TRACE(fail);
    list before{text("y")};
    const std::vector<const char*> was = order(before);
    const long live = alloc_fault_live();
    alloc_fault_fail_at(fail);
    EXPECT_THROW(before = l, std::bad_alloc);
    EXPECT_EQ(alloc_fault_live(), live);
    EXPECT_TRUE(list_holds(before.head(), was));
    alloc_fault_fail_at(fail);
    EXPECT_THROW(list{l}.push_back(text("z")), std::bad_alloc);
    EXPECT_EQ(alloc_fault_live(), live);
  }
}

TEST_F(CxxList, AssignReplacesTheItemsFromAnyRange) {
  list l = filled();
  char *x = text("x"), *y = text("y");
  l.assign({x, y});
  EXPECT_TRUE(list_holds(l.head(), {x, y}));
  std::list<char*> source(items.begin(), items.begin() + 3);
  EXPECT_TRUE(list_holds(list(source.begin(), source.end()).head(),
                         {items[0], items[1], items[2]}));
  l.assign(source.begin(), source.end()); /* not random access */
  EXPECT_TRUE(list_holds(l.head(), {items[0], items[1], items[2]}));
  l.assign(std::next(l.begin()), l.end()); /* its own nodes */
  EXPECT_TRUE(list_holds(l.head(), {items[1], items[2]}));
  const list& view = l;
  l.assign(view.begin(), view.end());
  EXPECT_TRUE(list_holds(l.head(), {items[1], items[2]}));
  list moved = std::move(l);
  // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  l.assign({x});
  EXPECT_TRUE(list_holds(l.head(), {x}));
}

/* By identity, as find compares: equal text elsewhere stays. */
TEST_F(CxxList, RemoveTakesEveryNodeHoldingTheItem) {
  char* twin = text("C");
  list l{items[0], twin, items[0], items[1], items[0]};
  const long live = alloc_fault_live();
  EXPECT_EQ(l.remove(items[0]), 3u);
  EXPECT_EQ(alloc_fault_live(), live - 3);
  EXPECT_TRUE(list_holds(l.head(), {twin, items[1]}));
  EXPECT_EQ(linked_list::erase(l, items[1]), 1u);
  EXPECT_EQ(linked_list::erase(l, items[1]), 0u);
  EXPECT_TRUE(list_holds(l.head(), {twin}));
  EXPECT_EQ(l.back(), twin);
}

} // namespace
