/* SPDX-License-Identifier: MIT */
/**
 * @file linked_list.hpp
 * @brief linked_list::list, the C++17 face of linked_list.h, header-only.
 *
 * linked_list::list owns one list from construction to destruction and
 * keeps to std::list's habits: bidirectional iterators that give a
 * reference to the item, the members a std::list user reaches for, and
 * sorting or sorted insertion with a "less" predicate as std::list::sort
 * takes it, or with a three-way comparison as strcmp gives one. Items stay
 * the caller's char* texts, held by pointer and found by identity, exactly
 * as in the C API, which head() and release() reach.
 *
 * @par Where it departs from std::list, and why
 * - Positions are stored, so every change renumbers what follows it:
 *   push_back and pop_back cost O(1), but push_front, pop_front, insert,
 *   erase and splice cost O(n - position). A loop of single erases is
 *   O(n^2); clear, erase(first, last), remove_if and erase_if remove any
 *   number of nodes in one walk and renumber once, O(n).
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
 * @par Errors
 * Errors become exceptions where C++ callers expect them: std::bad_alloc
 * when memory runs out (the list is then as it was), std::out_of_range for
 * a position no data node holds. An exception thrown by a comparison or a
 * predicate reaches the caller after the C call has finished with the list,
 * which stays whole (every node linked both ways, positions 1..n, nothing
 * leaked): the C library is built without exceptions, so none may unwind
 * through it. Built without exceptions (-fno-exceptions), a call that would
 * throw writes one line to standard error, "linked_list::list::<call>:
 * <reason>", and aborts instead: an opt-in departure from the library's
 * rule of never stopping the process, like the checked build, taken only
 * by a build that has no exceptions to throw.
 *
 * @par Threads
 * The library has no global state; one list must not be used by two threads
 * at once. The const members change nothing, the object's own hint
 * included, as the standard library's do not.
 *
 * @par Costs, and the C API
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
/** @cond INTERNAL */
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
/** @endcond */

/** @brief The C++ face of the library: linked_list::list and its helpers. */
namespace linked_list {

class list;

/** @brief What linked_list::list is made of: its iterators, and helpers
 * of no use on their own. */
namespace detail {

/** @cond INTERNAL */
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

  /* One answer from the caller's comparison, under the rule above: no
   * exception crosses the C library. */
  template <class Answer> int32_t guarded(Answer answer) noexcept {
#if LINKED_LIST_HPP_EXCEPTIONS
    if (error) return 0;
    try {
      return answer();
    } catch (...) {
      error = std::current_exception();
      return 0;
    }
#else
    return answer();
#endif
  }

  /* For list_sort_with_data. */
  static int32_t LINKED_LIST_CALL sort_call(const char* left, const char* right,
                                            void* data) noexcept {
    auto& self = *static_cast<carried_compare*>(data);
    return self.guarded([&] { return self.for_sort(left, right); });
  }

