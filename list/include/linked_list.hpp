/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp: the C++17 face of linked_list.h, header-only.
 *
 * linked_list::list owns one list from construction to destruction and
 * keeps to std::list's habits: bidirectional iterators that give a
 * reference to the item, the members a std::list user reaches for, and
 * sorting or sorted insertion with a "less" predicate as std::list::sort
 * takes it, or with a three-way comparison as strcmp gives one. Items stay
 * the caller's char* texts, held by pointer and found by identity, exactly
 * as in the C API, which head() and release() reach.
 *
 * Where it departs from std::list, and why:
 * - Positions are stored, so every change renumbers what follows it: push_back
 *   and pop_back cost O(1), but push_front, pop_front, insert, erase and
 *   splice cost O(n - position). A loop of single erases is O(n^2); clear,
 *   erase(first, last), remove_if and erase_if remove any number of nodes
 *   in one walk and renumber once, O(n).
 * - size() reads the last node's position: O(1) while the object's hint to
 *   its last node holds (always, unless the C API appended through head()),
 *   O(n) at worst.
 * - Decrementing end() finds the last node from the head, O(n), since an
 *   iterator knows its list by its head alone.
 * - A moved-from list is empty, and every member accepts it: its head is
 *   made when something is first inserted, so moving allocates nothing.
 *   Until then head() and release() give NULL.
 * - operator== compares the two sequences of item pointers (identity, as
 *   everywhere in the library), not the texts.
 *
 * Errors become exceptions where C++ callers expect them: std::bad_alloc
 * when memory runs out (the list is then as it was), std::out_of_range for
 * a position no data node holds. An exception thrown by a comparison
 * reaches the caller after the C call has finished with the list, which
 * stays whole (every node linked both ways, positions 1..n, nothing
 * leaked): the C library is built without exceptions, so none may unwind
 * through it. Built without exceptions (-fno-exceptions), a call that would
 * throw writes one line to standard error, "linked_list::list::<call>:
 * <reason>", and aborts instead: an opt-in departure from the library's
 * rule of never stopping the process, like the checked build, taken only
 * by a build that has no exceptions to throw.
 *
 * The library has no global state; one list must not be used by two threads
 * at once. The const members change nothing, the object's own hint
 * included, as the standard library's do not.
 *
 * Costs use n for the number of data nodes. Changes made through head()
 * with the C API may insert and sort, but must not remove nodes or move
 * them out while the object owns the list (use erase, or release() first).
 */
#ifndef LINKED_LIST_HPP
#define LINKED_LIST_HPP

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<compare>)
#include <compare>
#define LINKED_LIST_HPP_ORDERINGS 1
#endif
#endif

#include "linked_list.h"

#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define LINKED_LIST_HPP_EXCEPTIONS 1
#else
#define LINKED_LIST_HPP_EXCEPTIONS 0
#endif

