/* SPDX-License-Identifier: MIT */
/* A C++20 program using the installed C++ interface through find_package:
 * range-for, a standard algorithm, and a sort with a capturing lambda. */
#include <linked_list.hpp>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char**) {
  std::vector<std::string> words{"pear", "Apple", "fig"};
  linked_list::list fruit;
  for (std::string& word : words) fruit.push_back(word.data());

  const bool ignore_case = argc > 0; /* a run-time choice, captured */
  fruit.sort([ignore_case](const char* a, const char* b) {
    return ignore_case ? strcasecmp(a, b) : std::strcmp(a, b);
  });

  std::string order;
  for (const char* item : fruit) order += std::string(item) + " ";
  const auto is_fig = [](const char* item) {
    return std::strcmp(item, "fig") == 0;
  };
#ifdef __cpp_lib_ranges
  const auto fig = std::ranges::find_if(fruit, is_fig);
#else /* libc++ 14 has no ranges algorithms */
  const auto fig = std::find_if(fruit.begin(), fruit.end(), is_fig);
#endif
  return order == "Apple fig pear " && fig.position() == 2 ? 0 : 1;
}