  /* For list_insert_sorted_with_data: also notes whether the walk found
   * its place, which the C call's NULL alone cannot tell from no memory. */
  static int32_t LINKED_LIST_CALL insert_call(const char* left,
                                              const char* right,
                                              void* data) noexcept {
    auto& self = *static_cast<carried_compare*>(data);
    const int32_t result =
        self.guarded([&] { return self.for_insert(left, right); });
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

/** @endcond */

/**
 * @brief A bidirectional iterator over the data nodes: list::iterator, and
 * list::const_iterator for a const list.
 *
 * It gives the node's item itself, char*&, so that *it = p stores another
 * item in the node; from a const list it gives the item as a const char*,
 * read and never written. node() and position() give the node it stands
 * on. The end stands on no node; decrementing it finds the last node, O(n).
 * Every operation but that one costs O(1).
 * @tparam Const Whether it reads a const list.
 */
template <bool Const> class basic_iterator {
public:
  using iterator_category = std::bidirectional_iterator_tag; ///< Legacy.
  using iterator_concept = std::bidirectional_iterator_tag;  ///< C++20.
  /** @brief The item's type: char*, or const char* from a const list. */
  using value_type = std::conditional_t<Const, const char*, char*>;
  using difference_type = std::ptrdiff_t; ///< A distance between two.
  /** @brief What * gives: the item itself, or a copy of it from a const
   * list. */
  using reference = std::conditional_t<Const, const char*, char*&>;
  /** @brief char**; none from a const list, whose items are copies. */
  using pointer = std::conditional_t<Const, void, char**>;
  /** @brief The node's type, const from a const list. */
  using node_pointer = std::conditional_t<Const, const list_node*, list_node*>;

  /** @brief An iterator on no list, to be assigned. */
  basic_iterator() noexcept = default;

  /** @brief An iterator converts to a const_iterator, never the other way.
   * @param other The iterator to read through. */
  template <bool Other, class = std::enable_if_t<Const && !Other>>
  basic_iterator(const basic_iterator<Other>& other) noexcept
      : node_(other.node_), head_(other.head_) {}

  /** @brief The node's item; not for end(). */
  reference operator*() const noexcept { return node_->item; }
  /** @brief The node the iterator stands on; NULL at the end. */
  node_pointer node() const noexcept { return node_; }
  /** @brief The stored position of that node (1..n); not for end(). */
  int32_t position() const noexcept { return node_->position; }

  /** @brief Steps to the next node, or to the end. */
  basic_iterator& operator++() noexcept {
    node_ = node_->next_node;
    return *this;
  }
  /** @brief Steps to the next node, and gives where it stood. */
  basic_iterator operator++(int) noexcept {
    basic_iterator before = *this;
    ++*this;
    return before;
  }
  /** @brief Steps back a node; from the end, to the last node, O(n). */
  basic_iterator& operator--() noexcept {
    node_ = node_ != nullptr ? node_->prev_node : list_last(head_);
    return *this;
  }
  /** @brief Steps back a node, and gives where it stood. */
  basic_iterator operator--(int) noexcept {
    basic_iterator before = *this;
    --*this;
    return before;
  }

  /** @brief Whether the two stand on the same node (or both at the end).
   * @param a One iterator. @param b The other. */
  friend bool operator==(const basic_iterator& a,
                         const basic_iterator& b) noexcept {
    return a.node_ == b.node_;
  }
  /** @brief Whether the two stand on different nodes.
   * @param a One iterator. @param b The other. */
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

/**
 * @brief One list of caller-owned texts, owned by this object: its nodes
 * are released with it, its items never.
 */
class list {
public:
  using value_type = char*;               ///< An item: the caller's text.
  using size_type = std::size_t;          ///< A count of data nodes.
  using difference_type = std::ptrdiff_t; ///< A distance between iterators.
  using reference = char*&;               ///< The item in its node.
  using const_reference = const char*;    ///< An item read, never written.
  using iterator = detail::basic_iterator<false>;      ///< Reads and writes.
  using const_iterator = detail::basic_iterator<true>; ///< Reads.
  using reverse_iterator = std::reverse_iterator<iterator>; ///< Backward.
  /** @brief Backward, reading. */
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  /** @name Making and ending one */
  /** @{ */

  /**
   * @brief A new, empty list.
   * @throws std::bad_alloc When memory runs out.
   * @par Cost
   * O(1), one allocation.
   */
  list() { make_head("list"); }

  /**
   * @brief A list of the items first..last yields, in order.
   * @param first The first of the items.
   * @param last Where they end.
   * @throws std::bad_alloc When memory runs out, with nothing left
   * allocated.
   * @par Cost
   * O(n), n + 1 allocations.
   */
  template <class InputIt,
            class = std::enable_if_t<std::is_convertible_v<
                typename std::iterator_traits<InputIt>::reference, char*>>>
  list(InputIt first, InputIt last) : list() {
    for (; first != last; ++first) push_back(*first);
  }

  /**
   * @brief A list of the given items, in order.
   * @param items The items.
   * @throws std::bad_alloc When memory runs out, with nothing left
   * allocated.
   * @par Cost
   * O(n), n + 1 allocations.
   */
  list(std::initializer_list<char*> items) : list() {
    for (char* item : items) push_back(item);
  }

  /**
   * @brief Takes ownership of the whole C list that node belongs to.
   * @param node Any node of a list made with the C API.
   * @return The owner of that list.
   * @par Cost
   * O(position of node).
   */
  static list adopt(list_node* node) noexcept {
    list adopted(nullptr);
    adopted.head_ = list_head(node);
    adopted.last_ = adopted.head_;
    return adopted;
  }

  /**
   * @brief Takes other's nodes; other is left an empty list that every
   * member accepts.
   * @param other The list to take.
   * @par Cost
   * O(1); allocates nothing.
   */
  list(list&& other) noexcept
      : head_(std::exchange(other.head_, nullptr)),
        last_(std::exchange(other.last_, nullptr)) {}

  /**
   * @brief Releases this list's nodes and takes other's; other is left
   * empty, as above.
   * @param other The list to take.
   * @return This list.
   * @par Cost
   * O(n) for the nodes released; allocates nothing.
   */
  list& operator=(list&& other) noexcept {
    list taken(std::move(other));
    swap(taken);
    return *this;
  }
  list(const list&) = delete;            ///< Items are held, not copied.
  list& operator=(const list&) = delete; ///< Items are held, not copied.

  /**
   * @brief Releases every node, never the items.
   * @par Cost
   * O(n).
   */
  ~list() {
    if (head_ != nullptr) list_destroy(head_);
  }

  /**
   * @brief Exchanges the two lists, and what each object knows of its last
   * node.
   * @param other The other list.
   * @par Cost
   * O(1).
   */
  void swap(list& other) noexcept {
    std::swap(head_, other.head_);
    std::swap(last_, other.last_);
  }
  /** @} */

  /** @name Iterators
   * Each costs O(1); decrementing end() costs O(n). */
  /** @{ */
  /** @brief The first data node. */
  iterator begin() noexcept { return {first_node(), head_}; }
  /** @brief Past the last data node. */
  iterator end() noexcept { return {nullptr, head_}; }
  /** @brief The first data node, to read. */
  const_iterator begin() const noexcept { return {first_node(), head_}; }
  /** @brief Past the last data node, to read. */
  const_iterator end() const noexcept { return {nullptr, head_}; }
  /** @brief The first data node, to read. */
  const_iterator cbegin() const noexcept { return begin(); }
  /** @brief Past the last data node, to read. */
  const_iterator cend() const noexcept { return end(); }
  /** @brief The last data node, walking backward. */
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  /** @brief Before the first data node, walking backward. */
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  /** @brief The last data node, walking backward, to read. */
  const_reverse_iterator rbegin() const noexcept {
    return const_reverse_iterator(end());
  }
  /** @brief Before the first data node, walking backward, to read. */
  const_reverse_iterator rend() const noexcept {
    return const_reverse_iterator(begin());
  }
  /** @brief The last data node, walking backward, to read. */
  const_reverse_iterator crbegin() const noexcept { return rbegin(); }
  /** @brief Before the first data node, walking backward, to read. */
  const_reverse_iterator crend() const noexcept { return rend(); }
  /** @} */

  /** @name Reading
   * Nothing here changes anything. */
  /** @{ */

  /**
   * @brief Whether the list holds no data node.
   * @par Cost
   * O(1).
   */
  bool empty() const noexcept { return first_node() == nullptr; }

  /**
   * @brief The number of data nodes: the last node's position.
   * @par Cost
   * O(1) while the object's hint holds, O(n) at worst.
   */
  size_type size() const noexcept {
    return head_ != nullptr ? static_cast<size_type>(find_last()->position) : 0;
  }

  /** @brief The first item; the list must not be empty. O(1). */
  reference front() noexcept { return *begin(); }
  /** @brief The first item, read; the list must not be empty. O(1). */
  const_reference front() const noexcept { return *begin(); }

  /** @brief The last item; the list must not be empty. O(1) while the
   * object's hint holds, O(n) at worst. */
  reference back() noexcept { return *iterator(hint_last(), head_); }
  /** @brief The last item, read; as back(). */
  const_reference back() const noexcept {
    return *const_iterator(find_last(), head_);
  }

  /**
   * @brief The first data node holding the pointer item (identity, as in
   * the C API).
   * @param item The item pointer sought.
   * @return Its iterator, or end().
   * @par Cost
   * O(n).
   */
  iterator find(const char* item) noexcept {
    return {head_ != nullptr ? list_find_item(head_, item) : nullptr, head_};
  }
  /** @brief find(), to read. @param item The item pointer sought. */
  const_iterator find(const char* item) const noexcept {
    return {head_ != nullptr ? list_find_item(head_, item) : nullptr, head_};
  }

  /**
   * @brief The position of the first data node holding the pointer item.
   * @param item The item pointer sought.
   * @return The position, or 0 when no data node holds it.
   * @par Cost
   * O(n).
   */
  int32_t position_of(const char* item) const noexcept {
    return head_ != nullptr ? list_position_of(head_, item) : 0;
  }

  /**
   * @brief The data node holding position.
   * @param position The position wanted, 1..n.
   * @return Its iterator, or end(): 0 is the head's, and a position past
   * the last node is held by none.
   * @par Cost
   * O(position).
   */
  iterator seek(int32_t position) noexcept {
    return {data_node_at(position), head_};
  }
  /** @brief seek(), to read. @param position The position wanted, 1..n. */
  const_iterator seek(int32_t position) const noexcept {
    return {data_node_at(position), head_};
  }

  /**
   * @brief Whether the two hold the same item pointers in the same order.
   * @param a One list. @param b The other.
   * @par Cost
   * O(n).
   */
  friend bool operator==(const list& a, const list& b) noexcept {
    const_iterator x = a.begin(), y = b.begin();
    for (; x != a.end() && y != b.end(); ++x, ++y)
      if (*x != *y) return false;
    return x == a.end() && y == b.end();
  }
  /** @brief Whether they differ in any item pointer, or in length.
   * @param a One list. @param b The other. */
  friend bool operator!=(const list& a, const list& b) noexcept {
    return !(a == b);
  }
  /** @} */

  /** @name Adding
   * Each throws std::bad_alloc when memory runs out, with the list as it
   * was. */
  /** @{ */

  /**
   * @brief Appends item.
   * @param item The caller's text, held by pointer.
   * @return The new node's iterator.
   * @par Cost
   * O(1) while the object's hint holds, O(n) at worst; one allocation.
   */
  iterator push_back(char* item) {
    if (head_ == nullptr) make_head("push_back");
    list_node* fresh = list_append(hint_last(), item);
    if (fresh == nullptr) detail::out_of_memory("push_back");
    last_ = fresh;
    return {fresh, head_};
  }

  /**
   * @brief Inserts item in front of every other.
   * @param item The caller's text, held by pointer.
   * @return The new node's iterator.
   * @par Cost
   * O(n): every node is renumbered. One allocation.
   */
  iterator push_front(char* item) { return insert(cbegin(), item); }

  /**
   * @brief Inserts item before where, which then moves up one place; at
   * end(), appends.
   * @param where Where the new node goes.
   * @param item The caller's text, held by pointer.
   * @return The new node's iterator.
   * @par Cost
   * O(n - position), one allocation.
   */
  iterator insert(const_iterator where, char* item) {
    if (where.node_ == nullptr) return push_back(item);
    list_node* fresh = list_insert_before(where.node_, item);
    if (fresh == nullptr) detail::out_of_memory("insert");
    return {fresh, head_};
  }

  /**
   * @brief Inserts the items first..last yields before where, in order,
   * renumbering once.
   * @param where Where the new nodes go.
   * @param first The first of the items.
   * @param last Where they end.
   * @return The first new node's iterator, or where when there are none.
   * @par Cost
   * O(k + n - position) for k items, k + 1 allocations.
   */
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

  /**
   * @brief Inserts item so that it holds position: the node there and all
   * after it move up.
   * @param position A position a data node holds, 1..size().
   * @param item The caller's text, held by pointer.
   * @return The new node's iterator.
   * @throws std::out_of_range For any other position, with nothing done.
   * @par Cost
   * O(n), one allocation.
   */
  iterator insert_at(int32_t position, char* item) {
    list_node* target = data_node_at(position);
    if (target == nullptr) detail::no_such_position("insert_at");
    list_node* fresh = list_insert_before(target, item);
    if (fresh == nullptr) detail::out_of_memory("insert_at");
    return {fresh, head_};
  }

  /**
   * @brief Inserts item before the first node that sorts after it, so that
   * a sorted list stays sorted: after every node equal to it, and at the
   * end when none sorts after it or the list is empty.
   * @param item The caller's text, held by pointer.
   * @param compare A "less" (compare(item, node's item) true: item first),
   * a signed three-way result or a C++20 ordering (negative: item first).
   * Whatever it throws reaches the caller, with nothing inserted.
   * @return The new node's iterator.
   * @par Cost
   * O(n), with up to n comparisons; one allocation.
   */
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
  /**
   * @brief insert_sorted() for texts compared byte-wise, as strcmp does.
   * @param item The caller's text, held by pointer.
   * @return The new node's iterator.
   */
  iterator insert_sorted(char* item) {
    return insert_sorted(item, detail::compare_bytes);
  }

  /**
   * @brief Moves every node of other, in order, before where; other is left
   * empty. The two must be different lists.
   * @param where Where the nodes go, in this list.
   * @param other The list they come from.
   * @par Cost
   * O(m + n - position) for m nodes moved, renumbering once; allocates
   * nothing and cannot fail.
   */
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
  /** @brief splice() from a temporary.
   * @param where Where the nodes go. @param other The list they come from. */
  void splice(const_iterator where, list&& other) noexcept {
    splice(where, other);
  }
  /** @} */

  /** @name Removing
   * Never an item; nothing is allocated. */
  /** @{ */

  /**
   * @brief Unlinks and frees the node where stands on.
   *
   * Renumbers the nodes after it, so that a loop of single erases over a
   * list is O(n^2): clear, erase(first, last), remove_if and erase_if do
   * the same in O(n).
   * @param where A data node, not end().
   * @return The iterator to the node after it.
   * @par Cost
   * O(n - position).
   */
  iterator erase(const_iterator where) noexcept {
    list_node* node = where.node_;
    list_node* next = node->next_node;
    if (node == last_) last_ = node->prev_node;
    list_remove(node);
    return {next, head_};
  }

  /**
   * @brief Unlinks and frees the nodes from first up to, not including,
   * last, in one walk, renumbering once.
   * @param first The first node to go.
   * @param last The first node to stay, or end().
   * @return last.
   * @par Cost
   * O(n - position of first).
   */
  iterator erase(const_iterator first, const_iterator last) noexcept {
    if (first.node_ != nullptr && first != last) {
      /* The hint moves to a node that stays. */
      last_ = last.node_ != nullptr ? last.node_ : first.node_->prev_node;
      list_remove_range(first.node_, last.node_);
    }
    return {last.node_, head_};
  }

  /**
   * @brief Removes every data node, keeping the head.
   * @par Cost
   * O(n).
   */
  void clear() noexcept { erase(cbegin(), cend()); }

  /**
   * @brief Removes the first node; the list must not be empty.
   * @par Cost
   * O(n): the rest is renumbered.
   */
  void pop_front() noexcept { erase(cbegin()); }

  /**
   * @brief Removes the last node; the list must not be empty.
   * @par Cost
   * O(1) while the object's hint holds.
   */
  void pop_back() noexcept { erase(const_iterator(hint_last(), head_)); }

  /**
   * @brief Removes every node whose item pred accepts, in one walk, with
   * one renumbering.
   * @param pred Called once for each item, in order; what it throws reaches
   * the caller, with the nodes it accepted before removed and the list
   * whole.
   * @return How many nodes went.
   * @par Cost
   * O(n), with n calls of pred.
   */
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

  /** @} */

  /** @name Reordering
   * Nothing is allocated. */
  /** @{ */

  /**
   * @brief Sorts the items stably into ascending order as compare sees it,
   * by relinking the nodes: iterators stay valid and keep their items, and
   * positions become 1..n.
   *
   * The same merges and comparisons as list_sort.
   * @param compare A "less" (true: the left item goes first), a signed
   * three-way result or a C++20 ordering; any other form does not compile.
   * It must not change the list. Whatever it throws reaches the caller,
   * with the list whole but in an unspecified order.
   * @par Cost
   * O(n log n) comparisons.
   */
  template <class Compare> void sort(Compare&& compare) {
    if (head_ == nullptr) return;
    detail::carried_compare<std::remove_reference_t<Compare>> carried{compare};
    list_sort_with_data(head_, carried.sort_call, &carried);
    carried.rethrow();
  }
  /** @brief sort() for texts compared byte-wise, as strcmp does (not by
   * address, as operator< on char* would). */
  void sort() noexcept {
    if (head_ != nullptr) list_sort(head_, detail::compare_bytes);
  }

  /**
   * @brief Reverses the order of the nodes, by relinking them; positions
   * become 1..n.
   * @par Cost
   * O(n).
   */
  void reverse() noexcept {
    if (head_ == nullptr || head_->next_node == nullptr) return;
    list_node* first = head_->next_node;
    list_reverse(head_);
    last_ = first;
  }

  /** @} */

  /** @name Meeting the C API */
  /** @{ */

  /**
   * @brief The head, for C calls; the object still owns the list (see the
   * top of this header for what such calls may do).
   * @return The head; NULL for a list moved from and not inserted into
   * since.
   */
  list_node* head() noexcept { return head_; }
  /** @brief The head, to read with the C API. */
  const list_node* head() const noexcept { return head_; }

  /**
   * @brief Hands the whole list to the caller, who must list_destroy it;
   * the object is then like a moved-from one.
   * @return The head; NULL for a moved-from list.
   */
  list_node* release() noexcept {
    last_ = nullptr;
    return std::exchange(head_, nullptr);
  }
  /** @} */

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

/** @brief Exchanges the two lists, as list::swap does.
 * @param a One list. @param b The other. */
inline void swap(list& a, list& b) noexcept { a.swap(b); }

/**
 * @brief Removes every item pred accepts: list::remove_if, under the name
 * the standard library gives it.
 * @param items The list.
 * @param pred Called once for each item, in order.
 * @return How many nodes went.
 */
template <class Predicate>
list::size_type erase_if(list& items, Predicate pred) {
  return items.remove_if(std::move(pred));
}

} // namespace linked_list

#endif /* LINKED_LIST_HPP */