namespace linked_list {

class list;

namespace detail {

/* The two errors, thrown, or reported and fatal without exceptions. */
[[noreturn]] inline void out_of_memory(const char* call) {
#if LINKED_LIST_HPP_EXCEPTIONS
  (void)call;
  throw std::bad_alloc();
#else
  std::fprintf(stderr, "linked_list::list::%s: out of memory\n", call);
  std::abort();
#endif
}

[[noreturn]] inline void no_such_position(const char* call) {
#if LINKED_LIST_HPP_EXCEPTIONS
  throw std::out_of_range(std::string("linked_list::list::") + call +
                          ": no data node holds the position");
#else
  std::fprintf(
      stderr, "linked_list::list::%s: no data node holds the position\n", call);
  std::abort();
#endif
}

/* The forms a comparison may take, told apart by what it returns. */
template <class Compare> struct comparison_form {
  static constexpr bool callable =
      std::is_invocable_v<Compare&, const char*, const char*>;
  using result =
      std::remove_cv_t<std::remove_reference_t<typename std::conditional_t<
          callable, std::invoke_result<Compare&, const char*, const char*>,
          std::enable_if<true, void>>::type>>;
  static constexpr bool less = std::is_same_v<result, bool>;
  static constexpr bool three_way =
      std::is_integral_v<result> && std::is_signed_v<result> && !less;
#ifdef LINKED_LIST_HPP_ORDERINGS
  static constexpr bool ordering =
      std::is_same_v<result, std::strong_ordering> ||
      std::is_same_v<result, std::weak_ordering>;
#else
  static constexpr bool ordering = false;
#endif
  static_assert(callable,
                "linked_list::list: a comparison is called with two const "
                "char* items, left and right");
  static_assert(!callable || less || three_way || ordering,
                "linked_list::list: a comparison returns bool (a strict weak "
                "\"less\", as std::list::sort takes), a signed integer "
                "(negative, zero or positive, as strcmp gives), or, in C++20, "
                "std::strong_ordering or std::weak_ordering");
};

/* A three-way result as the C library takes it: negative, zero or
 * positive. A signed integer that fits is passed on unchanged, a wider one
 * by its sign alone, so that no result is cut to 32 bits. No branch: a
 * sort's comparisons are as unpredictable as its input, and one
 * mispredicted branch per comparison is felt. */
template <class Result> int32_t three_way(Result result) noexcept {
  if constexpr (std::is_integral_v<Result> &&
                sizeof(Result) <= sizeof(int32_t)) {
    return result;
  } else {
    return static_cast<int32_t>((result > 0) - (result < 0));
  }
}

/* A caller's comparison, carried through the C library's data pointer.
 * With exceptions, the first one it throws is held; every comparison after
 * it answers "equal" without calling the caller, so the C sort finishes
 * relinking and the C sorted insert walks to the end and inserts nothing,
 * and the list owner throws the held exception once the C call has
 * returned. */
template <class Compare> struct carried_compare {
  using form = comparison_form<Compare>;
  Compare& compare;
#if LINKED_LIST_HPP_EXCEPTIONS
  std::exception_ptr error{};
#endif
  bool placed = false; /* some node sorted after the item being inserted */

  /* The caller's answer for the sort, whose left item comes from the
   * earlier run: a "less" is asked whether the right item goes first, as
   * std::list::merge asks, so that a tie keeps the earlier node in front. */
  int32_t for_sort(const char* left, const char* right) {
    if constexpr (form::less) {
      return compare(right, left) ? 1 : 0;
    } else if constexpr (form::ordering) {
      const auto order = compare(left, right);
      return order < 0 ? -1 : order > 0 ? 1 : 0;
    } else {
      return three_way(compare(left, right));
    }
  }

  /* The caller's answer for the sorted insert, whose left item is the new
   * one: a negative result puts it before the node. */
  int32_t for_insert(const char* left, const char* right) {
    if constexpr (form::less) {
      return compare(left, right) ? -1 : 0;
    } else {
      return for_sort(left, right);
    }
  }

  /* For list_sort_with_data. */
  static int32_t LINKED_LIST_CALL sort_call(const char* left, const char* right,
                                            void* data) noexcept {
    auto& self = *static_cast<carried_compare*>(data);
#if LINKED_LIST_HPP_EXCEPTIONS
    if (self.error) return 0;
    try {
      return self.for_sort(left, right);
    } catch (...) {
      self.error = std::current_exception();
      return 0;
    }
#else
    return self.for_sort(left, right);
#endif
  }

  /* For list_insert_sorted_with_data: also notes whether the walk found
   * its place, which the C call's NULL alone cannot tell from no memory. */
  static int32_t LINKED_LIST_CALL insert_call(const char* left,
                                              const char* right,
                                              void* data) noexcept {
    auto& self = *static_cast<carried_compare*>(data);
    int32_t result = 0;
#if LINKED_LIST_HPP_EXCEPTIONS
    if (self.error) return 0;
    try {
      result = self.for_insert(left, right);
    } catch (...) {
      self.error = std::current_exception();
      return 0;
    }
#else
    result = self.for_insert(left, right);
#endif
    if (result < 0) self.placed = true;
    return result;
  }

  void rethrow() const {
#if LINKED_LIST_HPP_EXCEPTIONS
    if (error) std::rethrow_exception(error);
#endif
  }
};

/* The order meant for texts when no comparison is given: byte by byte, as
 * strcmp sees it (operator< on char* would compare addresses). */
inline int32_t LINKED_LIST_CALL compare_bytes(const char* left,
                                              const char* right) noexcept {
  return three_way(std::strcmp(left, right));
}

/* A bidirectional iterator over the data nodes. It gives the node's item
 * itself, char*&, so that *it = p stores another item in the node; from a
 * const list it gives the item as a const char*, read and never written.
 * node() and position() give the node it stands on. The end stands on no
 * node; decrementing it finds the last node, O(n). */
template <bool Const> class basic_iterator {
public:
  using iterator_category = std::bidirectional_iterator_tag;
  using iterator_concept = std::bidirectional_iterator_tag;
  using value_type = std::conditional_t<Const, const char*, char*>;
  using difference_type = std::ptrdiff_t;
  using reference = std::conditional_t<Const, const char*, char*&>;
  using pointer = std::conditional_t<Const, void, char**>;
  using node_pointer = std::conditional_t<Const, const list_node*, list_node*>;

  basic_iterator() noexcept = default;

  /* An iterator converts to a const_iterator, never the other way. */
  template <bool Other, class = std::enable_if_t<Const && !Other>>
  basic_iterator(const basic_iterator<Other>& other) noexcept
      : node_(other.node_), head_(other.head_) {}

  reference operator*() const noexcept { return node_->item; }
  node_pointer node() const noexcept { return node_; }
  int32_t position() const noexcept { return node_->position; }

  basic_iterator& operator++() noexcept {
    node_ = node_->next_node;
    return *this;
  }
  basic_iterator operator++(int) noexcept {
    basic_iterator before = *this;
    ++*this;
    return before;
  }
  basic_iterator& operator--() noexcept {
    node_ = node_ != nullptr ? node_->prev_node : list_last(head_);
    return *this;
  }
  basic_iterator operator--(int) noexcept {
    basic_iterator before = *this;
    --*this;
    return before;
  }

  friend bool operator==(const basic_iterator& a,
                         const basic_iterator& b) noexcept {
    return a.node_ == b.node_;
  }
  friend bool operator!=(const basic_iterator& a,
                         const basic_iterator& b) noexcept {
    return a.node_ != b.node_;
  }

private:
  friend class linked_list::list;
  template <bool> friend class basic_iterator;

  basic_iterator(list_node* node, list_node* head) noexcept
      : node_(node), head_(head) {}

  list_node* node_ = nullptr; /* NULL at the end */
  list_node* head_ = nullptr;
};

} // namespace detail

/* One list of caller-owned texts, owned by this object. */
class list {
public:
  using value_type = char*;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = char*&;
  using const_reference = const char*; /* read, never written */
  using iterator = detail::basic_iterator<false>;
  using const_iterator = detail::basic_iterator<true>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  /* ---- Making and ending one ------------------------------------------ */

