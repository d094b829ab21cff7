/* SPDX-License-Identifier: MIT */
/*
 * linked_list against its peers, on the same items: texts of 12 random
 * letters, each at an address of its own, compared by a function that calls
 * strcmp, reached through a pointer no contender can see through.
 *
 * Contenders: linked_list through its C API (list_sort, and
 * list_sort_buffered as linked_list_buffered) and through linked_list.hpp
 * (a capturing lambda), std::list<char*>, GLib's GList, Boost.Intrusive's list
 * threaded through nodes of linked_list's own layout, and, as the reference
 * that is no list at all, std::stable_sort over a std::vector of the item
 * pointers.
 *
 * Every sort repetition gets a list built afresh (outside the timed region)
 * from the next of several prepared inputs of the same kind, so that no
 * repetition sorts what the one before it sorted and no branch predictor can
 * learn the input. Kinds: random, already sorted, reversed, and 16 distinct
 * keys in random order.
 *
 *   list_bench [Google Benchmark flags]   the timed benchmarks
 *   list_bench --profile CONTENDER N      heap and peak memory per node, and
 *                                         comparisons per sort, as JSON
 *   list_bench --digest                   linked_list's comparisons, folded
 *                                         into one value per input and size
 */
#include <benchmark/benchmark.h>

#include <limits.h>
#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <boost/intrusive/list.hpp>
#include <boost/intrusive/trivial_value_traits.hpp>

#include "linked_list.h"
#include "linked_list.hpp"

#ifdef LINKED_LIST_BENCH_GLIB
#include <glib.h>
#endif

namespace {

/* ---- The items -------------------------------------------------------- */

long long comparisons = 0; /* counted in --profile and --digest runs */
bool counting = false;

/* In --digest runs: every pair compared, in call order, folded into one
 * value (FNV-1a over the two texts' places in their input), so that a
 * change to which items a sort compares, or on which side, changes it. */
const char* digest_base = nullptr;
uint64_t digest = 0;

void fold(uint64_t value) {
  for (int byte = 0; byte < 4; ++byte) {
    digest ^= (value >> (8 * byte)) & 0xff;
    digest *= 0x100000001b3ull;
  }
}

extern "C" int32_t compare_text(const char* left, const char* right) {
  if (counting) {
    ++comparisons;
    if (digest_base != nullptr) {
      fold(static_cast<uint64_t>(left - digest_base) / 13);
      fold(static_cast<uint64_t>(right - digest_base) / 13);
    }
  }
  return strcmp(left, right);
}
list_compare_fn volatile compare_pointer = compare_text;

enum class Kind { random, sorted, reversed, few };
const char* const kind_names[] = {"random", "sorted", "reversed", "few"};

/* One input: n texts of 13 bytes (12 letters and their NUL) in a buffer of
 * its own, and the order in which they are handed to a contender. */
struct Input {
  std::vector<char> buffer;
  std::vector<char*> items;
};

/* Each text spells a number below 26^12 in letters, most significant first,
 * so that texts order as their numbers do: a sorted input is made by
 * sorting numbers, not texts, which keeps inputs of 10^7 quick to make.
 * The texts lie in the buffer in input order, whatever the kind. */
Input make_input(size_t n, Kind kind, uint32_t stream) {
  constexpr size_t stride = 13;
  constexpr uint64_t limit = 95428956661682176ull; /* 26^12 */
  std::mt19937_64 random(stream);
  std::vector<uint64_t> numbers(n);
  uint64_t keys[16];
  for (uint64_t& key : keys) key = random() % limit;
  for (uint64_t& number : numbers)
    number = kind == Kind::few ? keys[random() % 16] : random() % limit;
  if (kind == Kind::sorted) std::sort(numbers.begin(), numbers.end());
  if (kind == Kind::reversed)
    std::sort(numbers.begin(), numbers.end(), std::greater<>());

  Input input;
  input.buffer.resize(n * stride);
  input.items.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    char* text = &input.buffer[i * stride];
    uint64_t number = numbers[i];
    for (size_t j = stride - 1; j-- > 0;) {
      text[j] = static_cast<char>('a' + number % 26);
      number /= 26;
    }
    text[stride - 1] = '\0';
    input.items.push_back(text);
  }
  return input;
}

