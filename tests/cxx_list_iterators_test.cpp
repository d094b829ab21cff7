/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp's iterators as std::list keeps them: across every
 * operation that keeps a node, an iterator to it stays valid and walks the
 * list that now holds the node, to that list's end() and back onto its last
 * node; and the end() a list gave stays that list's end across insertions,
 * splices and the moves of the list objects. Each row takes its iterators,
 * runs one operation, and then checks every iterator against the list it
 * must now belong to, after one more node has been appended to each list,
 * so that stepping back from an end always has a last node to find.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cxx_list_fixture.h"

namespace {

using linked_list::list;

/* The lists a row works on: a holds A B C, b holds D E, c is empty. */
struct Lists {
  list a, b, c;
};

/* An iterator taken before the operation, and the list it must belong to
 * after it. */
struct Taken {
  const char* name;
  list::iterator it;
  list* owner;
};

struct Row {
  const char* name;
  std::function<void(Lists&)> before; /* run before any iterator is taken */
  std::function<std::vector<Taken>(Lists&)> take;
  std::function<void(Lists&)> operation;
};

/* The end an iterator reaches by stepping past the last node, as opposed
 * to the end() a list gives. */
list::iterator stepped_end(list& l) { return std::next(std::prev(l.end())); }

class CxxListIterators : public CxxList {
protected:
  /* Checks t against its owner: an end must be the owner's end(); an
   * iterator on a node must still give its item and reach the owner's
   * end() within as many steps as the owner has nodes. Either way,
   * stepping back from that end must give the owner's last node. */
  void check(const Taken& t, const char* item_before) {
    SCOPED_TRACE(t.name);
    list::iterator it = t.it;
    list& owner = *t.owner;
    if (item_before != nullptr) {
      EXPECT_EQ(*it, item_before);
      size_t steps = 0;
      while (it != owner.end() && steps <= owner.size()) ++it, ++steps;
      ASSERT_EQ(it, owner.end()) << "walked past the owner's nodes";
    } else {
      ASSERT_EQ(it, owner.end());
    }
    --it;
    EXPECT_EQ(it.node(), list_last(owner.head()));
    EXPECT_EQ(*it, owner.back());
  }
};

TEST_F(CxxListIterators, StayValidAndBelongToTheListThatHoldsTheirNode) {
  char* y = text("y");
  const std::vector<Row> rows = {
      {"push_back", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.begin()", l.a.begin(), &l.a},
                 {"last of a", std::prev(l.a.end()), &l.a},
                 {"a.end()", l.a.end(), &l.a},
                 {"a's end stepped to", stepped_end(l.a), &l.a}};
       },
       [&](Lists& l) { l.a.push_back(y); }},
      {"insert at the front", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.begin()", l.a.begin(), &l.a},
                 {"a.end()", l.a.end(), &l.a},
                 {"a's end stepped to", stepped_end(l.a), &l.a}};
       },
       [&](Lists& l) { l.a.insert(l.a.begin(), y); }},
      /* The nodes moved walk on into a, not back into b. */
      {"splice of a whole list at the end", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"b.begin()", l.b.begin(), &l.a},
                 {"last of b", std::prev(l.b.end()), &l.a},
                 {"b.end()", l.b.end(), &l.b},
                 {"a.end()", l.a.end(), &l.a},
                 {"a's end stepped to", stepped_end(l.a), &l.a}};
       },
       [](Lists& l) { l.a.splice(l.a.end(), l.b); }},
      {"splice of a whole list at the front", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"last of b", std::prev(l.b.end()), &l.a},
                 {"a.begin()", l.a.begin(), &l.a},
                 {"b.end()", l.b.end(), &l.b}};
       },
       [](Lists& l) { l.a.splice(l.a.begin(), l.b); }},
      {"splice of one node from another list", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"b.begin()", l.b.begin(), &l.a},
                 {"last of b", std::prev(l.b.end()), &l.b},
                 {"b.end()", l.b.end(), &l.b},
                 {"a's end stepped to", stepped_end(l.a), &l.a}};
       },
       [](Lists& l) { l.a.splice(std::next(l.a.begin()), l.b, l.b.begin()); }},
      {"splice of another list's last node to the end", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"last of b", std::prev(l.b.end()), &l.a},
                 {"b.begin()", l.b.begin(), &l.b},
                 {"a.end()", l.a.end(), &l.a}};
       },
       [](Lists& l) { l.a.splice(l.a.end(), l.b, std::prev(l.b.end())); }},
      {"move of the last node to the front", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"last of a", std::prev(l.a.end()), &l.a},
                 {"a.begin()", l.a.begin(), &l.a},
                 {"a.end()", l.a.end(), &l.a}};
       },
       [](Lists& l) { l.a.splice(l.a.begin(), l.a, std::prev(l.a.end())); }},
      {"move of the first two nodes to the end", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.begin()", l.a.begin(), &l.a},
                 {"last of a", std::prev(l.a.end()), &l.a},
                 {"a.end()", l.a.end(), &l.a}};
       },
       [](Lists& l) {
         l.a.splice(l.a.end(), l.a, l.a.begin(), std::next(l.a.begin(), 2));
       }},
      {"splice of a range from another list", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"b.begin()", l.b.begin(), &l.a},
                 {"last of b", std::prev(l.b.end()), &l.a},
                 {"b.end()", l.b.end(), &l.b}};
       },
       [](Lists& l) {
         l.a.splice(std::next(l.a.begin()), l.b, l.b.begin(), l.b.end());
       }},
      /* Into a moved-from list: the giver's end() stays the giver's. */
      {"splice into a moved-from list", [](Lists& l) { l.c = std::move(l.a); },
       [](Lists& l) -> std::vector<Taken> {
         return {{"b.begin()", l.b.begin(), &l.a},
                 {"b.end()", l.b.end(), &l.b},
                 {"a.end()", l.a.end(), &l.a},
                 {"c.begin()", l.c.begin(), &l.c}};
       },
       [](Lists& l) { l.a.splice(l.a.end(), l.b); }},
      {"one node spliced into a moved-from list",
       [](Lists& l) { l.c = std::move(l.a); },
       [](Lists& l) -> std::vector<Taken> {
         return {{"b.begin()", l.b.begin(), &l.a},
                 {"last of b", std::prev(l.b.end()), &l.b},
                 {"a.end()", l.a.end(), &l.a}};
       },
       [](Lists& l) { l.a.splice(l.a.end(), l.b, l.b.begin()); }},
      /* A moved-from list's end() survives the insertion that makes its
       * head. */
      {"push_back into a moved-from list",
       [](Lists& l) { l.c = std::move(l.a); },
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.end()", l.a.end(), &l.a},
                 {"a.rbegin().base()", l.a.rbegin().base(), &l.a}};
       },
       [&](Lists& l) { l.a.push_back(y); }},
      {"sort", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.begin()", l.a.begin(), &l.a},
                 {"last of a", std::prev(l.a.end()), &l.a},
                 {"a.end()", l.a.end(), &l.a},
                 {"a's end stepped to", stepped_end(l.a), &l.a}};
       },
       [](Lists& l) {
         l.a.sort([](const char* x, const char* y) {
           return std::strcmp(x, y) > 0;
         });
       }},
      {"reverse", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.begin()", l.a.begin(), &l.a},
                 {"last of a", std::prev(l.a.end()), &l.a},
                 {"a.end()", l.a.end(), &l.a},
                 {"a's end stepped to", stepped_end(l.a), &l.a}};
       },
       [](Lists& l) { l.a.reverse(); }},
      {"merge", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"b.begin()", l.b.begin(), &l.a},
                 {"last of b", std::prev(l.b.end()), &l.a},
                 {"last of a", std::prev(l.a.end()), &l.a},
                 {"b.end()", l.b.end(), &l.b},
                 {"a.end()", l.a.end(), &l.a}};
       },
       [](Lists& l) { l.a.merge(l.b); }},
      /* The nodes change hands; each end() stays with its object. */
      {"swap", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.begin()", l.a.begin(), &l.b},
                 {"b.begin()", l.b.begin(), &l.a},
                 {"a.end()", l.a.end(), &l.a},
                 {"a's end stepped to", stepped_end(l.a), &l.b}};
       },
       [](Lists& l) { l.a.swap(l.b); }},
      {"move construction and assignment", nullptr,
       [](Lists& l) -> std::vector<Taken> {
         return {{"a.begin()", l.a.begin(), &l.c},
                 {"b.begin()", l.b.begin(), &l.a},
                 {"a.end()", l.a.end(), &l.a}};
       },
       [](Lists& l) {
         list moved(std::move(l.a));
         l.c = std::move(moved);
         l.a = std::move(l.b);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Lists l{{items[0], items[1], items[2]}, {items[3], items[4]}, {}};
    if (row.before) row.before(l);
    const std::vector<Taken> taken = row.take(l);
    std::vector<const char*> held;
    held.reserve(taken.size());
    for (const Taken& t : taken)
      held.push_back(t.it.node() != nullptr ? *t.it : nullptr);
    row.operation(l);
    for (list* owner : {&l.a, &l.b, &l.c}) owner->push_back(text("z"));
    for (size_t i = 0; i < taken.size(); ++i) check(taken[i], held[i]);
    for (list* owner : {&l.a, &l.b, &l.c})
      EXPECT_TRUE(list_holds(owner->head(), order(*owner)));
  }
}

