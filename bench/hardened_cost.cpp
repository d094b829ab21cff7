/* SPDX-License-Identifier: MIT */
/*
 * What the hardened build's checks cost. The library's objects are built
 * twice into this one program, the second time hardened and with every
 * public name prefixed (hardened_names.h), so that the two run side by
 * side: each sample times the plain call and then the hardened one, on
 * lists of their own built the same way, and the figure for an operation
 * and a size is the median of the samples' ratios. Noise from the machine
 * lands on both halves of a pair alike, or on one pair of many.
 *
 * Texts of 12 random letters, each at an address of its own; every list is
 * built in order, so that its nodes lie in memory as a fresh list's do.
 *
 *   hardened_cost [samples (default 21)] [sizes...]
 * prints one JSON object: {"operation/size": ratio, ...}.
 */
#include <limits.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "hardened_cost.h"

namespace {

int32_t compare_text(const char* left, const char* right) {
  return strcmp(left, right);
}

std::vector<char*> texts(size_t n, uint32_t start) {
  std::mt19937 random(start);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::vector<char*> made;
  for (size_t i = 0; i < n; ++i) {
    char* text = static_cast<char*>(malloc(13));
    if (text == nullptr) abort();
    for (int c = 0; c < 12; ++c) text[c] = static_cast<char>(letter(random));
    text[12] = '\0';
    made.push_back(text);
  }
  return made;
}

list_node* build(const api& l, const std::vector<char*>& items) {
  list_node* head = l.create();
  if (head == nullptr) abort();
  list_node* last = head;
  for (char* item : items)
    if ((last = l.append(last, item)) == nullptr) abort();
  return head;
}

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/* Sink for results, so that no call is optimised away. */
volatile uintptr_t sink;

char inserted[] = "inserted";

/* One list per side, built once for every operation at a size, in order,
 * so that the two lie in memory alike and stay so: a call that changes a
 * list is undone, and a sorted list is put back in its first order by
 * relinking its own nodes. */
struct Side {
  const api& l;
  list_node* head;
  std::vector<list_node*> nodes; /* in their first order */

  Side(const api& calls, const std::vector<char*>& items)
      : l(calls), head(build(calls, items)) {
    for (list_node* n = head->next_node; n != nullptr; n = n->next_node)
      nodes.push_back(n);
  }
  ~Side() { l.destroy(head); }
  Side(const Side&) = delete;
  Side& operator=(const Side&) = delete;