  /* A new, empty list. Throws std::bad_alloc when memory runs out. O(1). */
  list() { make_head("list"); }

  /* A list of the items first..last yields, in order. Throws std::bad_alloc
   * when memory runs out, with nothing left allocated. O(n). */
  template <class InputIt,
            class = std::enable_if_t<std::is_convertible_v<
                typename std::iterator_traits<InputIt>::reference, char*>>>
  list(InputIt first, InputIt last) : list() {
    for (; first != last; ++first) push_back(*first);
  }

  /* A list of the given items, in order. The same as above. */
  list(std::initializer_list<char*> items) : list() {
    for (char* item : items) push_back(item);
  }

  /* Takes ownership of the whole C list that node belongs to (any of its
   * nodes will do). O(position of node). */
  static list adopt(list_node* node) noexcept {
    list adopted(nullptr);
    adopted.head_ = list_head(node);
    adopted.last_ = adopted.head_;
    return adopted;
  }

  /* Takes other's nodes; other is left an empty list that every member
   * accepts. Allocates nothing. O(1). */
  list(list&& other) noexcept
      : head_(std::exchange(other.head_, nullptr)),
        last_(std::exchange(other.last_, nullptr)) {}

  /* Releases this list's nodes and takes other's; other is left empty, as
   * above. O(n) for the nodes released. */
  list& operator=(list&& other) noexcept {
    list taken(std::move(other));
    swap(taken);
    return *this;
  }
  list(const list&) = delete;
  list& operator=(const list&) = delete;

  /* Releases every node, never the items. O(n). */
  ~list() {
    if (head_ != nullptr) list_destroy(head_);
  }

  /* Exchanges the two lists, hints and all. O(1). */
  void swap(list& other) noexcept {
    std::swap(head_, other.head_);
    std::swap(last_, other.last_);
  }

  /* ---- Iterators (O(1) each; decrementing end() is O(n)) -------------- */

  iterator begin() noexcept { return {first_node(), head_}; }
  iterator end() noexcept { return {nullptr, head_}; }
  const_iterator begin() const noexcept { return {first_node(), head_}; }
  const_iterator end() const noexcept { return {nullptr, head_}; }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept {
    return const_reverse_iterator(end());
  }
  const_reverse_iterator rend() const noexcept {
    return const_reverse_iterator(begin());
  }
  const_reverse_iterator crbegin() const noexcept { return rbegin(); }
  const_reverse_iterator crend() const noexcept { return rend(); }

