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
 *   erase and splice cost O(n - position), and a splice or a merge from
 *   another list O(n + m). A loop of single erases is O(n^2); clear,
 *   erase(first, last), remove_if, remove, unique and erase_if remove any
 *   number of nodes in one walk and renumber once, O(n). A splice within
 *   one list renumbers only the span between the old place and the new.
 * - An iterator is its node, so it follows its node wherever a splice,
 *   merge, swap or move takes it, as std::list's do. The end() a list
 *   gives is that list's end for the object's lifetime. But an end reached
 *   by stepping past the last node knows only that node: it becomes
 *   invalid when that node leaves the list (std::list's end iterator never
 *   does), and decrementing it walks forward from that node, O(k) for the
 *   k nodes added after it since. Use end() for an end to keep.
 * - Splicing or merging into a moved-from list first makes its head, and
 *   throws std::bad_alloc, with nothing moved, when that fails; std::list's
 *   splice never throws.
 * - unique() with no predicate removes neighbours whose texts are equal
 *   byte by byte, as sort() orders them, so that sort() and unique() leave
 *   distinct texts; std::list's would compare the item pointers.
 * - A moved-from list is empty, and every member accepts it: its head is
 *   made when something is first inserted, so moving allocates nothing.
 *   Until then head() and release() give NULL.
 * - operator== compares the two sequences of item pointers (identity, as
 *   everywhere in the library), not the texts; so do find and remove.
 *
 * @par Errors
 * Errors become exceptions where C++ callers expect them: std::bad_alloc
 * when memory runs out (the list is then as it was), std::out_of_range for
 * a position no data node holds. An exception thrown by a comparison or a
 * predicate reaches the caller after the C call has finished with the list,
 * which stays whole (every node linked both ways, positions 1..n, nothing
 * leaked): the C library is built without exceptions, so none may unwind
 * through it. A comparison or predicate must not use the list it is called
 * for, not even to read it: the list is half relinked while it runs. What
 * it holds a reference to it may read, an element the call removes
 * included: remove_if, remove, unique and erase_if free what they remove
 * only after their last call of the predicate, as std::list does since
 * the standard's LWG issue 526. Built without exceptions
 * (-fno-exceptions), a call that would throw writes one line to standard
 * error, "linked_list::list::<call>: <reason>", and aborts instead: an
 * opt-in departure from the library's rule of never stopping the process,
 * like the checked and hardened builds, taken only by a build that has no
 * exceptions to throw.
 *
 * @par Threads
 * The library has no global state; one list must not be used by two threads
 * at once. The const members change nothing, the object's own hint
 * included, as the standard library's do not.
 *
 * @par Costs, and the C API
 * Costs use n for the number of data nodes. Every member keeps the object's
 * hint to its last node exact, so that size(), back() and decrementing
 * end() cost O(1). Changes made through head() with the C API may insert,
 * sort, reverse and move nodes within the list, but must not remove nodes
 * or move them out while the object owns the list (use erase, or release()
 * first). They are never wrong, but after list_append, list_splice,
 * list_sort, list_reverse or a list_move through head() those three walk
 * forward from the hint to the last node, O(n) at worst, until a member
 * of the object next changes the list; insertions before a node
 * (list_insert_before, list_insert_at, list_insert_sorted) cost nothing.
 * ++ and * are O(1) always.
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
/* The machinery list's members use, defined at the end of this header. */
[[noreturn]] inline void out_of_memory(const char* call);
[[noreturn]] inline void no_such_position(const char* call);
template <class Compare> struct carried_compare;
template <class Ask> struct carried_predicate;
template <class Same> struct repeats;
inline int32_t LINKED_LIST_CALL compare_bytes(const char* left,
                                              const char* right) noexcept;
inline bool same_bytes(const char* left, const char* right) noexcept;
/** @endcond */

