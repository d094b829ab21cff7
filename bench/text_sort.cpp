/* SPDX-License-Identifier: MIT */
/*
 * Sorting texts, against std::stable_sort over a std::vector of the same
 * pointers: the list's text sort (list_sort_text, and linked_list.hpp's
 * sort(), which knows the last node), and the forms that call a
 * comparison (list_sort_buffered, and sort() with a "less") against
 * std::stable_sort calling the same comparison through a function pointer.
 * After each sort, the first walk over the result, every item read once in
 * order, beside the vector's.
 *
 * Each cell is one kind of input, one layout of the texts and one state of
 * the list, at one size. Texts lie packed in one block, as a program
 * reading a file holds them, or each in a block of its own. A fresh list's
 * nodes, and its texts, lie in memory in list order; a scattered one's in
 * an order of their own, as after any earlier sort or edit. Every contender
 * sorts a list or vector built afresh, from the same texts, untimed.
 *
 *   text_sort ROUND SIZE [LINES]   one round at SIZE nodes (LINES: a file
 *                                  of real lines, one text each, for the
 *                                  kind "real", of which SIZE are taken)
 * prints one JSON object per line: kind, layout, state, size, contender,
 * round and the nanoseconds it took.
 */
#include <limits.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "linked_list.h"
#include "linked_list.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double nanoseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

/* ---- The inputs ---------------------------------------------------------- */

std::string letters(std::mt19937& random, size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i)
    text += static_cast<char>('a' + random() % 26);
  return text;
}

/* The texts of one kind, in list order. */
std::vector<std::string> make_texts(const std::string& kind, size_t n,
                                    const std::vector<std::string>& lines) {
  std::mt19937 random(static_cast<uint32_t>(n * 7 + kind.size()));
  std::vector<std::string> texts;
  texts.reserve(n);
  if (kind == "real") {
    for (size_t i = 0; i < n; ++i) texts.push_back(lines[i % lines.size()]);
    return texts;
  }
  std::vector<std::string> keys;
  if (kind == "few")
    for (int k = 0; k < 16; ++k) keys.push_back(letters(random, 12));
  for (size_t i = 0; i < n; ++i) {
    if (kind == "few") {
      texts.push_back(keys[random() % 16]);
    } else if (kind == "prefix") {
      /* A long path most texts share, then what tells them apart. */
      texts.push_back("/usr/share/doc/linked-list-demo/examples/" +
                      letters(random, 8));
    } else if (kind == "dated") {
      char date[32];
      snprintf(date, sizeof date, "2026-%02u-%02u %02u:%02u:%02u ",
               1 + static_cast<unsigned>(random() % 12),
               1 + static_cast<unsigned>(random() % 28),
               static_cast<unsigned>(random() % 24),
               static_cast<unsigned>(random() % 60),
               static_cast<unsigned>(random() % 60));
      texts.push_back(date + letters(random, 4 + random() % 20));
    } else {
      texts.push_back(letters(random, 8 + random() % 17));
    }
  }
  if (kind == "sorted" || kind == "reversed")
    std::sort(texts.begin(), texts.end());
  if (kind == "reversed") std::reverse(texts.begin(), texts.end());
  return texts;
}

/* The texts in memory, packed or each on its own, placed in the order
 * given (list order, or another for a scattered list); items[i] is the
 * i-th text of the list. */
struct Placed {
  std::vector<char*> items;
  char* block = nullptr;
  std::vector<char*> own;
  Placed(const std::vector<std::string>& texts, bool packed,
         const std::vector<size_t>& order)
      : items(texts.size()) {
    if (packed) {
      size_t bytes = 0;
      for (const auto& t : texts) bytes += t.size() + 1;
      block = static_cast<char*>(malloc(bytes));
      if (block == nullptr) abort();
      char* at = block;
      for (size_t i : order) {
        memcpy(at, texts[i].c_str(), texts[i].size() + 1);
        items[i] = at;
        at += texts[i].size() + 1;
      }
    } else {
      for (size_t i : order) {
        items[i] = strdup(texts[i].c_str());
        if (items[i] == nullptr) abort();
        own.push_back(items[i]);
      }
    }
  }
  ~Placed() {
    free(block);
    for (char* t : own) free(t);
  }
  Placed(const Placed&) = delete;
  Placed& operator=(const Placed&) = delete;
};

/* A request too large for the small-block lists makes glibc merge the free
 * nodes back into one area, from which the next list is carved in order. */
void fresh_heap() {
  void* volatile large = malloc(4096);
  free(large);
}

/* A C list of items, in list order, whose nodes were allocated in the
 * order given: in list order, a fresh list; in another, a scattered one. */
list_node* c_list(const std::vector<char*>& items,
                  const std::vector<size_t>& order) {
  fresh_heap();
  list_node* head = list_create();
  if (head == nullptr) abort();
  std::vector<list_node*> nodes(items.size());
  list_node* last = head;
  for (size_t i : order) {
    if ((last = list_append(last, items[i])) == nullptr) abort();
    nodes[i] = last;
  }
  list_node* back = head;
  for (list_node* node : nodes) {
    back->next_node = node;
    node->prev_node = back;
    node->position = back->position + 1;
    back = node;
  }
  back->next_node = nullptr;
  return head;
}

