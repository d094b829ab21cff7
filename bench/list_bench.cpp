/* SPDX-License-Identifier: MIT */
/*
 * linked_list against std::list<char*> and GLib's GList, on the same items:
 * random 12-byte texts in one buffer, compared by a function that calls
 * strcmp, reached through a pointer no contender can see through.
 *
 * Every benchmark times only its operation. A sort gets a list built fresh
 * for it, outside the timed region, so no contender sorts nodes that another
 * already put in order; count, seek and insertion share one list per run.
 */
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "linked_list.h"

#ifdef LINKED_LIST_BENCH_GLIB
#include <glib.h>
#endif

namespace {

extern "C" int32_t compare_text(const char* left, const char* right) {
  return strcmp(left, right);
}
list_compare_fn volatile compare_pointer = compare_text;

/* n texts of 12 random letters (and their NUL) in one buffer, shuffled or
 * already in order. Made once per size and shape, shared by all contenders. */
const std::vector<char*>& items(size_t n, bool sorted) {
  static std::map<std::pair<size_t, bool>, std::vector<char>> buffers;
  static std::map<std::pair<size_t, bool>, std::vector<char*>> made;
  auto key = std::make_pair(n, sorted);
  if (made.count(key)) return made[key];
  constexpr size_t stride = 13;
  std::vector<char>& buffer = buffers[key];
  buffer.resize(n * stride);
  std::mt19937 random(static_cast<uint32_t>(n));
  std::vector<char*>& list = made[key];
  for (size_t i = 0; i < n; ++i) {
    char* text = &buffer[i * stride];
    for (size_t j = 0; j < stride - 1; ++j)
      text[j] = static_cast<char>('a' + random() % 26);
    text[stride - 1] = '\0';
    list.push_back(text);
  }
  if (sorted)
    std::sort(list.begin(), list.end(),
              [](const char* a, const char* b) { return strcmp(a, b) < 0; });
  return list;
}

struct LinkedList {
  using Handle = list_node*;
  static Handle build(const std::vector<char*>& texts) {
    list_node* head = list_create();
    if (head == nullptr) abort();
    list_node* last = head;
    for (char* text : texts)
      if ((last = list_append(last, text)) == nullptr) abort();
    return head;
  }
  static void release(Handle& list) { list_destroy(list); }
  static void sort(Handle& list, list_compare_fn compare) {
    list = list_sort(list, compare);
  }
  static int64_t count(Handle& list) { return list_count(list); }
  static const void* seek_last(Handle& list, int32_t n) {
    return list_seek(list, n);
  }
  static void insert_middle(Handle& list, char* text, int32_t n) {
    if (list_insert_at(list, text, n / 2) == nullptr) abort();
  }
  static void remove_middle(Handle& list, int32_t n) {
    list_remove(list_seek(list, n / 2));
  }
};

struct StdList {
  using Handle = std::list<char*>*;
  static Handle build(const std::vector<char*>& texts) {
    auto* list = new std::list<char*>;
    for (char* text : texts) list->push_back(text);
    return list;
  }
  static void release(Handle& list) { delete list; }
  static void sort(Handle& list, list_compare_fn compare) {
    list->sort(
        [compare](const char* a, const char* b) { return compare(a, b) < 0; });
  }
  static int64_t count(Handle& list) {
    return std::distance(list->begin(), list->end());
  }
  static const void* seek_last(Handle& list, int32_t n) {
    return &*std::next(list->begin(), n - 1);
  }
  static void insert_middle(Handle& list, char* text, int32_t n) {
    list->insert(std::next(list->begin(), n / 2 - 1), text);
  }
  static void remove_middle(Handle& list, int32_t n) {
    list->erase(std::next(list->begin(), n / 2 - 1));
  }
};

#ifdef LINKED_LIST_BENCH_GLIB
gint glist_compare(gconstpointer left, gconstpointer right) {
  return strcmp(static_cast<const char*>(left),
                static_cast<const char*>(right));
}

struct GList_ {
  using Handle = GList*;
  static Handle build(const std::vector<char*>& texts) {
    GList* list = nullptr;
    for (char* text : texts) list = g_list_prepend(list, text);
    return g_list_reverse(list);
  }
  static void release(Handle& list) { g_list_free(list); }
  static void sort(Handle& list, list_compare_fn) {
    list = g_list_sort(list, glist_compare);
  }
  static int64_t count(Handle& list) { return g_list_length(list); }
  static const void* seek_last(Handle& list, int32_t n) {
    return g_list_nth(list, static_cast<guint>(n - 1));
  }
  static void insert_middle(Handle& list, char* text, int32_t n) {
    list = g_list_insert(list, text, n / 2 - 1);
  }
  static void remove_middle(Handle& list, int32_t n) {
    list = g_list_delete_link(list,
                              g_list_nth(list, static_cast<guint>(n / 2 - 1)));
  }
};
#endif

using Clock = std::chrono::steady_clock;

/* Times op on a list of n items built fresh for each iteration, as sorting
 * needs. */
template <class C, class Op>
void on_fresh_list(benchmark::State& state, bool sorted, Op op) {
  const auto n = static_cast<int32_t>(state.range(0));
  const std::vector<char*>& texts = items(static_cast<size_t>(n), sorted);
  for (auto _ : state) {
    typename C::Handle list = C::build(texts);
    const auto start = Clock::now();
    op(list);
    const auto stop = Clock::now();
    C::release(list);
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
}

/* Times op on one list of n items, built once; undo, untimed, puts the list
 * back as it was after each call. */
template <class C, class Op, class Undo>
void on_one_list(benchmark::State& state, Op op, Undo undo) {
  const auto n = static_cast<int32_t>(state.range(0));
  typename C::Handle list = C::build(items(static_cast<size_t>(n), false));
  for (auto _ : state) {
    const auto start = Clock::now();
    op(list, n);
    const auto stop = Clock::now();
    undo(list, n);
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  C::release(list);
}

template <class C> void register_contender(const std::string& name) {
  auto add = [&](const std::string& op, auto fn) {
    benchmark::RegisterBenchmark((op + "/" + name).c_str(), fn)
        ->RangeMultiplier(10)
        ->Range(1000, 1000000)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  };
  add("append", [](benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<char*>& texts = items(n, false);
    for (auto _ : state) {
      const auto start = Clock::now();
      typename C::Handle list = C::build(texts);
      const auto stop = Clock::now();
      C::release(list);
      state.SetIterationTime(
          std::chrono::duration<double>(stop - start).count());
    }
  });
  add("release", [](benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<char*>& texts = items(n, false);
    for (auto _ : state) {
      typename C::Handle list = C::build(texts);
      const auto start = Clock::now();
      C::release(list);
      const auto stop = Clock::now();
      state.SetIterationTime(
          std::chrono::duration<double>(stop - start).count());
    }
  });
  add("sort_random", [](benchmark::State& state) {
    on_fresh_list<C>(state, false, [](typename C::Handle& list) {
      C::sort(list, compare_pointer);
    });
  });
  add("sort_sorted", [](benchmark::State& state) {
    on_fresh_list<C>(state, true, [](typename C::Handle& list) {
      C::sort(list, compare_pointer);
    });
  });
  auto nothing = [](typename C::Handle&, int32_t) {};
  add("count", [nothing](benchmark::State& state) {
    on_one_list<C>(
        state,
        [](typename C::Handle& list, int32_t) {
          benchmark::DoNotOptimize(C::count(list));
        },
        nothing);
  });
  add("seek", [nothing](benchmark::State& state) {
    on_one_list<C>(
        state,
        [](typename C::Handle& list, int32_t n) {
          benchmark::DoNotOptimize(C::seek_last(list, n));
        },
        nothing);
  });
  add("insert_middle", [](benchmark::State& state) {
    static char text[] = "inserted";
    on_one_list<C>(
        state,
        [](typename C::Handle& list, int32_t n) {
          C::insert_middle(list, text, n);
        },
        [](typename C::Handle& list, int32_t n) { C::remove_middle(list, n); });
  });
}

} // namespace

int main(int argc, char** argv) {
  register_contender<LinkedList>("linked_list");
  register_contender<StdList>("std::list");
#ifdef LINKED_LIST_BENCH_GLIB
  register_contender<GList_>("GList");
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
