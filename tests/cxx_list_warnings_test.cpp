/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp, every member instantiated, as a project that builds with
 * every warning turned on and made an error compiles it: g++ with -Wall
 * -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wuseless-cast
 * -Wold-style-cast -Wzero-as-null-pointer-constant, clang++ with
 * -Weverything (but for the C++98 compatibility groups and -Wpadded, which
 * the record's layout sets off), each in C++17 and C++20 (there with the
 * orderings too). Compiled, never run: that it compiles is the test.
 */
#include "linked_list.hpp"

#include <cstring>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

int three_way(const char* left, const char* right) {
  return std::strcmp(left, right);
}

} // namespace

int cxx_list_warnings_test(std::vector<char*>& items);

int cxx_list_warnings_test(std::vector<char*>& items) {
  linked_list::list l(items.begin(), items.end());
  linked_list::list other{items.front()};
  l.sort();
  l.sort(three_way);
  l.sort([](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
  l.sort(std::less<std::string_view>{});
#if __cplusplus >= 202002L
  /* <=> on strcmp's result: libc++ 14 has no <=> on string_view. */
  l.sort([](const char* a, const char* b) { return std::strcmp(a, b) <=> 0; });
  l.insert_sorted(items.front(), [](const char* a, const char* b) {
    return std::strcmp(b, a) <=> 0;
  });
#endif
  l.sort([](const char* a, const char* b) {
    return static_cast<long long>(std::strcmp(a, b));
  });
  l.insert_sorted(items.front());
  l.insert_sorted(items.front(), three_way);
  l.insert(l.cbegin(), items.begin(), items.end());
  l.insert(l.cend(), items.back());
  l.insert_at(1, items.front());
  l.push_front(items.back());
  l.splice(l.cbegin(), other);
  other.splice(other.cend(), l, l.cbegin());
  other.splice(other.cbegin(), l, l.cbegin(), std::next(l.cbegin()));
  l.splice(l.cend(), other, other.cbegin(), other.cend());
  l.merge(other);
  l.merge(linked_list::list{items.front()}, three_way);
  other = l;
  other.assign(l.cbegin(), l.cend());
  other.assign({items.front()});
  const auto thinned = l.unique() + l.remove(items.front()) +
                       l.unique([](const char* a, const char* b) {
                         return std::strcmp(a, b) == 0;
                       }) +
                       linked_list::erase(l, items.back());
  l.reverse();
  l.pop_front();
  l.pop_back();
  l.erase(l.cbegin());
  l.erase(l.cbegin(), l.cend());
  const auto removed = l.remove_if([](const char* item) {
    return item[0] == 'x';
  }) + erase_if(l, [](const char*) { return false; });
  *l.begin() = items.back();
  const linked_list::list& view = l;
  const bool same = view == other || view != other;
  int32_t total = view.position_of(items.front());
  for (auto it = view.crbegin(); it != view.crend(); ++it) total += **it;
  swap(l, other);
  l.clear();
  return static_cast<int>(view.size() + removed + thinned) + total +
         (same ? 1 : 0) + (view.empty() ? 1 : 0) +
         (view.find(items.front()) == view.end());
}
