/* SPDX-License-Identifier: MIT */
/*
 * list_sort_text and list_sort_text_with_last: strcmp's order, node for
 * node as std::stable_sort gives it on the same pointers, whatever the
 * texts hold and however many there are, and never a byte read past a
 * text's end.
 */
#include <gtest/gtest.h>

#include <string.h>
#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

/* The three ways in: without the last node, and with it, known or not. */
enum class Form { plain, last_unknown, last_known };

std::string form_name(Form form) {
  return form == Form::plain          ? "plain"
         : form == Form::last_unknown ? "last_unknown"
                                      : "last_known";
}

/* Sorts node's list the form's way; checks the last node it reports. */
::testing::AssertionResult sorted_by(Form form, list_node* node) {
  list_node* head = list_head(node);
  if (form == Form::plain) {
    if (list_sort_text(node) != head)
      return ::testing::AssertionFailure() << "not the head";
    return ::testing::AssertionSuccess();
  }
  list_node* last = form == Form::last_known ? list_last(head) : nullptr;
  if (list_sort_text_with_last(node, &last) != head)
    return ::testing::AssertionFailure() << "not the head";
  if (last != list_last(head))
    return ::testing::AssertionFailure() << "not the last node";
  return ::testing::AssertionSuccess();
}

/* std::stable_sort's order of the same pointers, by strcmp. */
std::vector<const char*> stably(std::vector<char*> items) {
  std::stable_sort(
      items.begin(), items.end(),
      [](const char* a, const char* b) { return strcmp(a, b) < 0; });
  return {items.begin(), items.end()};
}

class ListSortText : public testing::TestWithParam<Form> {
protected:
  /* Sorts a list of items and compares it with std::stable_sort's. */
  void expect_sorted(const std::vector<char*>& items) {
    list_node* head = list_of(items);
    const long live = alloc_fault_live();
    ASSERT_TRUE(sorted_by(GetParam(), list_last(head)));
    EXPECT_TRUE(list_holds(head, stably(items)));
    EXPECT_EQ(alloc_fault_live(), live);
    EXPECT_EQ(alloc_fault_buffers_live(), 0);
    list_destroy(head);
  }
  Texts text;
};
INSTANTIATE_TEST_SUITE_P(, ListSortText,
                         testing::Values(Form::plain, Form::last_unknown,
                                         Form::last_known),
                         [](const testing::TestParamInfo<Form>& info) {
                           return form_name(info.param);
                         });

/* strcmp's order in the bytes where a key-by-key sort could go wrong:
 * bytes above 127 (after every ASCII byte, as unsigned bytes, whatever
 * char's sign), the empty text, texts that begin others, texts that differ
 * only in their eighth or ninth byte, and equal texts at different
 * addresses, which keep their order. */
TEST_P(ListSortText, OrdersBytesAsStrcmpDoes) {
  std::vector<char*> items;
  for (const char* t :
       {"b", "", "\xff", "a\x80", "a\x7f", "abcdefgh", "abcdefg", "abcdefghi",
        "abcdefgz", "abcdefgh", "abcdefgha", "", "ab", "abcdefgh\x01", "B",
        "\x80", "abcdefghabcdefgh", "abcdefghabcdefg", "b"})
    items.push_back(text(t));
  expect_sorted(items);
}

/* Long prefixes shared by every text of a run, which the sort jumps past
 * at once. */
TEST_P(ListSortText, SortsTextsSharingLongPrefixes) {
  for (size_t prefix : {size_t{7}, size_t{8}, size_t{9}, size_t{255},
                        size_t{256}, size_t{257}, size_t{300}}) {
    SCOPED_TRACE(testing::Message() << "a prefix of " << prefix);
    std::mt19937 random(static_cast<uint32_t>(prefix));
    std::vector<char*> items;
    const std::string shared(prefix, 'p');
    for (int i = 0; i < 200; ++i) {
      std::string tail;
      for (int c = static_cast<int>(random() % 12); c > 0; --c)
        tail += static_cast<char>('a' + random() % 3);
      items.push_back(text((shared + tail).c_str()));
    }
    expect_sorted(items);
  }
}

/* A staircase: texts of k blocks of eight 'a's and then a 'b', for each k
 * up to 40, so that a run of equal keys parts from one text of the next
 * step and no prefix shared by the whole run can be jumped past. The runs
 * go eight bytes deeper at each step, past the depth where whole texts
 * are compared instead, with enough texts at the top for a radix pass at
 * every step below it. */
TEST_P(ListSortText, SortsAStaircaseOfPrefixesPastTheDeepestKey) {
  std::mt19937 random(40);
  std::vector<char*> items;
  for (int k = 40; k >= 0; --k) {
    for (int copies = k > 32 ? 12 : 2; copies > 0; --copies) {
      std::string t(8 * static_cast<size_t>(k), 'a');
      t += 'b';
      for (int c = static_cast<int>(random() % 4); c > 0; --c)
        t += static_cast<char>('a' + random() % 3);
      items.push_back(text(t.c_str()));
    }
  }
  std::shuffle(items.begin(), items.end(), random);
  expect_sorted(items);
}

/* Sizes either side of every threshold: the insertion runs (8), the radix
 * sort's least run (64), the first buffer (256 entries) and the merge
 * blocks (16384); on random texts of few letters, so that many keys tie
 * and go deeper, on sorted and on reversed input, and on input that falls
 * but not strictly. */