  void unsort() {
    list_node* back = head;
    for (list_node* n : nodes) {
      back->next_node = n;
      n->prev_node = back;
      n->position = back->position + 1;
      back = n;
    }
    back->next_node = nullptr;
  }
};

/* A request too large for the small-block lists makes glibc merge the free
 * nodes back into one area, from which the next list is carved in order. */
void fresh_heap() {
  void* volatile large = malloc(4096);
  free(large);
}

/* One operation: the seconds reps calls take on one side's list, each
 * change undone, untimed, before the next call. */
struct Operation {
  const char* name;
  double (*sample)(Side& side, const std::vector<char*>& items, int reps);
  int (*repetitions)(size_t n);
};

template <class Call, class Undo>
double timed(Side& side, int reps, Call call, Undo undo) {
  const auto n = static_cast<int32_t>(side.nodes.size());
  double took = 0;
  for (int i = 0; i < reps; ++i) {
    const auto start = Clock::now();
    call(side.l, side.head, n);
    took += since(start);
    undo(side, n);
  }
  return took;
}

void nothing(Side&, int32_t) {}

int walks(size_t n) { return std::max(1, static_cast<int>(200000 / n)); }
int sorts(size_t n) { return std::max(1, static_cast<int>(20000 / n)); }
int few(size_t n) { return n <= 10000 ? 16 : 2; }

const Operation operations[] = {
    {"append",
     [](Side& side, const std::vector<char*>& items, int reps) {
       double took = 0;
       for (int i = 0; i < reps; ++i) {
         const auto start = Clock::now();
         list_node* head = build(side.l, items);
         took += since(start);
         side.l.destroy(head);
         fresh_heap();
       }
       return took;
     },
     few},
    {"insert",
     [](Side& side, const std::vector<char*>&, int reps) {
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t n) {
             sink = reinterpret_cast<uintptr_t>(
                 l.insert_at(head, inserted, n / 2));
           },
           [](Side& s, int32_t n) { s.l.remove(s.l.seek(s.head, n / 2)); });
     },
     walks},
    {"remove",
     [](Side& side, const std::vector<char*>&, int reps) {
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t n) {
             l.remove(l.seek(head, n / 2));
           },
           [](Side& s, int32_t n) {
             /* A node of its own in the removed one's place. */
             s.l.insert_at(
                 s.head, s.nodes[static_cast<size_t>(n / 2) - 1]->item, n / 2);
             s.nodes[static_cast<size_t>(n / 2) - 1] = s.l.seek(s.head, n / 2);
           });
     },
     walks},
    {"splice",
     [](Side& side, const std::vector<char*>&, int reps) {
       list_node* to = side.l.create();
       double took = 0;
       for (int i = 0; i < reps; ++i) {
         const auto start = Clock::now();
         side.l.splice(to, side.head);
         took += since(start);
         side.l.splice(side.head, to);
       }
       side.l.destroy(to);
       return took;
     },
     walks},
    {"move",
     [](Side& side, const std::vector<char*>&, int reps) {
       /* The middle node to the front, and back. */
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t n) {
             l.move(head, l.seek(head, n / 2));
           },
           [](Side& s, int32_t) { s.unsort(); });
     },
     walks},
    {"count",
     [](Side& side, const std::vector<char*>&, int reps) {
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t) {
             sink = static_cast<uintptr_t>(l.count(head));
           },
           nothing);
     },
     walks},
    {"seek",
     [](Side& side, const std::vector<char*>&, int reps) {
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t n) {
             sink = reinterpret_cast<uintptr_t>(l.seek(head, n));
           },
           nothing);
     },
     walks},
    {"find",
     [](Side& side, const std::vector<char*>&, int reps) {
       /* The last item: the whole list is walked. */
       static const char* wanted;
       wanted = side.nodes.back()->item;
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t) {
             sink = reinterpret_cast<uintptr_t>(l.find_item(head, wanted));
           },
           nothing);
     },
     walks},
    {"sort",
     [](Side& side, const std::vector<char*>&, int reps) {
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t) {
             l.sort(head, compare_text);
           },
           [](Side& s, int32_t) { s.unsort(); });
     },
     sorts},
    {"sort_buffered",
     [](Side& side, const std::vector<char*>&, int reps) {
       return timed(
           side, reps,
           [](const api& l, list_node* head, int32_t) {
             l.sort_buffered(head, compare_text);
           },
           [](Side& s, int32_t) { s.unsort(); });
     },
     sorts},
};

} // namespace

int main(int argc, char** argv) {
  /* The texts are mapped apart from the nodes, and the heap is never given
   * back, so that a list is always carved from the same free area. */
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  const int samples = argc > 1 ? atoi(argv[1]) : 21;
  std::vector<size_t> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(strtoul(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {1000, 10000, 100000, 1000000};

  printf("{");
  const char* separator = "\n";
  for (size_t n : sizes) {
    const std::vector<char*> items = texts(n, static_cast<uint32_t>(n));
    for (const Operation& op : operations) {
      const int reps = op.repetitions(n);
      std::vector<double> ratios;
      for (int s = 0; s < samples; ++s) {
        /* Each sample on two lists built for it, the side built first and
         * the side timed first turning about, so that neither keeps the
         * luckier place in memory or always meets the caches the other
         * left; the median over the samples evens out what is left. */
        fresh_heap();
        const int first = s % 2;
        Side* made[2];
        made[first] = new Side(first == 0 ? plain_api : hardened_api, items);
        made[1 - first] =
            new Side(first == 0 ? hardened_api : plain_api, items);
        double took[2];
        for (int k = 0; k < 2; ++k) {
          const int side = (s / 2 + k) % 2;
          took[side] = op.sample(*made[side], items, reps);
        }
        ratios.push_back(took[1] / took[0]);
        delete made[1 - first];
        delete made[first];
      }
      std::sort(ratios.begin(), ratios.end());
      printf("%s  \"%s/%zu\": %.4f", separator, op.name, n,
             ratios[ratios.size() / 2]);
      separator = ",\n";
      fflush(stdout);
    }
  }
  printf("\n}\n");
  return 0;
}