  /* ---- Reading (nothing here changes anything) ------------------------ */

  /* Whether the list holds no data node. O(1). */
  bool empty() const noexcept { return first_node() == nullptr; }

  /* The number of data nodes: the last node's position. O(1) while the
   * object's hint holds, O(n) at worst. */
  size_type size() const noexcept {
    return head_ != nullptr ? static_cast<size_type>(find_last()->position) : 0;
  }

  /* The first item; the list must not be empty. O(1). */
  reference front() noexcept { return *begin(); }
  const_reference front() const noexcept { return *begin(); }

  /* The last item; the list must not be empty. O(1) while the object's
   * hint holds, O(n) at worst. */
  reference back() noexcept { return *iterator(hint_last(), head_); }
  const_reference back() const noexcept {
    return *const_iterator(find_last(), head_);
  }

  /* The first data node holding the pointer item (identity, as in the C
   * API), or end(). O(n). */
  iterator find(const char* item) noexcept {
    return {head_ != nullptr ? list_find_item(head_, item) : nullptr, head_};
  }
  const_iterator find(const char* item) const noexcept {
    return {head_ != nullptr ? list_find_item(head_, item) : nullptr, head_};
  }

  /* The position of the first data node holding the pointer item, or 0.
   * O(n). */
  int32_t position_of(const char* item) const noexcept {
    return head_ != nullptr ? list_position_of(head_, item) : 0;
  }

  /* The data node holding position, or end() (0 is the head's, and a
   * position past the last node is held by none). O(position). */
  iterator seek(int32_t position) noexcept {
    return {data_node_at(position), head_};
  }
  const_iterator seek(int32_t position) const noexcept {
    return {data_node_at(position), head_};
  }

  /* The same items, by pointer, in the same order. O(n). */
  friend bool operator==(const list& a, const list& b) noexcept {
    const_iterator x = a.begin(), y = b.begin();
    for (; x != a.end() && y != b.end(); ++x, ++y)
      if (*x != *y) return false;
    return x == a.end() && y == b.end();
  }
  friend bool operator!=(const list& a, const list& b) noexcept {
    return !(a == b);
  }

  /* ---- Adding (each throws std::bad_alloc when memory runs out, with the
   * list as it was) ------------------------------------------------------ */

  /* Appends item. O(1) while the object's hint holds, O(n) at worst. */
  iterator push_back(char* item) {
    if (head_ == nullptr) make_head("push_back");
    list_node* fresh = list_append(hint_last(), item);
    if (fresh == nullptr) detail::out_of_memory("push_back");
    last_ = fresh;
    return {fresh, head_};
  }

  /* Inserts item in front of every other. Renumbers them all: O(n). */
  iterator push_front(char* item) { return insert(cbegin(), item); }

  /* Inserts item before where, which then moves up one place; at end(),
   * appends. O(n - position). */
  iterator insert(const_iterator where, char* item) {
    if (where.node_ == nullptr) return push_back(item);
    list_node* fresh = list_insert_before(where.node_, item);
    if (fresh == nullptr) detail::out_of_memory("insert");
    return {fresh, head_};
  }

  /* Inserts the items first..last yields before where, in order, and
   * renumbers once; returns the first of them, or where when there are
   * none. O(k + n - position) for k items. */
  template <class InputIt,
            class = std::enable_if_t<std::is_convertible_v<
                typename std::iterator_traits<InputIt>::reference, char*>>>
  iterator insert(const_iterator where, InputIt first, InputIt last) {
    list items(first, last);
    if (items.empty()) return {where.node_, head_};
    list_node* front = items.head_->next_node;
    splice(where, items);
    return {front, head_};
  }

  /* Inserts item so that it holds position, which a data node must hold
   * (1..size()): that node and all after it move up. Throws
   * std::out_of_range for any other position. O(n). */
  iterator insert_at(int32_t position, char* item) {
    list_node* target = data_node_at(position);
    if (target == nullptr) detail::no_such_position("insert_at");
    list_node* fresh = list_insert_before(target, item);
    if (fresh == nullptr) detail::out_of_memory("insert_at");
    return {fresh, head_};
  }

