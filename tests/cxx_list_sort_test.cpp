/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp: sorting and sorted insertion with every form of
 * comparison it takes, and with a comparison that throws.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cxx_list_fixture.h"

namespace {

using linked_list::list;

/* Items that tie on their first byte, in an order that a sort must change:
 * a stable sort by the first byte keeps each pair in this order. */
class CxxListSort : public CxxList {
protected:
  void SetUp() override {
    CxxList::SetUp();
    for (const char* t : {"B1", "A1", "C1", "B2", "A2", "C2", "A3"})
      tied.push_back(text(t));
  }
  std::vector<char*> tied;
};

bool first_byte_less(const char* a, const char* b) { return a[0] < b[0]; }

/* A sorted list stably sorted by first_byte_less, and where an item equal to
 * one of its nodes lands: after every equal node. */
template <class Compare>
void expect_sorts_like_first_byte_less(const std::vector<char*>& tied,
                                       Compare compare, char* equal_item) {
  list l(tied.begin(), tied.end());
  l.sort(compare);
  std::vector<const char*> expected(tied.begin(), tied.end());
  std::stable_sort(expected.begin(), expected.end(), first_byte_less);
  EXPECT_TRUE(list_holds(l.head(), expected));

  /* "B3" goes after B1 and B2, before C1. */
  auto placed = l.insert_sorted(equal_item, compare);
  auto after =
      std::find_if(expected.begin(), expected.end(),
                   [&](const char* t) { return t[0] > equal_item[0]; });
  EXPECT_EQ(placed.position(), after - expected.begin() + 1);
  expected.insert(after, equal_item);
  EXPECT_TRUE(list_holds(l.head(), expected));
}

/* Every form, as a std::list user or a C user writes it: a "less" as
 * std::list::sort takes (lambda, function pointer, function object), a
 * three-way int as strcmp gives, and wider results whose sign alone counts,
 * even where their low 32 bits say otherwise. */
TEST_F(CxxListSort, EveryFormOfComparisonSortsTheSameWay) {
  char* b3 = text("B3");
  const auto diff = [](const char* a, const char* b) {
    return static_cast<int64_t>(a[0]) - b[0];
  };
  {
    SCOPED_TRACE("bool less, lambda");
    expect_sorts_like_first_byte_less(
        tied, [](const char* a, const char* b) { return a[0] < b[0]; }, b3);
  }
  {
    SCOPED_TRACE("bool less, function pointer");
    expect_sorts_like_first_byte_less(tied, &first_byte_less, b3);
  }
  {
    SCOPED_TRACE("int three-way");
    expect_sorts_like_first_byte_less(
        tied, [](const char* a, const char* b) { return a[0] - b[0]; }, b3);
  }
  {
    SCOPED_TRACE("long three-way");
    expect_sorts_like_first_byte_less(
        tied,
        [&](const char* a, const char* b) {
          return static_cast<long>(diff(a, b)) * 3;
        },
        b3);
  }
  {
    /* Multiples of 2^32, plus one: the low 32 bits are 0 or 1 whatever the
     * sign, so a result cut to 32 bits would tie or point the wrong way. */
    SCOPED_TRACE("int64_t, sign in the high bits alone");
    expect_sorts_like_first_byte_less(
        tied,
        [&](const char* a, const char* b) -> int64_t {
          const int64_t d = diff(a, b);
          return d == 0 ? 0 : d * (int64_t{1} << 32) + 1;
        },
        b3);
  }
  {
    SCOPED_TRACE("signed char three-way");
    expect_sorts_like_first_byte_less(
        tied,
        [&](const char* a, const char* b) {
          return static_cast<signed char>(diff(a, b) > 0   ? 1
                                          : diff(a, b) < 0 ? -1
                                                           : 0);
        },
        b3);
  }
  {
    /* Neighbouring letters differ by exactly 1: a wide result of 1 must
     * still say "after". */
    SCOPED_TRACE("long three-way of exactly 1");
    char *a = text("a"), *b1 = text("b1");
    linked_list::list l{b1, a};
    l.sort([](const char* x, const char* y) -> long { return x[0] - y[0]; });
    EXPECT_TRUE(list_holds(l.head(), {a, b1}));
  }
}

/* A "less" on whole texts, as std::less<std::string_view> is, orders them
 * as strcmp does; so does a plain sort() or insert_sorted(item), and not by
 * address: the texts here lie in memory in the opposite order. */
TEST_F(CxxListSort, LessPredicatesAndTheDefaultOrderTexts) {
  std::vector<std::string> storage = {"c", "b", "a"};
  std::vector<char*> backwards;
  backwards.reserve(storage.size());
  for (auto& s : storage) backwards.push_back(s.data());
  std::vector<const char*> ascending(backwards.rbegin(), backwards.rend());
  ASSERT_LT(static_cast<const void*>(backwards[0]),
            static_cast<const void*>(backwards[2]));

  const struct {
    const char* name;
    std::function<void(list&)> sort;
  } sorts[] = {
      {"std::less<std::string_view>",
       [](list& l) { l.sort(std::less<std::string_view>{}); }},
      {"a strcmp less",
       [](list& l) {
         l.sort([](const char* a, const char* b) {
           return std::strcmp(a, b) < 0;
         });
       }},
      {"sort()", [](list& l) { l.sort(); }},
  };
  for (const auto& s : sorts) {
    SCOPED_TRACE(s.name);
    list l{backwards[1], backwards[0], backwards[2]};
    s.sort(l);
    EXPECT_TRUE(list_holds(l.head(), ascending));
  }

  list l{backwards[2], backwards[0]}; /* a, c */
  EXPECT_EQ(l.insert_sorted(backwards[1]).position(), 2);
  EXPECT_TRUE(list_holds(l.head(), ascending));
  EXPECT_EQ(
      l.insert_sorted(text("b"), std::less<std::string_view>{}).position(), 3);
}

TEST_F(CxxListSort, InsertSortedKeepsASortedListSortedAndAppendsWhenNeeded) {
  list l;
  char* b = text("B");
  l.insert_sorted(b, by_text); /* empty: appended */
  char* d = text("D");
  l.insert_sorted(d, by_text); /* nothing sorts after it: appended */
  char* a = text("A");
  char* c = text("C");
  EXPECT_EQ(l.insert_sorted(a, by_text).position(), 1);
  EXPECT_EQ(l.insert_sorted(c, by_text).position(), 3);
  char* c2 = text("C");
  EXPECT_EQ(l.insert_sorted(c2, by_text).position(), 4); /* after its equal */
  /* Equal to the last node, with nothing after it: appended, and no
   * bad_alloc for the walk that found no place. */
  char* d2 = text("D");
  EXPECT_EQ(l.insert_sorted(d2, by_text).position(), 6);
  EXPECT_EQ(l.insert_sorted(text("D"), first_byte_less).position(), 7);
  EXPECT_EQ(l.back(), l.seek(7).node()->item);
  EXPECT_TRUE(list_holds(l.head(), {a, b, c, c2, d, d2, l.back()}));
}

TEST_F(CxxListSort, SortsWithCapturesAndKeepsTheLastNodeInView) {
  list l = filled();
  bool descending = true;
  int calls = 0;
  l.sort([&](const char* left, const char* right) {
    ++calls;
    return descending ? std::strcmp(right, left) : std::strcmp(left, right);
  });
  EXPECT_GT(calls, 0);
  EXPECT_EQ(order(l), (std::vector<const char*>{items[2], items[4], items[0],
                                                items[3], items[1]}));
  EXPECT_EQ(l.back(), items[1]); /* the tail hint follows the sort */
  EXPECT_EQ(l.push_back(text("x")).position(), 6);
}

/* The C sort's comparisons (list_sort_buffered's, which sort() uses), pair
 * for pair: a "less" is asked about the same pairs, right item first, as
 * std::list::merge asks. */
TEST_F(CxxListSort, ALessIsAskedAboutTheSamePairsAsTheCSort) {
  std::vector<std::pair<const char*, const char*>> c_pairs, less_pairs;
  list l(tied.begin(), tied.end());
  static std::vector<std::pair<const char*, const char*>>* record = nullptr;
  record = &c_pairs;
  list_node* raw = list_of(tied);
  list_sort_buffered(raw, [](const char* a, const char* b) -> int32_t {
    record->emplace_back(a, b);
    return a[0] - b[0];
  });
  l.sort([&](const char* right, const char* left) {
    less_pairs.emplace_back(left, right);
    return right[0] < left[0];
  });
  record = nullptr;
  EXPECT_EQ(less_pairs, c_pairs);
  EXPECT_TRUE(list_holds(l.head(), items_of(raw)));
  list_destroy(raw);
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
    std::vector<const char*> after = order(l);
    EXPECT_TRUE(list_holds(l.head(), after));
    EXPECT_EQ(l.back(), after.back());
    std::sort(after.begin(), after.end());
    std::vector<const char*> before(texts);
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
  }

  /* An item that sorts after all seventeen meets every one of them. */
  list l = filled();
  l.sort(by_text);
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
