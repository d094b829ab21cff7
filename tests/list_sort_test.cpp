/* SPDX-License-Identifier: MIT */
/*
 * list_sort and its _with_data form, and the order the buffered sorts
 * promise to share with them: each test runs over all four.
 */
#include <gtest/gtest.h>

#include <stdio.h>
#if !defined(_WIN32)
#include <pthread.h>
#endif
#include <string.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

using Call = std::pair<const char*, const char*>;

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

#if !defined(_WIN32)
/* A stack the program provides, in static storage, which lies below the
 * heap that holds the nodes: the in-place merges end their runs at a node
 * on the sort's own stack, and must tell it by identity, never by where it
 * lies, to sort on a thread or fiber whose stack is anywhere. */
alignas(64) unsigned char low_stack[1 << 18];

struct OnLowStack {
  list_node* head;
  const CompareForm* form;
};

void* sort_on_low_stack(void* argument) {
  auto* job = static_cast<OnLowStack*>(argument);
  job->form->sort(job->head, by_text);
  return nullptr;
}

TEST_P(ListSort, SortsOnAStackBelowTheHeap) {
  Texts text;
  std::vector<char*> items;
  for (int i = 0; i < 257; ++i)
    items.push_back(text(std::to_string((i * 37) % 101).c_str()));
  list_node* head = list_of(items);
  ASSERT_LT(static_cast<void*>(low_stack + sizeof low_stack),
            static_cast<void*>(head->next_node))
      << "static storage lies above the heap here";
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstack(&attributes, low_stack, sizeof low_stack), 0);
  OnLowStack job{head, &GetParam()};
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, sort_on_low_stack, &job), 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attributes);
  std::vector<char*> sorted(items);
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const char* a, const char* b) { return strcmp(a, b) < 0; });
  EXPECT_TRUE(list_holds(head, {sorted.begin(), sorted.end()}));
  list_destroy(head);
}
#endif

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

} // namespace