/**
 * @brief A bidirectional iterator over the data nodes: list::iterator, and
 * list::const_iterator for a const list.
 *
 * It gives the node's item itself, `char*&`, so that `*it = p` stores
 * another item in the node; from a const list it gives the item as a
 * `const char*`, read and never written. node() and position() give the node it
 * stands on. An iterator is its node and nothing else, so it belongs to
 * whichever list holds that node: it stays valid, and walks the new list, when
 * a splice or a merge moves the node into another one.
 *
 * The end stands on no node. The end() a list gives knows that list, and
 * decrementing it gives the list's last node at that moment, however the
 * list changed since. An end reached by stepping past the last node knows
 * that node instead: decrementing it gives the last node found forward
 * from there, O(1) while that node is still the last and O(k) once k nodes
 * follow it, and it is invalid once that node leaves the list (erased, or
 * moved to another list), where std::list's end iterator would not be.
 * Every operation costs O(1) but that decrement.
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
      : node_(other.node_), passed_(other.passed_), owner_(other.owner_) {}

  /** @brief The node's item; not for end(). */
  reference operator*() const noexcept { return node_->item; }
  /** @brief The node the iterator stands on; NULL at the end. */
  node_pointer node() const noexcept { return node_; }
  /** @brief The stored position of that node (1..n); not for end(). */
  int32_t position() const noexcept { return node_->position; }

  /** @brief Steps to the next node, or to the end. */
  basic_iterator& operator++() noexcept {
    /* Kept on every step, not only the last, to keep the step free of a
     * branch: only the end reads it. */
    passed_ = node_;
    node_ = node_->next_node;
    return *this;
  }
  /** @brief Steps to the next node, and gives where it stood. */
  basic_iterator operator++(int) noexcept {
    basic_iterator before = *this;
    ++*this;
    return before;
  }
  /** @brief Steps back a node; from the end, to the last node (see
   * above for what that costs). */
  basic_iterator& operator--() noexcept;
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

  explicit basic_iterator(list_node* node) noexcept : node_(node) {}
  explicit basic_iterator(const list* owner) noexcept : owner_(owner) {}

  list_node* node_ = nullptr;   /* NULL at the end */
  list_node* passed_ = nullptr; /* the node last stepped from */
  const list* owner_ = nullptr; /* at the end a list gave: that list */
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
   * @brief A list of the items another list's nodes first..last hold, read
   * through a const view: the same item pointers, in new nodes.
   * @param first The first node to copy.
   * @param last Where they end.
   * @throws std::bad_alloc When memory runs out, with nothing left
   * allocated.
   * @par Cost
   * O(n), n + 1 allocations.
   */
  list(const_iterator first, const_iterator last) : list() {
    for (; first != last; ++first) push_back(first.node_->item);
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
   * @brief A copy: new nodes holding the same item pointers, in order (the
   * texts are the caller's and are not copied).
   * @param other The list to copy; a moved-from one gives an empty list.
   * @throws std::bad_alloc When memory runs out, with nothing left
   * allocated.
   * @par Cost
   * O(n), n + 1 allocations.
   */
  list(const list& other) : list(other.begin(), other.end()) {}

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
    adopted.hint_at(adopted.head_);
    return adopted;
  }

  /**
   * @brief Takes other's nodes, and with them every iterator to them;
   * other is left an empty list that every member accepts.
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

  /**
   * @brief Makes this list a copy of other, in this list's own head: on
   * std::bad_alloc it is as it was.
   * @param other The list to copy.
   * @return This list.
   * @par Cost
   * O(n + m), m + 1 allocations for other's m nodes.
   */
  list& operator=(const list& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }

  /**
   * @brief Makes this list hold the items first..last yields, in order;
   * on std::bad_alloc it is as it was.
   *
   * The range may be this list's own. Every iterator to the old nodes is
   * invalid afterwards; head() stays the same.
   * @param first The first of the items.
   * @param last Where they end.
   * @par Cost
   * O(n + k) for k items, k + 1 allocations.
   */
  template <class InputIt,
            class = std::enable_if_t<std::is_convertible_v<
                typename std::iterator_traits<InputIt>::reference, char*>>>
  void assign(InputIt first, InputIt last) {
    take_nodes_of(list(first, last));
  }
  /** @brief assign() from a list's nodes, read through a const view.
   * @param first The first node to copy. @param last Where they end. */
  void assign(const_iterator first, const_iterator last) {
    take_nodes_of(list(first, last));
  }
  /** @brief assign() from the given items, in order.
   * @param items The items. */
  void assign(std::initializer_list<char*> items) {
    take_nodes_of(list(items));
  }

  /**
   * @brief Releases every node, never the items.
   * @par Cost
   * O(n).
   */
  ~list() {
    if (head_ != nullptr) list_destroy(head_);
  }

  /**
   * @brief Exchanges the two lists' nodes, and what each object knows of
   * its last node: iterators to nodes follow their nodes, end() stays with
   * its object.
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
   * Each costs O(1). */
  /** @{ */
  /** @brief The first data node. */
  iterator begin() noexcept { return at(first_node()); }
  /** @brief Past the last data node, for as long as the list lives. */
  iterator end() noexcept { return iterator(this); }
  /** @brief The first data node, to read. */
  const_iterator begin() const noexcept { return at(first_node()); }
  /** @brief Past the last data node, to read. */
  const_iterator end() const noexcept { return const_iterator(this); }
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
   * O(1) (see the top of this header for C calls made through head()).
   */
  size_type size() const noexcept {
    return head_ != nullptr ? static_cast<size_type>(find_last()->position) : 0;
  }

  /** @brief The first item; the list must not be empty. O(1). */
  reference front() noexcept { return *begin(); }
  /** @brief The first item, read; the list must not be empty. O(1). */
  const_reference front() const noexcept { return *begin(); }

  /** @brief The last item; the list must not be empty. O(1), as size(). */
  reference back() noexcept { return hint_last()->item; }
  /** @brief The last item, read; as back(). */
  const_reference back() const noexcept { return find_last()->item; }

  /**
   * @brief The first data node holding the pointer item (identity, as in
   * the C API).
   * @param item The item pointer sought.
   * @return Its iterator, or end().
   * @par Cost
   * O(n).
   */
  iterator find(const char* item) noexcept {
    return at(head_ != nullptr ? list_find_item(head_, item) : nullptr);
  }
  /** @brief find(), to read. @param item The item pointer sought. */
  const_iterator find(const char* item) const noexcept {
    return at(head_ != nullptr ? list_find_item(head_, item) : nullptr);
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
    return at(data_node_at(position));
  }
  /** @brief seek(), to read. @param position The position wanted, 1..n. */
  const_iterator seek(int32_t position) const noexcept {
    return at(data_node_at(position));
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
   * O(1), one allocation.
   */
  iterator push_back(char* item) {
    if (head_ == nullptr) make_head("push_back");
    list_node* fresh = list_append(hint_last(), item);
    if (fresh == nullptr) detail::out_of_memory("push_back");
    hint_at(fresh);
    return iterator(fresh);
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
    return iterator(fresh);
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
    if (items.empty()) return at(where.node_);
    list_node* front = items.head_->next_node;
    splice(where, items);
    return iterator(front);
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
    return iterator(fresh);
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
    if (fresh != nullptr) return iterator(fresh);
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
  /** @} */

  /** @name Moving nodes between lists and within one
   * Nothing is allocated, but for the head of a moved-from list that nodes
   * move into (std::bad_alloc when that fails, with nothing moved). Every
   * iterator to a moved node stays valid and now walks the list that holds
   * it. */
  /** @{ */

  /**
   * @brief Moves every node of other, in order, before where; other is left
   * empty. Splicing a list into itself changes nothing (std::list leaves
   * it undefined).
   * @param where Where the nodes go, in this list.
   * @param other The list they come from.
   * @par Cost
   * O(m + n - position) for m nodes moved, renumbering once.
   */
  void splice(const_iterator where, list& other) {
    if (&other == this || other.empty()) return;
    if (head_ == nullptr) make_head("splice");
    list_node* moved_last = other.hint_last();
    list_node* after =
        where.node_ != nullptr ? where.node_->prev_node : hint_last();
    list_splice(after, other.head_);
    other.hint_at(other.head_);
    if (where.node_ == nullptr) hint_at(moved_last);
  }
  /** @brief splice() from a temporary.
   * @param where Where the nodes go. @param other The list they come from. */
  void splice(const_iterator where, list&& other) { splice(where, other); }

  /**
   * @brief Moves the node it stands on, of other or of this list, before
   * where. Moving a cache's entry to the front is splice(begin(), *this,
   * it).
   * @param where Where the node goes, in this list; it itself, or the node
   * after it, changes nothing.
   * @param other The list holding the node: this list or another.
   * @param it The node, not end().
   * @par Cost
   * Within this list O(distance between the old place and the new), the
   * span renumbered; from another list O(n + m).
   */
  void splice(const_iterator where, list& other, const_iterator it) {
    list_node* node = it.node_;
    if (where.node_ == node) return;
    if (head_ == nullptr) make_head("splice");
    list_node* after =
        where.node_ != nullptr ? where.node_->prev_node : hint_last();
    if (after == node) return; /* where is the node after it */
    other.hint_lost(node, node);
    list_move(after, node);
    if (where.node_ == nullptr) hint_at(node);
  }
  /** @brief splice() of one node from a temporary.
   * @param where Where the node goes. @param other The list holding it.
   * @param it The node. */
  void splice(const_iterator where, list&& other, const_iterator it) {
    splice(where, other, it);
  }

  /**
   * @brief Moves the nodes first up to, not including, last, of other or
   * of this list, in order, before where.
   * @param where Where the nodes go, in this list; not inside the run when
   * other is this list (first itself, or last, changes nothing).
   * @param other The list holding the nodes: this list or another.
   * @param first The first node to move.
   * @param last The first node after them, or other's end().
   * @par Cost
   * Within this list O(k + distance between the old place and the new) for
   * k nodes moved; from another list O(n + m).
   */
  void splice(const_iterator where, list& other, const_iterator first,
              const_iterator last) {
    if (first == last) return;
    list_node* run_first = first.node_;
    list_node* run_last =
        last.node_ != nullptr ? last.node_->prev_node : other.hint_last();
    if (head_ == nullptr) make_head("splice");
    list_node* after =
        where.node_ != nullptr ? where.node_->prev_node : hint_last();
    if (after == run_last || after == run_first->prev_node) return;
    other.hint_lost(run_first, run_last);
    list_move_range(after, run_first, run_last);
    if (where.node_ == nullptr) hint_at(run_last);
  }
  /** @brief splice() of a run from a temporary.
   * @param where Where the nodes go. @param other The list holding them.
   * @param first The first node to move. @param last The first after them. */
  void splice(const_iterator where, list&& other, const_iterator first,
              const_iterator last) {
    splice(where, other, first, last);
  }

  /**
   * @brief Merges other, sorted as compare sees it, into this list, sorted
   * too, so that this list is sorted and holds both; stable, a tie taking
   * this list's node first, as std::list::merge does. other is left empty;
   * merging a list into itself does nothing.
   * @param other The list to take the nodes of.
   * @param compare The forms sort() takes. Whatever it throws reaches the
   * caller, with every node of both lists in this one, linked and numbered,
   * in an unspecified order, and other empty.
   * @par Cost
   * O(n + m), with at most n + m - 1 comparisons for other's m nodes.
   */
  template <class Compare> void merge(list& other, Compare&& compare) {
    if (&other == this || other.empty()) return;
    if (head_ == nullptr) make_head("merge");
    detail::carried_compare<std::remove_reference_t<Compare>> carried{compare};
    list_node* mine = hint_last();
    list_node* theirs = other.hint_last();
    list_merge_with_data(head_, other.head_, carried.sort_call, &carried);
    hint_at(mine->next_node == nullptr ? mine : theirs);
    other.hint_at(other.head_);
    carried.rethrow();
  }
  /** @brief merge() from a temporary.
   * @param other The list to take the nodes of. @param compare As above. */
  template <class Compare> void merge(list&& other, Compare&& compare) {
    merge(other, std::forward<Compare>(compare));
  }
  /** @brief merge() of texts compared byte-wise, as sort() orders them.
   * @param other The list to take the nodes of. */
  void merge(list& other) { merge(other, detail::compare_bytes); }
  /** @brief merge() of texts compared byte-wise, from a temporary.
   * @param other The list to take the nodes of. */
  void merge(list&& other) { merge(other, detail::compare_bytes); }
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
    hint_lost(node, node);
    list_remove(node);
    return at(next);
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
      hint_at(last.node_ != nullptr ? last.node_ : first.node_->prev_node);
      list_remove_range(first.node_, last.node_);
    }
    return at(last.node_);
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
   * O(1).
   */
  void pop_back() noexcept { erase(const_iterator(hint_last())); }

  /**
   * @brief Removes every node whose item pred accepts, in one walk of the
   * C library's list_remove_if, with one renumbering.
   * @param pred Called once for each item, in order; it may read an
   * element it refers to that the call removes, which is freed only after
   * the last call. What it throws reaches the caller, with exactly the
   * nodes it accepted before removed and the list whole.
   * @return How many nodes went.
   * @par Cost
   * O(n), with n calls of pred.
   */
  template <class Predicate> size_type remove_if(Predicate pred) {
    return remove_picked([&pred](char* const& item) -> bool {
      return static_cast<bool>(pred(item));
    });
  }

  /**
   * @brief Removes every node holding the pointer item (identity, as find
   * compares), in one walk.
   * @param item The item pointer.
   * @return How many nodes went.
   * @par Cost
   * O(n).
   */
  size_type remove(const char* item) noexcept {
    return remove_picked(
        [item](char* const& held) noexcept { return held == item; });
  }

  /**
   * @brief Removes every node but the first of each run of neighbours that
   * repeat each other, in one walk: with no predicate, neighbours holding
   * the same text byte by byte, so that sort() then unique() leaves
   * distinct texts.
   * @return How many nodes went.
   * @par Cost
   * O(n), with n - 1 comparisons.
   */
  size_type unique() noexcept { return unique(detail::same_bytes); }

  /**
   * @brief unique() with the caller's test of two items: same(kept,
   * next) true removes next, the node after the last one kept.
   * @param same Called once for each node after the first; it may read an
   * element it refers to that the call removes, which is freed only after
   * the last call. What it throws reaches the caller, with exactly the
   * nodes it accepted before removed and the list whole.
   * @return How many nodes went.
   * @par Cost
   * O(n), with n - 1 calls of same.
   */
  template <class Same> size_type unique(Same&& same) {
    return remove_picked(detail::repeats<std::remove_reference_t<Same>>{same});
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
   * The buffered sort, list_sort_buffered: its comparisons, and its
   * buffer while it runs; without the buffer, list_sort's merges. Like
   * std::list::sort, it cannot fail for want of memory.
   * @param compare A "less" (true: the left item goes first), a signed
   * three-way result or a C++20 ordering; any other form does not compile.
   * It must not use the list. Whatever it throws reaches the caller once
   * the sort has finished without it (every later comparison taken for a
   * tie): the list holds every node it held, each with its item, linked
   * both ways and numbered 1..n, in an order that is unspecified.
   * @par Cost
   * O(n log n) comparisons, and a buffer of 32 bytes per node while it
   * runs (16 on a 32-bit system); the new last node comes with the sort.
   */
  template <class Compare> void sort(Compare&& compare) {
    if (head_ == nullptr) return;
    detail::carried_compare<std::remove_reference_t<Compare>> carried{compare};
    list_node* sorted_last = nullptr;
    list_sort_buffered_with_last(head_, carried.sort_call, &carried,
                                 &sorted_last);
    hint_at(sorted_last);
    carried.rethrow();
  }
  /**
   * @brief sort() for texts compared byte-wise, as strcmp does (not by
   * address, as operator< on char* would), stably: list_sort_text, a radix
   * sort by eight bytes at a time that calls no comparison, gathering the
   * nodes from both ends at once. Without its buffer, list_sort's merges by
   * strcmp; like std::list::sort, it cannot fail.
   * @par Cost
   * O(n k / 8) for the k first bytes that tell the texts apart, and a
   * buffer of 32 bytes per node while it runs (24 or 32 on a 32-bit
   * system), as list_sort_text says.
   */
  void sort() noexcept {
    if (head_ == nullptr) return;
    list_node* last = hint_last();
    list_sort_text_with_last(head_, &last);
    hint_at(last);
  }

  /**
   * @brief Reverses the order of the nodes, by relinking them; positions
   * become 1..n.
   * @par Cost
   * O(n): one pass, back from the last node.
   */
  void reverse() noexcept {
    if (head_ == nullptr || head_->next_node == nullptr) return;
    list_node* first = head_->next_node;
    list_reverse(hint_last()); /* from the last node: one pass */
    hint_at(first);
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
    hint_at(nullptr);
    return std::exchange(head_, nullptr);
  }
  /** @} */

private:
  template <bool> friend class detail::basic_iterator;

  explicit list(std::nullptr_t) noexcept {}

  list_node* first_node() const noexcept {
    return head_ != nullptr ? head_->next_node : nullptr;
  }

  /* The iterator of node, or end() for NULL. */
  iterator at(list_node* node) noexcept {
    return node != nullptr ? iterator(node) : end();
  }
  const_iterator at(list_node* node) const noexcept {
    return node != nullptr ? const_iterator(node) : end();
  }

  /* A head for a list without one: a new or a moved-from list. */
  void make_head(const char* call) {
    head_ = list_create();
    if (head_ == nullptr) detail::out_of_memory(call);
    hint_at(head_);
  }

  /* The object's hint to its last node, last_: a node of the list at or
   * before its last one, or NULL without a list. Every member keeps it on
   * the last node, so that size(), back() and --end() cost O(1); C calls
   * through head() may leave it on an earlier node, never off the list,
   * and then a walk forward finds the last. As std::list's size has its
   * few writers, these alone write the hint, each saying what happened. */

  /* The last node of the chain (the head of an empty list), found forward
   * from the hint; only for a list with a head. Finding it changes
   * nothing. */
  list_node* find_last() const noexcept { return list_last(last_); }

  /* The same, for a change: the hint moves onto the last node. */
  list_node* hint_last() noexcept { return last_ = find_last(); }

  /* node now ends the list, or stands at or before its end: appended,
   * moved in at the end, left last by a sort or a reversal, or a node that
   * stays where the end went (the head, for a list just made or emptied). */
  void hint_at(list_node* node) noexcept { last_ = node; }

  /* The run first..last leaves the list, erased or moved out: the node
   * before it ends the list if the run held the last node. The hint is put
   * on the last node first, so that it cannot stay inside the run. */
  void hint_lost(const list_node* first, const list_node* last) noexcept {
    if (hint_last() == last) last_ = first->prev_node;
  }

  list_node* data_node_at(int32_t position) const noexcept {
    return position >= 1 && head_ != nullptr ? list_seek(head_, position)
                                             : nullptr;
  }

  /* Makes fresh's nodes this list's, in place of its own, keeping this
   * list's head: the end of assign and copy assignment, once every new node
   * has been had. */
  void take_nodes_of(list&& fresh) noexcept {
    if (head_ == nullptr) {
      swap(fresh);
      return;
    }
    clear();
    splice(cend(), fresh);
  }

  /* Removes, through list_remove_if, every node ask picks; see
   * carried_predicate for what an exception leaves. */
  template <class Ask> size_type remove_picked(Ask ask) {
    if (head_ == nullptr) return 0;
    hint_last(); /* on the last node, so that no removal leaves it stale */
    detail::carried_predicate<Ask> carried{std::move(ask)};
    const int32_t removed = list_remove_if(head_, carried.call, &carried);
    /* The last node was asked about last. */
    if (carried.last_went) hint_at(list_last(head_));
    carried.rethrow();
    return static_cast<size_type>(removed);
  }

  list_node* head_ = nullptr;
  list_node* last_ = nullptr; /* a node of the list, or NULL */
};

/** @cond INTERNAL */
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

/* What carries a caller's comparison or predicate through the C library:
 * no exception may cross it. With exceptions, the first one the caller's
 * code throws is held, and every call after it answers without calling
 * the caller (instead); the list owner throws the held one once the C call
 * has returned and the list is whole again. Without exceptions there is
 * nothing to hold. The one place the -fno-exceptions branch is written. */
struct carrier {
#if LINKED_LIST_HPP_EXCEPTIONS
  std::exception_ptr error{};
#endif

  template <class Answer, class Result>
  Result guarded(Answer answer, Result instead) noexcept {
#if LINKED_LIST_HPP_EXCEPTIONS
    if (error) return instead;
    try {
      return answer();
    } catch (...) {
      error = std::current_exception();
      return instead;
    }
#else
    (void)instead;
    return answer();
#endif
  }

  void rethrow() const {
#if LINKED_LIST_HPP_EXCEPTIONS
    if (error) std::rethrow_exception(error);
#endif
  }
};

/* A caller's comparison, carried through the C library's data pointer.
 * After a throw every comparison answers "equal", so the C sort finishes
 * relinking and the C sorted insert walks to the end and inserts nothing. */
template <class Compare> struct carried_compare : carrier {
  using form = comparison_form<Compare>;
  explicit carried_compare(Compare& c) noexcept : compare(c) {}
  Compare& compare;
  bool placed = false; /* some node sorted after the item being inserted */

  /* The caller's answer for the sort, whose left item comes from the
   * earlier run: a "less" is asked whether the right item goes first, as
   * std::list::merge asks, so that a tie keeps the earlier node in front. */
  int32_t for_sort(const char* left, const char* right) {
    if constexpr (form::less) {
      return compare(right, left) ? 1 : 0;
#ifdef LINKED_LIST_HPP_ORDERINGS
    } else if constexpr (form::ordering) {
      const auto order = compare(left, right);
      /* std::is_lt, not "order < 0", whose literal 0 a consumer's
       * -Wzero-as-null-pointer-constant would take for a null pointer. */
      return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
#endif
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
    return self.guarded([&] { return self.for_sort(left, right); }, int32_t{0});
  }

  /* For list_insert_sorted_with_data: also notes whether the walk found
   * its place, which the C call's NULL alone cannot tell from no memory. */
  static int32_t LINKED_LIST_CALL insert_call(const char* left,
                                              const char* right,
                                              void* data) noexcept {
    auto& self = *static_cast<carried_compare*>(data);
    const int32_t result =
        self.guarded([&] { return self.for_insert(left, right); }, int32_t{0});
    if (result < 0) self.placed = true;
    return result;
  }
};

/* The order meant for texts when no comparison is given: byte by byte, as
 * strcmp sees it (operator< on char* would compare addresses). */
inline int32_t LINKED_LIST_CALL compare_bytes(const char* left,
                                              const char* right) noexcept {
  return three_way(std::strcmp(left, right));
}

/* A caller's predicate, carried through list_remove_if's data pointer, for
 * remove_if, remove and unique alike. Ask is what a call decides, from the
 * item and what the carrier has seen; a node it picks goes. After a throw
 * every node is kept without asking, so that exactly the nodes picked
 * before it go. It notes whether the last node asked about went, which
 * moves the list's last node. */
template <class Ask> struct carried_predicate : carrier {
  explicit carried_predicate(Ask a) : ask(std::move(a)) {}
  Ask ask;
  bool last_went = false;

  /* For list_remove_if, whose items are the caller's char* texts. */
  static int32_t LINKED_LIST_CALL call(const char* text, void* data) noexcept {
    auto& self = *static_cast<carried_predicate*>(data);
    char* const item = const_cast<char*>(text);
    self.last_went =
        self.guarded([&] { return static_cast<bool>(self.ask(item)); }, false);
    return self.last_went ? 1 : 0;
  }
};

/* unique's question for list_remove_if, which asks about each node in
 * order: whether the node repeats the last one kept. */
template <class Same> struct repeats {
  Same& same;
  char* kept = nullptr; /* NULL until the first node is kept */

  bool operator()(char* const& item) {
    if (kept != nullptr && same(static_cast<char* const&>(kept), item))
      return true;
    kept = item;
    return false;
  }
};

/* unique's repeats when no predicate is given: the same text, byte by
 * byte, as sort() orders them. */
inline bool same_bytes(const char* left, const char* right) noexcept {
  return std::strcmp(left, right) == 0;
}

} // namespace detail
/** @endcond */

/** @cond INTERNAL */
template <bool Const>
detail::basic_iterator<Const>&
detail::basic_iterator<Const>::operator--() noexcept {
  if (node_ != nullptr) {
    node_ = node_->prev_node;
  } else if (owner_ != nullptr) {
    node_ = owner_->find_last();
  } else {
    node_ = list_last(passed_);
  }
  owner_ = nullptr;
  return *this;
}
/** @endcond */

/** @brief Exchanges the two lists, as list::swap does.
 * @param a One list. @param b The other. */
inline void swap(list& a, list& b) noexcept { a.swap(b); }

/**
 * @brief Removes every item pred accepts: list::remove_if, under the name
 * the standard library gives it.
 * @param items The list.
 * @param pred Called once for each item, in order, as list::remove_if
 * calls it.
 * @return How many nodes went.
 */
template <class Predicate>
list::size_type erase_if(list& items, Predicate pred) {
  return items.remove_if(std::move(pred));
}

/**
 * @brief Removes every node holding the pointer item: list::remove, under
 * the name the standard library gives it.
 * @param items The list.
 * @param item The item pointer.
 * @return How many nodes went.
 */
inline list::size_type erase(list& items, const char* item) noexcept {
  return items.remove(item);
}

} // namespace linked_list

#endif /* LINKED_LIST_HPP */