/* The same list, owned by a linked_list::list that knows its last node:
 * adopted, then told the last node by a push_back (which walks to it, as
 * adopt leaves it unknown) and a pop_back, untimed. */
linked_list::list cxx_list(const std::vector<char*>& items,
                           const std::vector<size_t>& order) {
  linked_list::list l = linked_list::list::adopt(c_list(items, order));
  static char spare[] = "";
  l.push_back(spare);
  l.pop_back();
  return l;
}

int compare_text(const char* a, const char* b) { return strcmp(a, b); }
int32_t compare_for_list(const char* a, const char* b) { return strcmp(a, b); }
/* The comparison a caller hands over, as a pointer the sort cannot see
 * through. */
int (*volatile compare_pointer)(const char*, const char*) = compare_text;
int32_t (*volatile list_compare_pointer)(const char*,
                                         const char*) = compare_for_list;

volatile unsigned sink;

/* The first walk over a sorted result: every item's first byte read. */
template <class Walk> double first_walk(Walk walk) {
  const auto start = Clock::now();
  sink = walk();
  return nanoseconds(start);
}

/* ---- A round ------------------------------------------------------------- */

void report(const char* kind, const char* layout, const char* state, size_t n,
            const char* contender, int round, double ns) {
  printf("{\"kind\": \"%s\", \"layout\": \"%s\", \"state\": \"%s\", "
         "\"size\": %zu, \"contender\": \"%s\", \"round\": %d, \"ns\": %.0f}\n",
         kind, layout, state, n, contender, round, ns);
  fflush(stdout);
}

void cell(const char* kind, const char* layout, const char* state, size_t n,
          int round, const std::vector<std::string>& texts) {
  const bool packed = strcmp(layout, "packed") == 0;
  const bool scattered = strcmp(state, "scattered") == 0;
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  if (scattered)
    std::shuffle(order.begin(), order.end(),
                 std::mt19937(static_cast<uint32_t>(n + 1)));
  Placed placed(texts, packed, order);
  const std::vector<char*>& items = placed.items;
  const auto put = [&](const char* contender, double ns) {
    report(kind, layout, state, n, contender, round, ns);
  };
  const bool comparisons = strcmp(kind, "random") == 0;

  {
    std::vector<char*> v(items);
    const auto start = Clock::now();
    std::stable_sort(v.begin(), v.end(), [](const char* a, const char* b) {
      return strcmp(a, b) < 0;
    });
    put("vector", nanoseconds(start));
    put("vector_walk", first_walk([&] {
          unsigned sum = 0;
          for (const char* t : v) sum += static_cast<unsigned char>(t[0]);
          return sum;
        }));
  }
  if (comparisons) {
    std::vector<char*> v(items);
    const auto start = Clock::now();
    std::stable_sort(v.begin(), v.end(), [](const char* a, const char* b) {
      return compare_pointer(a, b) < 0;
    });
    put("vector_pointer", nanoseconds(start));
  }
  {
    list_node* head = c_list(items, order);
    const auto start = Clock::now();
    list_sort_text(head);
    put("text", nanoseconds(start));
    put("text_walk", first_walk([&] {
          unsigned sum = 0;
          for (const list_node* at = head->next_node; at != nullptr;
               at = at->next_node)
            sum += static_cast<unsigned char>(at->item[0]);
          return sum;
        }));
    list_destroy(head);
  }
  {
    linked_list::list l = cxx_list(items, order);
    const auto start = Clock::now();
    l.sort();
    put("text_cxx", nanoseconds(start));
  }
  if (comparisons) {
    list_node* head = c_list(items, order);
    const auto start = Clock::now();
    list_sort_buffered(head, list_compare_pointer);
    put("buffered", nanoseconds(start));
    list_destroy(head);
    linked_list::list l = cxx_list(items, order);
    const auto cxx_start = Clock::now();
    l.sort(
        [](const char* a, const char* b) { return compare_pointer(a, b) < 0; });
    put("less_cxx", nanoseconds(cxx_start));
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: text_sort ROUND SIZE [LINES]\n");
    return 2;
  }
  /* Large blocks (the vectors, the packed texts) are mapped apart from the
   * nodes, and the heap is never given back. */
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  const int round = atoi(argv[1]);
  const size_t n = strtoull(argv[2], nullptr, 10);
  std::vector<std::string> lines;
  if (argc > 3) {
    std::ifstream file(argv[3]);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
  }
  std::vector<const char*> kinds = {"random", "prefix", "dated",
                                    "few",    "sorted", "reversed"};
  if (!lines.empty()) kinds.push_back("real");
  for (const char* kind : kinds) {
    const size_t size =
        strcmp(kind, "real") == 0 ? std::min(n, lines.size()) : n;
    const std::vector<std::string> texts = make_texts(kind, size, lines);
    for (const char* layout : {"own", "packed"})
      for (const char* state : {"fresh", "scattered"})
        cell(kind, layout, state, size, round, texts);
  }
  return 0;
}
