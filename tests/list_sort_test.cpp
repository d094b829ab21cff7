/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <random>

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

/* list_sort and list_sort_buffered promise the same result, so every test
 * here runs over both, each in both forms. */
class ListSort : public BothForms {};
INSTANTIATE_TEST_SUITE_P(, ListSort,
                         testing::Values(plain_form, data_form, buffered_form,
                                         buffered_data_form),
                         [](const testing::TestParamInfo<CompareForm>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(ListSort, SortsTheSevenLettersAndRelinksTheHead) {
  Texts text;
  std::map<char, char*> item;
  for (char c : std::string("DFEGCAB"))
    item[c] = text(std::string(1, c).c_str());
  list_node* head = list_of({item['D'], item['F'], item['E'], item['G'],
                             item['C'], item['A'], item['B']});
  EXPECT_EQ(sort(head, by_text), head);
  EXPECT_TRUE(list_holds(head, {item['A'], item['B'], item['C'], item['D'],
                                item['E'], item['F'], item['G']}));
  EXPECT_EQ(head->next_node->item, item['A']);
  EXPECT_EQ(head->next_node->prev_node, head);
  list_destroy(head);
}

TEST_P(ListSort, EmptyAndSingleNodeListsAreNeverCompared) {
  Texts text;
  list_node* empty = list_create();
  compare_calls.clear();
  EXPECT_EQ(sort(empty, recorded_by_first_byte), empty);
  EXPECT_TRUE(list_holds(empty, {}));

  char* only = text("A");
  list_node* single = list_of({only});
  single->next_node->position = 7;
#ifdef LIST_TESTS_CHECKS_LISTS
  /* A number out of step is a broken list, and those builds stop there. */
  EXPECT_DEATH(sort(single->next_node, recorded_by_first_byte),
               violation_line(GetParam().call,
                              "a node's position does not follow its "
                              "neighbour's",
                              single->next_node));
  single->next_node->position = 1;
#endif
  /* The plain sort numbers it afresh. */
  EXPECT_EQ(sort(single->next_node, recorded_by_first_byte), single);
  EXPECT_TRUE(list_holds(single, {only}));
  EXPECT_TRUE(compare_calls.empty());
  list_destroy(empty);
  list_destroy(single);
}

TEST_P(ListSort, HandedADataNodeReturnsTheHeadAndKeepsEveryNodesItem) {
  Texts text;
  list_node* head = list_of({text("C"), text("A"), text("B")});
  std::vector<std::pair<list_node*, char*>> held;
  for (list_node* n = head->next_node; n != nullptr; n = n->next_node)
    held.emplace_back(n, n->item);
  EXPECT_EQ(sort(list_last(head), by_text), head);
  for (const auto& [node, item] : held) EXPECT_EQ(node->item, item);
  EXPECT_EQ(held[1].first, head->next_node); /* the node holding "A" */
  list_destroy(head);
}

/* Equal keys as far apart as a list allows: first and last of 17, one past
 * a power of two, so the last node meets the rest only in the final merge. */
TEST_P(ListSort, EqualItemsFarApartKeepTheirOrder) {
  Texts text;
  std::vector<char*> items;
  items.push_back(text("M first"));
  for (char c : std::string("ABCDEFGHIJKLNOP")) /* every letter but M */
    items.push_back(text(std::string(1, c).c_str()));
  items.push_back(text("M last"));
  list_node* head = list_of(items);
  sort(head, by_first_byte);
  std::vector<const char*> got = items_of(head);
  auto first = std::find(got.begin(), got.end(), items.front());
  auto last = std::find(got.begin(), got.end(), items.back());
  EXPECT_EQ(last - first, 1);
  list_destroy(head);
}

/* Random keys from a few letters, so that most items tie with many others,
 * at sizes around each power of two where runs end short or a node is left
 * over, up to lists the buffered sort takes in more than one block (16384
 * entries), the last block short or of a single entry. The sorted list must be
 * exactly what a stable sort of the same items gives; every comparison must put
 * an item from earlier in the input on the left (left runs always hold the
 * earlier nodes); and no node is allocated, nor any buffer kept. */
TEST_P(ListSort, MatchesAStableSortWithTheEarlierItemOnTheLeft) {
  std::mt19937 random(20261222);
  for (int32_t n :
       {2,  3,  4,  5,  7,   8,   9,   15,   16,    17,    31,    32,
        33, 63, 64, 65, 127, 128, 129, 1000, 16383, 16384, 16385, 32769}) {
    SCOPED_TRACE(n);
    Texts text;
    std::vector<char*> items;
    std::map<const char*, int32_t> index;
    for (int32_t i = 0; i < n; ++i) {
      const char key[] = {static_cast<char>('A' + random() % 4), '\0'};
      items.push_back(text(key));
      index[items.back()] = i;
    }
    list_node* head = list_of(items);
    std::vector<const char*> expected(items.begin(), items.end());
    std::stable_sort(expected.begin(), expected.end(),
                     [](const char* a, const char* b) { return *a < *b; });

    compare_calls.clear();
    const long requests = alloc_fault_requests();
    alloc_fault_fail_at(1);
    sort(list_seek(head, n / 2), recorded_by_first_byte);
    EXPECT_FALSE(alloc_fault_fired());
    alloc_fault_fail_at(0);
    EXPECT_EQ(alloc_fault_requests(), requests);
    EXPECT_EQ(alloc_fault_buffers_live(), 0);

    EXPECT_TRUE(list_holds(head, expected));
    for (const Call& call : compare_calls)
      ASSERT_LT(index[call.first], index[call.second]);
    list_destroy(head);
  }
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
