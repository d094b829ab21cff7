/* SPDX-License-Identifier: MIT */
/*
 * What the buffered sorts add to list_sort's promises: the in-place merges
 * without the buffer, the last node handed back, and the buffer and the
 * comparisons the header states.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

using Call = std::pair<const char*, const char*>;

long counted = 0;
extern "C" int32_t counted_by_text(const char* left, const char* right) {
  ++counted;
  return strcmp(left, right);
}

/* 257 items: one past the buffer's first capacity, so the sort asks for
 * its buffer, grows it during the walk and once more for the merges' room.
 * Whichever of the three requests fails, the list is sorted by list_sort's
 * very comparisons, and no buffer is kept. */
TEST(ListSortBuffered, WithoutItsBufferSortsAsListSortDoes) {
  std::mt19937 random(20261224);
  Texts text;
  std::vector<char*> items;
  for (int i = 0; i < 257; ++i) {
    const char key[] = {static_cast<char>('A' + random() % 8), '\0'};
    items.push_back(text(key));
  }
  std::vector<const char*> expected(items.begin(), items.end());
  std::stable_sort(expected.begin(), expected.end(),
                   [](const char* a, const char* b) { return *a < *b; });
  list_node* reference = list_of(items);
  compare_calls.clear();
  list_sort(reference, recorded_by_first_byte);
  const std::vector<Call> merges = compare_calls;
  list_destroy(reference);

  for (const CompareForm& form : {buffered_form, buffered_data_form}) {
    for (long failing : {1, 2, 3}) {
      SCOPED_TRACE(std::string(form.name) + ", request " +
                   std::to_string(failing));
      list_node* head = list_of(items);
      compare_calls.clear();
      const long requests = alloc_fault_buffer_requests();
      alloc_fault_fail_buffer_at(failing);
      EXPECT_EQ(form.sort(head, recorded_by_first_byte), head);
      alloc_fault_fail_buffer_at(0);
      EXPECT_EQ(alloc_fault_buffer_requests() - requests, failing);
      EXPECT_TRUE(list_holds(head, expected));
      EXPECT_EQ(compare_calls, merges);
      EXPECT_EQ(alloc_fault_buffers_live(), 0);
      list_destroy(head);
    }
  }
}

/* The last node handed back, whether the buffer sorted or list_sort's
 * merges did, for lists of none, one, two and 257 nodes. */
TEST(ListSortBuffered, WithLastHandsBackTheLastNode) {
  Texts text;
  for (int32_t n : {0, 1, 2, 257}) {
    for (long failing : {0, 1}) {
      SCOPED_TRACE(std::to_string(n) + (failing ? ", no buffer" : ""));
      std::vector<char*> items;
      for (int32_t i = n; i > 0; --i)
        items.push_back(text(std::to_string(i).c_str()));
      list_node* head = list_of(items);
      list_node* last = nullptr;
      alloc_fault_fail_buffer_at(failing);
      EXPECT_EQ(list_sort_buffered_with_last(
                    head,
                    [](const char* left, const char* right, void*) {
                      return by_text(left, right);
                    },
                    nullptr, &last),
                head);
      alloc_fault_fail_buffer_at(0);
      EXPECT_EQ(last, list_last(head));
      list_destroy(head);
    }
  }
}

/* What the header states of the buffer and the comparisons: no block
 * larger than two (item, node) pairs per node (or the first request);
 * n - 1 comparisons of sorted input and of input in strictly falling
 * order; fewer than n (ceil(log2(n / 8)) + 4) of any other, such as
 * shuffled input, sorted input whose last item belongs first, which
 * spends n - 2 comparisons on finding that it is not sorted, and two
 * sorted halves in the wrong order, whose merges trade places. At sizes
 * where the last run or the last merge comes out short. */
TEST(ListSortBuffered, BufferAndComparisonsAsStated) {
  std::mt19937 random(20261224);
  for (int32_t n : {2, 7, 8, 9, 255, 256, 257, 1023, 1024, 1025}) {
    Texts text;
    std::vector<char*> items;
    for (int32_t i = 0; i < n; ++i) {
      char key[16];
      snprintf(key, sizeof key, "%08d", static_cast<int>(i));
      items.push_back(text(key));
    }
    std::vector<char*> shuffled(items);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    std::vector<char*> last_first(items.begin() + 1, items.end());
    last_first.push_back(items.front());
    std::vector<char*> halves(items.begin() + n / 2, items.end());
    halves.insert(halves.end(), items.begin(), items.begin() + n / 2);
    int levels = 0;
    while ((int64_t{8} << levels) < n) ++levels;
    const long most = static_cast<long>(n) * (levels + 4) - 1;
    const struct {
      const char* name;
      std::vector<char*> input;
      long most;
      bool exact;
    } cases[] = {
        {"sorted", items, n - 1, true},
        {"reversed", {items.rbegin(), items.rend()}, n - 1, true},
        {"shuffled", shuffled, most, false},
        {"last item first", last_first, most, false},
        {"halves swapped", halves, most, false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(n) + " " + c.name);
      list_node* head = list_of(c.input);
      counted = 0;
      alloc_fault_fail_buffer_at(0);
      list_sort_buffered(head, counted_by_text);
      if (c.exact)
        EXPECT_EQ(counted, c.most);
      else
        EXPECT_LE(counted, c.most);
      EXPECT_LE(alloc_fault_buffer_peak(),
                std::max<size_t>(256, 2 * static_cast<size_t>(n)) *
                    (2 * sizeof(void*)));
      EXPECT_EQ(alloc_fault_buffers_live(), 0);
      EXPECT_TRUE(list_holds(head, {items.begin(), items.end()}));
      list_destroy(head);
    }
  }
}

} // namespace
