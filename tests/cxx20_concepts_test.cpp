/* SPDX-License-Identifier: MIT */
/*
 * Built as C++20: the list's iterators model the standard iterator concepts
 * and the list the range concepts, so the ranges algorithms take them.
 * (Range adaptors are left out: clang 14 cannot compile libstdc++ 12's views
 * over any container.)
 */
#include "linked_list.hpp"

#include <algorithm>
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
static_assert(
    std::same_as<std::iter_reference_t<list::const_iterator>, const char*>);
static_assert(std::sentinel_for<list::const_iterator, list::iterator>);

int main() {
  char pear[] = "pear", apple[] = "apple", fig[] = "fig";
  list l;
  for (char* item : {pear, apple, fig}) l.push_back(item);
  l.sort([](const char* a, const char* b) { return std::strcmp(a, b); });
  const bool found = std::ranges::find(l, fig) != l.end();
  const bool last_first = *std::ranges::prev(std::ranges::end(l)) == pear;
  const bool sorted = std::ranges::is_sorted(
      l, [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
  return found && last_first && sorted && std::ranges::distance(l) == 3 ? 0 : 1;
}