/* Stepping back from end() reads the object's last node: after every
 * member that moves the last node, with no walk, and after C calls made
 * through head(), with a walk forward from where the object last knew it. */
TEST_F(CxxListIterators, TheLastNodeIsKnownAfterEveryChange) {
  char* x = text("x");
  const struct {
    const char* name;
    std::function<void(list&, list&)> change;
  } changes[] = {
      {"sort", [](list& l, list&) { l.sort(); }},
      {"sort, descending",
       [](list& l, list&) {
         l.sort([](const char* a, const char* b) {
           return std::strcmp(a, b) > 0;
         });
       }},
      {"reverse", [](list& l, list&) { l.reverse(); }},
      {"merge", [](list& l, list& o) { l.sort(), o.sort(), l.merge(o); }},
      {"unique of the last node",
       [&](list& l, list&) { l.push_back(l.back()), l.unique(); }},
      {"remove_if of the last node",
       [&](list& l, list&) {
         const char* last = l.back();
         l.remove_if([&](const char* item) { return item == last; });
       }},
      {"remove of the last node", [](list& l, list&) { l.remove(l.back()); }},
      {"the last node moved to the front",
       [](list& l, list&) { l.splice(l.begin(), l, std::prev(l.end())); }},
      {"a run taken to the end",
       [](list& l, list&) {
         l.splice(l.end(), l, l.begin(), std::next(l.begin(), 2));
       }},
      {"a node of another list to the end",
       [](list& l, list& o) { l.splice(l.end(), o, o.begin()); }},
      {"another list's last node",
       [](list& l, list& o) { l.splice(l.begin(), o, std::prev(o.end())); }},
      {"C appends through head()",
       [&](list& l, list&) { list_append(list_last(l.head()), x); }},
      {"C sorts through head()",
       [](list& l, list&) { list_sort(l.head(), by_text); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    list l = filled();
    list other{text("b"), text("a")};
    c.change(l, other);
    for (list* each : {&l, &other}) {
      EXPECT_TRUE(list_holds(each->head(), order(*each)));
      if (each->empty()) continue;
      EXPECT_EQ(std::prev(each->end()).node(), list_last(each->head()));
      EXPECT_EQ(each->size(), static_cast<size_t>(list_count(each->head())));
      const list& view = *each;
      EXPECT_EQ(view.back(), list_last(each->head())->item);
      /* And the next append lands after it, in this list. */
      const int32_t appended = each->push_back(x).position();
      EXPECT_EQ(appended, list_count(each->head()));
      EXPECT_TRUE(list_holds(each->head(), order(*each)));
    }
  }
}

} // namespace