TEST_P(ListSortText, MatchesAStableSortAtEverySize) {
  for (size_t n : {size_t{2}, size_t{3}, size_t{7}, size_t{8}, size_t{9},
                   size_t{63}, size_t{64}, size_t{65}, size_t{255}, size_t{256},
                   size_t{257}, size_t{16383}, size_t{16384}, size_t{16385}}) {
    SCOPED_TRACE(testing::Message() << n << " nodes");
    std::mt19937 random(static_cast<uint32_t>(n));
    std::vector<char*> items;
    for (size_t i = 0; i < n; ++i) {
      std::string t;
      for (int c = 1 + static_cast<int>(random() % 14); c > 0; --c)
        t += static_cast<char>('a' + random() % 4);
      items.push_back(text(t.c_str()));
    }
    expect_sorted(items);
    std::vector<char*> sorted(items);
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const char* a, const char* b) { return strcmp(a, b) < 0; });
    expect_sorted(sorted);
    std::vector<char*> reversed(sorted.rbegin(), sorted.rend());
    expect_sorted(reversed); /* ties make it fall, but not strictly */
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const char* a, const char* b) {
                               return strcmp(a, b) == 0;
                             }),
                 sorted.end());
    expect_sorted({sorted.rbegin(), sorted.rend()}); /* strictly falling */
  }
}

TEST_P(ListSortText, EmptyAndSingleNodeLists) {
  expect_sorted({});
  expect_sorted({text("only")});
}

/* Texts that each end at the last byte before a page no one may read: a
 * read of one byte too many faults, whatever a sanitizer sees. */
class EdgeTexts {
public:
  char* operator()(const char* text) {
    char* pages = map_two_pages();
    mapped_.push_back(pages);
    const size_t length = strlen(text) + 1;
    return static_cast<char*>(memcpy(pages + page - length, text, length));
  }
  ~EdgeTexts() {
    for (char* pages : mapped_) unmap(pages);
  }

private:
#if defined(_WIN32)
  const size_t page = [] {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return static_cast<size_t>(info.dwPageSize);
  }();
  char* map_two_pages() const {
    auto* pages = static_cast<char*>(VirtualAlloc(
        nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD was;
    if (pages == nullptr ||
        !VirtualProtect(pages + page, page, PAGE_NOACCESS, &was))
      abort();
    return pages;
  }
  void unmap(char* pages) const { VirtualFree(pages, 0, MEM_RELEASE); }
#else
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  char* map_two_pages() const {
    auto* pages =
        static_cast<char*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (pages == MAP_FAILED || mprotect(pages + page, page, PROT_NONE) != 0)
      abort();
    return pages;
  }
  void unmap(char* pages) const { munmap(pages, 2 * page); }
#endif
  std::vector<char*> mapped_;
};

TEST_P(ListSortText, ReadsNoBytePastATextsEnd) {
  EdgeTexts edge;
  std::vector<char*> items;
  /* Short ones, and ones that share their first key and are read a key
   * further, to their ends. */
  for (const char* t : {"abc", "", "abcdefg", "abcdefgh", "ab", "abcdefgh",
                        "abcdefghij", "abcdefgh"})
    items.push_back(edge(t));
  expect_sorted(items);
}

/* Refused its buffer at the start or as it grows, the sort takes the
 * in-place merges, to the same order, and holds no buffer afterwards. */
TEST_P(ListSortText, EveryRefusedBufferLeavesTheSameOrder) {
  std::mt19937 random(20270101);
  std::vector<char*> items;
  for (int i = 0; i < 600; ++i)
    items.push_back(text(std::to_string(random() % 97).c_str()));
  list_node* head = list_of(items);
  const long before = alloc_fault_buffer_requests();
  ASSERT_TRUE(sorted_by(GetParam(), head));
  const long requests = alloc_fault_buffer_requests() - before;
  EXPECT_GE(requests, 1);
  list_destroy(head);
  for (long refused = 1; refused <= requests; ++refused) {
    SCOPED_TRACE(testing::Message() << "request " << refused << " refused");
    alloc_fault_fail_buffer_at(refused);
    expect_sorted(items);
  }
  alloc_fault_fail_buffer_at(0);
}

/* Given a last node whose number says fewer nodes than the list holds, the
 * walks from both ends still meet where they meet, the buffer growing as
 * they go; given one that says more, the gap between them closes. A
 * hardened or checked build stops at such numbers instead. */
#ifndef LIST_TESTS_CHECKS_LISTS
TEST(ListSortTextWithLast, TheNumbersOnlyTellHowMuchRoomToTake) {
  Texts text;
  std::vector<char*> items;
  for (int i = 0; i < 700; ++i)
    items.push_back(text(std::to_string((i * 7919) % 1000).c_str()));
  /* Refused the room it grows to, the sort takes the in-place merges. */
  for (long refused : {0L, 2L}) {
    for (int32_t said : {1, 2, 3, 5000}) {
      SCOPED_TRACE(testing::Message() << "the last node says " << said
                                      << ", request " << refused << " refused");
      list_node* head = list_of(items);
      list_node* last = list_last(head);
      last->position = said;
      alloc_fault_fail_buffer_at(refused);
      EXPECT_EQ(list_sort_text_with_last(head, &last), head);
      alloc_fault_fail_buffer_at(0);
      EXPECT_EQ(last, list_last(head));
      EXPECT_TRUE(list_holds(head, stably(items)));
      EXPECT_EQ(alloc_fault_buffers_live(), 0);
      list_destroy(head);
    }
  }
}
#endif

} // namespace