/* Enough different inputs of one kind and size that consecutive
 * repetitions never meet the same one, and that small sizes, repeated many
 * times, cycle through far more comparisons than a predictor holds; at
 * least two, whatever the size. */
size_t inputs_for(size_t n) {
  return std::clamp<size_t>((size_t{1} << 23) / n, 2, 256);
}

const std::vector<Input>& inputs(size_t n, Kind kind) {
  static std::map<std::pair<size_t, Kind>, std::vector<Input>> made;
  auto& set = made[{n, kind}];
  if (set.empty())
    for (size_t i = 0; i < inputs_for(n); ++i)
      set.push_back(make_input(
          n, kind,
          static_cast<uint32_t>(n * 131 + i * 7 + static_cast<size_t>(kind))));
  return set;
}

/* ---- The contenders ----------------------------------------------------- */

struct LinkedList {
  static constexpr const char* name = "linked_list";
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
  static void sort(Handle& list) { list = list_sort(list, compare_pointer); }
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

/* The C API's other sort, through a buffer of (item, node) pairs. */
struct LinkedListBuffered : LinkedList {
  static constexpr const char* name = "linked_list_buffered";
  static void sort(Handle& list) {
    list = list_sort_buffered(list, compare_pointer);
  }
};

/* The C++ interface: only its sort differs from the C API's. Its lambda
 * captures state and calls strcmp itself, as a C++ caller's would: the
 * library's call through the data pointer is then its one indirect call,
 * as the C API's call through the function pointer is. */
struct LinkedListCxx {
  static constexpr const char* name = "linked_list_cxx";
  using Handle = linked_list::list*;
  static Handle build(const std::vector<char*>& texts) {
    auto* list = new linked_list::list;
    for (char* text : texts) list->push_back(text);
    return list;
  }
  static void release(Handle& list) { delete list; }
  static void sort(Handle& list) {
    const bool descending = compare_pointer == nullptr; /* false, unknown */
    list->sort([descending](const char* a, const char* b) {
      return descending ? strcmp(b, a) : strcmp(a, b);
    });
  }
};

/* The bulk removals, the same on both: every node, the items whose first
 * letter comes before 'n' (about half, spread over the list), and the
 * middle half in one range. */
bool early_letter(const char* item) { return item[0] < 'n'; }

/* unique's repeats: neighbours whose first letters agree, about one in 26
 * on random input. */
bool same_letter(const char* a, const char* b) { return a[0] == b[0]; }

struct LinkedListCxxBulk : LinkedListCxx {
  static void clear(Handle& list) { list->clear(); }
  static void remove_half(Handle& list) { list->remove_if(early_letter); }
  static void unique(Handle& list) { list->unique(same_letter); }
  using Range = std::pair<linked_list::list::const_iterator,
                          linked_list::list::const_iterator>;
  static Range middle(Handle& list, size_t n) {
    return {std::next(list->cbegin(), static_cast<std::ptrdiff_t>(n / 4)),
            std::next(list->cbegin(), static_cast<std::ptrdiff_t>(3 * n / 4))};
  }
  static void erase(Handle& list, Range range) {
    list->erase(range.first, range.second);
  }
};

/* A std::list of items, plain or padded (see StdListPadded), built, sorted
 * and released alike. */
char* text_of(char* item) { return item; }

template <class Item> struct StdListOf {
  using Handle = std::list<Item>*;
  static Handle build(const std::vector<char*>& texts) {
    auto* list = new std::list<Item>;
    for (char* text : texts) list->push_back(Item{text});
    return list;
  }
  static void release(Handle& list) { delete list; }
  static void sort(Handle& list) {
    const list_compare_fn compare = compare_pointer;
    list->sort([compare](const Item& a, const Item& b) {
      return compare(text_of(a), text_of(b)) < 0;
    });
  }
};

struct StdList : StdListOf<char*> {
  static constexpr const char* name = "std_list";
  static int64_t count(Handle& list) {
    /* libstdc++ answers std::distance over a whole std::list from its stored
     * size; walk it, as the others must. */
    int64_t n = 0;
    for (auto it = list->begin(); it != list->end(); ++it) ++n;
    return n;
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

struct StdListBulk : StdList {
  static void clear(Handle& list) { list->clear(); }
  static void remove_half(Handle& list) { list->remove_if(early_letter); }
  static void unique(Handle& list) { list->unique(same_letter); }
  using Range = std::pair<std::list<char*>::const_iterator,
                          std::list<char*>::const_iterator>;
  static Range middle(Handle& list, size_t n) {
    return {std::next(list->cbegin(), static_cast<std::ptrdiff_t>(n / 4)),
            std::next(list->cbegin(), static_cast<std::ptrdiff_t>(3 * n / 4))};
  }
  static void erase(Handle& list, Range range) {
    list->erase(range.first, range.second);
  }
};

/* std::list's own code on a node of linked_list's size: an item padded to
 * three pointers makes each node a 48-byte malloc block, as linked_list's
 * is. Beside std::list it shows what the larger node alone costs, with the
 * same merges and comparisons. */
struct PaddedItem {
  explicit PaddedItem(char* text) : item(text), unused{} {}
  char* item;
  void* unused[2];
};
char* text_of(const PaddedItem& padded) { return padded.item; }

struct StdListPadded : StdListOf<PaddedItem> {
  static constexpr const char* name = "std_list_48";
};

#ifdef LINKED_LIST_BENCH_GLIB
gint glist_compare(gconstpointer left, gconstpointer right) {
  return compare_pointer(static_cast<const char*>(left),
                         static_cast<const char*>(right));
}

struct GListContender {
  static constexpr const char* name = "glist";
  using Handle = GList*;
  static Handle build(const std::vector<char*>& texts) {
    GList* list = nullptr;
    for (char* text : texts) list = g_list_prepend(list, text);
    return g_list_reverse(list);
  }
  static void release(Handle& list) { g_list_free(list); }
  static void sort(Handle& list) { list = g_list_sort(list, glist_compare); }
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

/* Boost.Intrusive threads its list through linked_list's own nodes, each a
 * malloc block of the same size: the same memory, another list code. */
struct ListNodeTraits {
  using node = list_node;
  using node_ptr = list_node*;
  using const_node_ptr = const list_node*;
  static node_ptr get_next(const_node_ptr n) { return n->next_node; }
  static void set_next(node_ptr n, node_ptr next) { n->next_node = next; }
  static node_ptr get_previous(const_node_ptr n) { return n->prev_node; }
  static void set_previous(node_ptr n, node_ptr prev) { n->prev_node = prev; }
};
using IntrusiveList = boost::intrusive::list<
    list_node,
    boost::intrusive::value_traits<boost::intrusive::trivial_value_traits<
        ListNodeTraits, boost::intrusive::normal_link>>,
    boost::intrusive::constant_time_size<false>>;

struct BoostIntrusive {
  static constexpr const char* name = "boost_intrusive";
  using Handle = IntrusiveList*;
  static list_node* node_for(char* text) {
    auto* node = static_cast<list_node*>(malloc(sizeof(list_node)));
    if (node == nullptr) abort();
    node->item = text;
    return node;
  }
  static Handle build(const std::vector<char*>& texts) {
    auto* list = new IntrusiveList;
    for (char* text : texts) list->push_back(*node_for(text));
    return list;
  }
  static void release(Handle& list) {
    list->clear_and_dispose([](list_node* node) { free(node); });
    delete list;
  }
  static void sort(Handle& list) {
    const list_compare_fn compare = compare_pointer;
    list->sort([compare](const list_node& a, const list_node& b) {
      return compare(a.item, b.item) < 0;
    });
  }
  static int64_t count(Handle& list) {
    return static_cast<int64_t>(list->size()); /* a walk: no stored size */
  }
  static const void* seek_last(Handle& list, int32_t n) {
    return &*std::next(list->begin(), n - 1);
  }
  static void insert_middle(Handle& list, char* text, int32_t n) {
    list->insert(std::next(list->begin(), n / 2 - 1), *node_for(text));
  }
  static void remove_middle(Handle& list, int32_t n) {
    list->erase_and_dispose(std::next(list->begin(), n / 2 - 1),
                            [](list_node* node) { free(node); });
  }
};

/* No list: the item pointers in a vector, stably sorted in place. */
struct StdVector {
  static constexpr const char* name = "std_vector";
  using Handle = std::vector<char*>*;
  static Handle build(const std::vector<char*>& texts) {
    return new std::vector<char*>(texts);
  }
  static void release(Handle& list) { delete list; }
  static void sort(Handle& list) {
    const list_compare_fn compare = compare_pointer;
    std::stable_sort(
        list->begin(), list->end(),
        [compare](const char* a, const char* b) { return compare(a, b) < 0; });
  }
};

/* ---- The timed benchmarks ----------------------------------------------- */

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point start, Clock::time_point stop) {
  return std::chrono::duration<double>(stop - start).count();
}

/* Every list is laid out as a freshly built one, its nodes in memory in
 * the order it was built. A released list's nodes lie in the order the list
 * last had (for a sorted list, anywhere), and malloc would hand them to the
 * next list in that order, so the timings would depend on what ran before.
 * A request too large for the small-block lists makes glibc merge the free
 * nodes back into one free area first, from which the next list is carved
 * in order. main() maps every large block (the inputs) apart, so that the
 * free nodes merge into the heap's top, and keeps glibc from giving that
 * back to the system, which would turn the next build into page faults.
 * Untimed. */
void fresh_heap() {
  void* volatile large = malloc(4096);
  free(large);
}

/* Each repetition builds a list from the next prepared input of its kind,
 * sorts it if the sort is what is timed, and releases it; only the step
 * named is timed. */
enum class Step { build, sort, release };

template <class C>
void bench_step(benchmark::State& state, Kind kind, Step timed) {
  const auto& set = inputs(static_cast<size_t>(state.range(0)), kind);
  size_t next = 0;
  for (auto _ : state) {
    const auto built = Clock::now();
    typename C::Handle list = C::build(set[next].items);
    next = (next + 1) % set.size();
    const auto sorting = Clock::now();
    if (timed == Step::sort) C::sort(list);
    const auto releasing = Clock::now();
    C::release(list);
    const auto released = Clock::now();
    fresh_heap();
    state.SetIterationTime(timed == Step::build ? seconds(built, sorting)
                           : timed == Step::sort
                               ? seconds(sorting, releasing)
                               : seconds(releasing, released));
  }
}

/* Walks over one list built once; undo, untimed, puts the list back. */
template <class C, class Op, class Undo>
void on_one_list(benchmark::State& state, Op op, Undo undo) {
  const auto n = static_cast<int32_t>(state.range(0));
  const std::vector<char*>& items =
      inputs(static_cast<size_t>(n), Kind::random)[0].items;
  fresh_heap();
  typename C::Handle list = C::build(items);
  for (auto _ : state) {
    const auto start = Clock::now();
    op(list, n);
    const auto stop = Clock::now();
    undo(list, n);
    state.SetIterationTime(seconds(start, stop));
  }
  C::release(list);
}

const std::vector<int64_t> sizes = {1000, 10000, 100000, 1000000, 10000000};

template <class F> void add(const std::string& name, F fn) {
  auto* b = benchmark::RegisterBenchmark(name.c_str(), fn);
  for (int64_t n : sizes) b->Arg(n);
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

template <class C> void add_sorts() {
  for (Kind kind : {Kind::random, Kind::sorted, Kind::reversed, Kind::few})
    add(std::string("sort/") + C::name + "/" + kind_names[int(kind)],
        [kind](benchmark::State& state) {
          bench_step<C>(state, kind, Step::sort);
        });
}

template <class C> void add_list_operations() {
  add(std::string("append/") + C::name, [](benchmark::State& state) {
    bench_step<C>(state, Kind::random, Step::build);
  });
  add(std::string("release/") + C::name, [](benchmark::State& state) {
    bench_step<C>(state, Kind::random, Step::release);
  });
  auto nothing = [](typename C::Handle&, int32_t) {};
  add(std::string("count/") + C::name, [nothing](benchmark::State& state) {
    on_one_list<C>(
        state,
        [](typename C::Handle& list, int32_t) {
          benchmark::DoNotOptimize(C::count(list));
        },
        nothing);
  });
  add(std::string("seek/") + C::name, [nothing](benchmark::State& state) {
    on_one_list<C>(
        state,
        [](typename C::Handle& list, int32_t n) {
          benchmark::DoNotOptimize(C::seek_last(list, n));
        },
        nothing);
  });
  add(std::string("insert_middle/") + C::name, [](benchmark::State& state) {
    static char text[] = "inserted";
    on_one_list<C>(
        state,
        [](typename C::Handle& list, int32_t n) {
          C::insert_middle(list, text, n);
        },
        [](typename C::Handle& list, int32_t n) { C::remove_middle(list, n); });
  });
}

/* One bulk removal from a list built afresh for each repetition; only the
 * removal is timed, and the list is released afterwards. */
enum class Bulk { clear, remove_half, erase_middle, unique };

template <class C> void bench_bulk(benchmark::State& state, Bulk bulk) {
  const auto n = static_cast<size_t>(state.range(0));
  const auto& set = inputs(n, Kind::random);
  size_t next = 0;
  for (auto _ : state) {
    typename C::Handle list = C::build(set[next].items);
    next = (next + 1) % set.size();
    const auto range = C::middle(list, n);
    const auto start = Clock::now();
    if (bulk == Bulk::clear) C::clear(list);
    if (bulk == Bulk::remove_half) C::remove_half(list);
    if (bulk == Bulk::erase_middle) C::erase(list, range);
    if (bulk == Bulk::unique) C::unique(list);
    const auto stop = Clock::now();
    C::release(list);
    fresh_heap();
    state.SetIterationTime(seconds(start, stop));
  }
}

/* At 10^5 items: enough that a removal costing O(n) per node would take
 * seconds, few enough to repeat. */
template <class C> void add_bulk(const std::string& name) {
  const std::pair<const char*, Bulk> kinds[] = {
      {"clear", Bulk::clear},
      {"remove_if", Bulk::remove_half},
      {"erase_range", Bulk::erase_middle},
      {"unique", Bulk::unique}};
  for (const auto& [operation, bulk] : kinds) {
    benchmark::RegisterBenchmark(
        (std::string(operation) + "/" + name).c_str(),
        [bulk = bulk](benchmark::State& state) { bench_bulk<C>(state, bulk); })
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

/* What the C++ contenders are picked for beyond sorting, on one list of
 * 10^6 random items built once: size() once the list has been sorted, and
 * an LRU cache's move of the middle node to the front (moved back,
 * untimed, after each). */
template <class C> void on_one_sorted_list(benchmark::State& state) {
  const std::vector<char*>& items =
      inputs(static_cast<size_t>(state.range(0)), Kind::random)[0].items;
  fresh_heap();
  typename C::Handle list = C::build(items);
  C::sort(list);
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(list->size());
    state.SetIterationTime(seconds(start, Clock::now()));
  }
  C::release(list);
}

template <class C> void move_to_front(benchmark::State& state) {
  const auto n = static_cast<std::ptrdiff_t>(state.range(0));
  const std::vector<char*>& items =
      inputs(static_cast<size_t>(n), Kind::random)[0].items;
  fresh_heap();
  typename C::Handle list = C::build(items);
  const auto middle = std::next(list->begin(), n / 2);
  const auto after = std::next(middle);
  for (auto _ : state) {
    const auto start = Clock::now();
    list->splice(list->begin(), *list, middle);
    state.SetIterationTime(seconds(start, Clock::now()));
    list->splice(after, *list, middle);
  }
  C::release(list);
}

template <class C> void add_container_operations() {
  benchmark::RegisterBenchmark(
      (std::string("size_after_sort/") + C::name).c_str(),
      on_one_sorted_list<C>)
      ->Arg(1000000)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((std::string("splice_one/") + C::name).c_str(),
                               move_to_front<C>)
      ->Arg(1000000)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

/* Reversing one list of n random items in place (reversed back, untimed,
 * after each), and moving all n nodes of one list to the end of another
 * (moved back, untimed). std::list moves a whole list in O(1); linked_list
 * numbers each node it moves, so splice_all shows that walk's cost. */
template <class C> void reverse_list(benchmark::State& state) {
  on_one_list<C>(
      state, [](typename C::Handle& list, int32_t) { C::reverse(list); },
      [](typename C::Handle& list, int32_t) { C::reverse(list); });
}

template <class C> void splice_all(benchmark::State& state) {
  const std::vector<char*>& items =
      inputs(static_cast<size_t>(state.range(0)), Kind::random)[0].items;
  fresh_heap();
  typename C::Handle from = C::build(items);
  typename C::Handle to = C::build({});
  for (auto _ : state) {
    const auto start = Clock::now();
    C::splice_all(to, from);
    state.SetIterationTime(seconds(start, Clock::now()));
    C::splice_all(from, to);
  }
  C::release(from);
  C::release(to);
}

struct LinkedListReorder : LinkedList {
  static void reverse(Handle& list) { list_reverse(list); }
  static void splice_all(Handle& to, Handle& from) { list_splice(to, from); }
};
struct LinkedListCxxReorder : LinkedListCxx {
  static void reverse(Handle& list) { list->reverse(); }
};
template <class Std> struct StdReorder : Std {
  using Handle = typename Std::Handle;
  static void reverse(Handle& list) { list->reverse(); }
  static void splice_all(Handle& to, Handle& from) {
    to->splice(to->end(), *from);
  }
};

template <class C> void add_reverse(const std::string& name) {
  add("reverse/" + name, reverse_list<C>);
}
template <class C> void add_splice(const std::string& name) {
  add("splice_all/" + name, splice_all<C>);
}

/* ---- Memory and comparisons (--profile) ---------------------------------- */

/* Linux's count of resident memory, and its high-water mark, which
 * reset_peak() brings down to the present. */
size_t status_bytes(const char* field) {
  FILE* status = fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  size_t kib = 0;
  const size_t length = strlen(field);
  while (fgets(line, sizeof line, status) != nullptr)
    if (strncmp(line, field, length) == 0)
      kib = strtoull(line + length, nullptr, 10);
  fclose(status);
  return kib * 1024;
}

void reset_peak() {
  FILE* clear = fopen("/proc/self/clear_refs", "w");
  if (clear == nullptr) return;
  fputs("5", clear);
  fclose(clear);
}

/* Heap and peak memory per node for building n random items and sorting
 * them, then the comparisons one sort makes for each kind of input. Run in
 * a fresh process: the peak is the process's own. */
template <class C> int profile(size_t n) {
  const std::vector<Input*> kinds = [&] {
    std::vector<Input*> made;
    for (Kind kind : {Kind::random, Kind::sorted, Kind::reversed, Kind::few})
      made.push_back(new Input(make_input(n, kind, 20261222)));
    return made;
  }();
  /* Small blocks are counted in uordblks, blocks of their own mapping in
   * hblkhd. */
  auto heap = [] {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  malloc_trim(0);
  const size_t heap_before = heap();
  const size_t resident_before = status_bytes("VmRSS:");
  reset_peak();
  typename C::Handle list = C::build(kinds[0]->items);
  const size_t heap_after = heap();
  C::sort(list);
  const size_t peak = status_bytes("VmHWM:");
  C::release(list);

  printf(
      "{\"contender\": \"%s\", \"size\": %zu, \"heap_bytes_per_node\": %.2f, "
      "\"peak_bytes_per_node\": %.2f, \"comparisons\": {",
      C::name, n, double(heap_after - heap_before) / double(n),
      double(peak > resident_before ? peak - resident_before : 0) / double(n));
  for (size_t k = 0; k < kinds.size(); ++k) {
    list = C::build(kinds[k]->items);
    counting = true;
    comparisons = 0;
    C::sort(list);
    counting = false;
    C::release(list);
    printf("%s\"%s\": %lld", k ? ", " : "", kind_names[k], comparisons);
  }
  printf("}}\n");
  return 0;
}

/* The comparison digest of linked_list's sort of each kind of input at
 * each of sizes, as JSON: {"random": {"1000": "<hex>", ...}, ...}. */
int digests(const std::vector<size_t>& sizes) {
  printf("{");
  for (size_t k = 0; k < 4; ++k) {
    printf("%s\"%s\": {", k ? ", " : "", kind_names[k]);
    for (size_t i = 0; i < sizes.size(); ++i) {
      const Input input = make_input(sizes[i], static_cast<Kind>(k), 20261222);
      LinkedList::Handle list = LinkedList::build(input.items);
      digest_base = input.buffer.data();
      digest = 0xcbf29ce484222325ull;
      counting = true;
      LinkedList::sort(list);
      counting = false;
      digest_base = nullptr;
      LinkedList::release(list);
      printf("%s\"%zu\": \"%016llx\"", i ? ", " : "", sizes[i],
             static_cast<unsigned long long>(digest));
    }
    printf("}");
  }
  printf("}\n");
  return 0;
}

template <class C> bool profile_if(const char* name, size_t n, int& status) {
  if (strcmp(name, C::name) != 0) return false;
  status = profile<C>(n);
  return true;
}

} // namespace

int main(int argc, char** argv) {
  /* See fresh_heap: large blocks (the inputs) are mapped apart from the
   * nodes, and the heap is never given back. */
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  if (argc == 2 && strcmp(argv[1], "--digest") == 0)
    return digests({1000, 100000});
  if (argc == 4 && strcmp(argv[1], "--profile") == 0) {
    const size_t n = strtoull(argv[3], nullptr, 10);
    int status = 2;
    if (profile_if<LinkedList>(argv[2], n, status) ||
        profile_if<LinkedListBuffered>(argv[2], n, status) ||
        profile_if<LinkedListCxx>(argv[2], n, status) ||
        profile_if<StdList>(argv[2], n, status) ||
        profile_if<StdListPadded>(argv[2], n, status) ||
#ifdef LINKED_LIST_BENCH_GLIB
        profile_if<GListContender>(argv[2], n, status) ||
#endif
        profile_if<BoostIntrusive>(argv[2], n, status) ||
        profile_if<StdVector>(argv[2], n, status))
      return status;
    fprintf(stderr, "no contender %s\n", argv[2]);
    return 2;
  }

  add_sorts<LinkedList>();
  add_sorts<LinkedListBuffered>();
  add_sorts<LinkedListCxx>();
  add_sorts<StdList>();
  add_sorts<StdListPadded>();
  add_sorts<BoostIntrusive>();
  add_sorts<StdVector>();
  add_bulk<LinkedListCxxBulk>(LinkedListCxx::name);
  add_bulk<StdListBulk>(StdList::name);
  add_container_operations<LinkedListCxx>();
  add_container_operations<StdList>();
  add_reverse<LinkedListReorder>(LinkedList::name);
  add_reverse<LinkedListCxxReorder>(LinkedListCxx::name);
  add_reverse<StdReorder<StdList>>(StdList::name);
  add_reverse<StdReorder<StdListPadded>>(StdListPadded::name);
  add_splice<LinkedListReorder>(LinkedList::name);
  add_splice<StdReorder<StdList>>(StdList::name);
  add_splice<StdReorder<StdListPadded>>(StdListPadded::name);
  add_list_operations<LinkedList>();
  add_list_operations<StdList>();
  add_list_operations<BoostIntrusive>();
#ifdef LINKED_LIST_BENCH_GLIB
  add_sorts<GListContender>();
  add_list_operations<GListContender>();
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