  /* Inserts item before the first node that sorts after it, so that a
   * sorted list stays sorted: after every node equal to it, and at the end
   * when none sorts after it or the list is empty. compare is a "less"
   * (compare(item, node's item) true), a signed three-way result, or a C++20
   * ordering (negative: item first); without one, texts compare byte-wise.
   * Whatever compare throws reaches the caller, with nothing inserted. O(n),
   * with up to n comparisons. */
  template <class Compare>
  iterator insert_sorted(char* item, Compare&& compare) {
    detail::carried_compare<std::remove_reference_t<Compare>> carried{compare};
    list_node* fresh = head_ == nullptr
                           ? nullptr
                           : list_insert_sorted_with_data(
                                 head_, item, carried.insert_call, &carried);
    carried.rethrow();
    if (fresh != nullptr) return {fresh, head_};
    if (carried.placed) detail::out_of_memory("insert_sorted");
    return push_back(item);
  }
  iterator insert_sorted(char* item) {
    return insert_sorted(item, detail::compare_bytes);
  }

  /* Moves every node of other, in order, before where; other is left empty.
   * Nothing is allocated and nothing can fail; the lists must be two.
   * Renumbers once: O(m + n - position) for m nodes moved. */
  void splice(const_iterator where, list& other) noexcept {
    if (other.head_ == nullptr || other.empty()) return;
    if (head_ == nullptr) { /* moved from: take other's head and all */
      swap(other);
      return;
    }
    list_node* moved_last = other.find_last();
    list_node* after =
        where.node_ != nullptr ? where.node_->prev_node : hint_last();
    list_splice(after, other.head_);
    other.last_ = other.head_;
    if (where.node_ == nullptr) last_ = moved_last;
  }
  void splice(const_iterator where, list&& other) noexcept {
    splice(where, other);
  }

  /* ---- Removing (never an item; nothing allocated) -------------------- */

  /* Unlinks and frees the node where stands on (not end()) and returns the
   * iterator to the node after it. Renumbers the nodes after it: O(n -
   * position), so a loop of single erases over a list is O(n^2); clear,
   * erase(first, last), remove_if and erase_if do it in O(n). */
  iterator erase(const_iterator where) noexcept {
    list_node* node = where.node_;
    list_node* next = node->next_node;
    if (node == last_) last_ = node->prev_node;
    list_remove(node);
    return {next, head_};
  }

  /* Unlinks and frees the nodes from first up to, not including, last, in
   * one walk, renumbers once, and returns last. O(n - position of first). */
  iterator erase(const_iterator first, const_iterator last) noexcept {
    if (first.node_ != nullptr && first != last) {
      /* The hint moves to a node that stays. */
      last_ = last.node_ != nullptr ? last.node_ : first.node_->prev_node;
      list_remove_range(first.node_, last.node_);
    }
    return {last.node_, head_};
  }

  /* Removes every data node, keeping the head. O(n). */
  void clear() noexcept { erase(cbegin(), cend()); }

  /* Removes the first node. Renumbers the rest: O(n). */
  void pop_front() noexcept { erase(cbegin()); }

  /* Removes the last node. O(1) while the object's hint holds. */
  void pop_back() noexcept { erase(const_iterator(hint_last(), head_)); }

  /* Removes every node whose item pred(item) accepts, in one walk, with one
   * renumbering, and returns how many went. O(n), n calls of pred. What
   * pred throws reaches the caller, with the nodes it accepted before
   * removed and the list whole. */
  template <class Predicate> size_type remove_if(Predicate pred) {
    if (head_ == nullptr) return 0;
    /* The accepted nodes are gathered, in order, where the first of them
     * stood, the others following them, so that one removal of that run
     * renumbers the list once. */
    list_node* before = head_;
    while (before->next_node != nullptr && !accepts(pred, before->next_node))
      before = before->next_node;
    list_node* run = before->next_node;
    if (run == nullptr) return 0;
    struct Gather {
      list_node* before;
      list_node* run_last;
      list_node* kept_first = nullptr;
      list_node* kept_last = nullptr;
      list_node* rest; /* the first node not yet asked about */
      size_type count = 1;

      void take(list_node* node) {
        run_last->next_node = node;
        node->prev_node = run_last;
        run_last = node;
        ++count;
      }
      void keep(list_node* node) {
        if (kept_last == nullptr) {
          kept_first = node;
        } else {
          kept_last->next_node = node;
          node->prev_node = kept_last;
        }
        kept_last = node;
      }
      /* The run, then the kept nodes, then those not asked about. */
      list_node* finish() {
        list_node* after_run = kept_first != nullptr ? kept_first : rest;
        run_last->next_node = after_run;
        if (after_run != nullptr) after_run->prev_node = run_last;
        if (kept_last != nullptr) {
          kept_last->next_node = rest;
          if (rest != nullptr) rest->prev_node = kept_last;
        }
        return after_run;
      }
    } gather{before, run, nullptr, nullptr, run->next_node};
    const auto remove_run = [&] {
      list_node* after_run = gather.finish();
      last_ = after_run != nullptr ? after_run : before;
      list_remove_range(run, after_run);
    };
#if LINKED_LIST_HPP_EXCEPTIONS
    try {
#endif
      while (gather.rest != nullptr) {
        list_node* node = gather.rest;
        const bool accepted = accepts(pred, node);
        gather.rest = node->next_node;
        if (accepted) {
          gather.take(node);
        } else {
          gather.keep(node);
        }
      }
#if LINKED_LIST_HPP_EXCEPTIONS
    } catch (...) {
      remove_run();
      throw;
    }
#endif
    remove_run();
    return gather.count;
  }

