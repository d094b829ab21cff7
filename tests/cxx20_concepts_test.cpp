/* SPDX-License-Identifier: MIT */
/*
 * Built as C++20: the list's iterators model the standard iterator concepts
 * and the list the range concepts, so the ranges algorithms take them.
 * (Range adaptors are left out: clang 14 cannot compile libstdc++ 12's views
 * over any container. libc++ 14 has the concepts but neither the ranges
 * algorithms nor <=> on string_view: the algorithms are the classic ones
 * there, and the orderings come from <=> on strcmp's result.)
 */
#include "linked_list.hpp"

#include <algorithm>
#include <compare>
#include <cstring>
#include <functional>
#include <iterator>
#include <ranges>

using linked_list::list;

static_assert(std::bidirectional_iterator<list::iterator>);
static_assert(std::bidirectional_iterator<list::const_iterator>);
static_assert(std::ranges::bidirectional_range<list>);
static_assert(std::ranges::bidirectional_range<const list>);
static_assert(std::ranges::common_range<list>);
static_assert(std::same_as<std::iter_value_t<list::iterator>, char*>);
static_assert(std::same_as<std::iter_reference_t<list::iterator>, char*&>);
static_assert(
    std::same_as<std::iter_reference_t<list::const_iterator>, const char*>);
static_assert(std::output_iterator<list::iterator, char*>);
/* size() is O(1) while the object's hint to its last node holds, the
 * amortised promise sized_range makes. */
static_assert(std::ranges::sized_range<list>);
static_assert(std::ranges::sized_range<const list>);
static_assert(std::sentinel_for<list::const_iterator, list::iterator>);

/* The ordering of two texts, as <=> on string_views gives it. */
std::strong_ordering text_order(const char* a, const char* b) {
  return std::strcmp(a, b) <=> 0;
}

/* A sort by <=>, as C++20 code writes one: strong and weak orderings are
 * three-way results, and sort as strcmp would. */
bool sorts_by_orderings() {
  char pear[] = "pear", apple[] = "apple", fig[] = "fig", kiwi[] = "kiwi";
  list l{pear, apple, fig, kiwi};
  l.sort([](const char* a, const char* b) { return text_order(a, b); });
  const list ascending{apple, fig, kiwi, pear};
  if (l != ascending) return false;
  l.sort([](const char* a, const char* b) -> std::weak_ordering {
    return text_order(b, a);
  });
  const list descending{pear, kiwi, fig, apple};
  if (l != descending) return false;
  char date[] = "date";
  l.insert_sorted(
      date, [](const char* a, const char* b) { return text_order(b, a); });
  return l.position_of(date) == 4 && std::ranges::size(l) == 5;
}

/* Ties under <=>, by first letter: equivalent is equal, so the sort keeps
 * b1 before b2 and a sorted insert of b2 goes after b1. */
bool orderings_keep_ties_in_order() {
  char a[] = "a", b1[] = "b1", b2[] = "b2";
  const auto first_letter = [](const char* x, const char* y) {
    return x[0] <=> y[0];
  };
  list l{b1, a, b2};
  l.sort(first_letter);
  list sorted{a, b1, b2};
  list inserted{a, b1};
  inserted.insert_sorted(b2, first_letter);
  return l == sorted && inserted == sorted;
}

int main() {
  char pear[] = "pear", apple[] = "apple", fig[] = "fig";
  list l;
  for (char* item : {pear, apple, fig}) l.push_back(item);
  l.sort([](const char* a, const char* b) { return std::strcmp(a, b); });
  const auto less = [](const char* a, const char* b) {
    return std::strcmp(a, b) < 0;
  };
#ifdef __cpp_lib_ranges
  const bool found = std::ranges::find(l, fig) != l.end();
  const bool last_first = *std::ranges::prev(std::ranges::end(l)) == pear;
  const bool sorted = std::ranges::is_sorted(l, less);
  const auto length = std::ranges::distance(l);
#else
  const bool found =
      std::find(std::ranges::begin(l), std::ranges::end(l), fig) != l.end();
  const bool last_first = *std::prev(std::ranges::end(l)) == pear;
  const bool sorted =
      std::is_sorted(std::ranges::begin(l), std::ranges::end(l), less);
  const auto length = std::distance(std::ranges::begin(l), std::ranges::end(l));
#endif
  return found && last_first && sorted && length == 3 && sorts_by_orderings() &&
                 orderings_keep_ties_in_order()
             ? 0
             : 1;
}
