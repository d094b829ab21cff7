/* SPDX-License-Identifier: MIT */
/*
 * Several threads read one const list at once: its const members change
 * nothing, the object's hint to its last node included, so ThreadSanitizer
 * (the tsan preset) finds no race here. Elsewhere the test only reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "linked_list.hpp"
#include "list_check.h"

namespace {

TEST(CxxListThreads, ReadersOfAConstListDoNotRace) {
  Texts text;
  std::vector<char*> items;
  for (const char* t : {"A", "B", "C", "D"}) items.push_back(text(t));
  linked_list::list l(items.begin(), items.end());
  /* The hint no longer on the last node, as after a C append, so that a
   * const member that moved it would write. */
  list_append(list_last(l.head()), text("E"));
  const linked_list::list& view = l;

  std::vector<std::thread> readers;
  std::vector<size_t> sizes(4);
  for (size_t i = 0; i < sizes.size(); ++i) {
    readers.emplace_back([&view, &sizes, i] {
      size_t seen = 0;
      for (int round = 0; round < 100; ++round) {
        seen = view.size() + (view.back()[0] == 'E' ? 1 : 0) +
               static_cast<size_t>(std::distance(view.begin(), view.end()));
      }
      sizes[i] = seen;
    });
  }
  for (auto& reader : readers) reader.join();
  for (size_t seen : sizes) EXPECT_EQ(seen, 11u);
}

} // namespace