  /* ---- Reordering (nothing allocated) --------------------------------- */

  /* Sorts the items stably into ascending order as compare sees it, by
   * relinking the nodes: iterators stay valid and keep their items, and
   * positions become 1..n. compare is a "less" (true: the left item goes
   * first), a signed three-way result or a C++20 ordering; without one,
   * texts compare byte-wise. The same merges and comparisons as list_sort.
   * Whatever compare throws reaches the caller, with the list whole but in
   * an unspecified order. O(n log n) comparisons. */
  template <class Compare> void sort(Compare&& compare) {
    if (head_ == nullptr) return;
    detail::carried_compare<std::remove_reference_t<Compare>> carried{compare};
    list_sort_with_data(head_, carried.sort_call, &carried);
    carried.rethrow();
  }
  void sort() noexcept {
    if (head_ != nullptr) list_sort(head_, detail::compare_bytes);
  }

  /* Reverses the order of the nodes, by relinking them; positions become
   * 1..n. O(n). */
  void reverse() noexcept {
    if (head_ == nullptr || head_->next_node == nullptr) return;
    list_node* first = head_->next_node;
    list_reverse(head_);
    last_ = first;
  }

  /* ---- Meeting the C API ---------------------------------------------- */

  /* The head, for C calls; the object still owns the list (see the top of
   * this header for what such calls may do). NULL for a list moved from and
   * not inserted into since. O(1). */
  list_node* head() noexcept { return head_; }
  const list_node* head() const noexcept { return head_; }

  /* Hands the whole list to the caller, who must list_destroy it; the object
   * is then like a moved-from one. NULL for a moved-from list. O(1). */
  list_node* release() noexcept {
    last_ = nullptr;
    return std::exchange(head_, nullptr);
  }

private:
  explicit list(std::nullptr_t) noexcept {}

  list_node* first_node() const noexcept {
    return head_ != nullptr ? head_->next_node : nullptr;
  }

  /* A head for a list without one: a new or a moved-from list. */
  void make_head(const char* call) {
    head_ = list_create();
    if (head_ == nullptr) detail::out_of_memory(call);
    last_ = head_;
  }

  /* The last node of the chain (the head of an empty list; NULL without a
   * head), found forward from the hint, which every change the object makes
   * keeps on a node of the list. Finding it changes nothing. */
  list_node* find_last() const noexcept {
    return head_ != nullptr ? list_last(last_ != nullptr ? last_ : head_)
                            : nullptr;
  }

  /* The same, for a change: the hint moves onto the last node. */
  list_node* hint_last() noexcept { return last_ = find_last(); }

  list_node* data_node_at(int32_t position) const noexcept {
    return position >= 1 && head_ != nullptr ? list_seek(head_, position)
                                             : nullptr;
  }

  template <class Predicate>
  static bool accepts(Predicate& pred, list_node* node) {
    char* const& item = node->item;
    const bool accepted = pred(item);
    return accepted;
  }

  list_node* head_ = nullptr;
  list_node* last_ = nullptr; /* a node of the list, or NULL */
};

inline void swap(list& a, list& b) noexcept { a.swap(b); }

/* Removes every item pred accepts: list::remove_if, under the name the
 * standard library gives it. */
template <class Predicate>
list::size_type erase_if(list& items, Predicate pred) {
  return items.remove_if(std::move(pred));
}

} // namespace linked_list

#endif /* LINKED_LIST_HPP */
