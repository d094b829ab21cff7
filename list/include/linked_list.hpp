/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp: the C++17 face of linked_list.h, header-only.
 *
 * linked_list::list owns one list from construction to destruction, walks it
 * with standard bidirectional iterators, and sorts or inserts in order with
 * any callable: a lambda with captures, a function object or a function
 * pointer taking two const char* and returning a signed integer as strcmp
 * does. Items stay the caller's char* texts, held by pointer and found by
 * identity, exactly as in the C API, which head() and release() reach.
 *
 * Errors become exceptions where C++ callers expect them: std::bad_alloc
 * when memory runs out (the list is then as it was), std::out_of_range for a
 * position no data node holds. An exception thrown by a comparison reaches
 * the caller after the C call has finished with the list, which stays whole
 * (every node linked both ways, positions 1..n, nothing leaked): the C
 * library is built without exceptions, so none may unwind through it.
 *
 * Costs use n for the number of data nodes. A list object keeps a hint to
 * its last node, so that push_back and back cost O(1) when nothing but the
 * object has changed the list; changes made through head() with the C API
 * may insert and sort, but must not remove or destroy nodes while the
 * object owns the list (use erase, or release() first).
 */
#ifndef LINKED_LIST_HPP
#define LINKED_LIST_HPP

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "linked_list.h"

namespace linked_list {

class list;

namespace detail {

/* A caller's comparison, carried through the C library's data pointer. The
 * first exception it throws is held; every comparison after it answers
 * "equal" without calling the caller, so the C sort finishes relinking and
 * the C sorted insert walks to the end and inserts nothing. The list owner
 * throws the held exception once the C call has returned. */
template <class Compare> struct carried_compare {
  Compare& compare;
  std::exception_ptr error{};
  bool placed = false; /* some node sorted after the item being inserted */

  /* The caller's result as the C library takes it: unchanged when it fits,
   * its sign alone when it is wider, so that a long result is never cut to
   * 32 bits. No branch: a sort's comparisons are as unpredictable as its
   * input, and one mispredicted branch per comparison is felt. */
  template <class Result> static int32_t narrow(Result result) noexcept {
    if constexpr (std::is_signed_v<Result> &&
                  sizeof(Result) <= sizeof(int32_t)) {
      return result;
    } else {
      return static_cast<int32_t>((result > 0) - (result < 0));
    }
  }

  /* For list_sort_with_data. */
  static int32_t sort_call(const char* left, const char* right,
                           void* data) noexcept {
    auto& self = *static_cast<carried_compare*>(data);
    if (self.error) return 0;
    try {
      return narrow(self.compare(left, right));
    } catch (...) {
      self.error = std::current_exception();
      return 0;
    }
  }

  /* For list_insert_sorted_with_data: also notes whether the walk found
   * its place, which the C call's NULL alone cannot tell from no memory. */
  static int32_t insert_call(const char* left, const char* right,
                             void* data) noexcept {
    auto& self = *static_cast<carried_compare*>(data);
    const int32_t result = sort_call(left, right, data);
    if (result < 0) self.placed = true;
    return result;
  }

  void rethrow() const {
    if (error) std::rethrow_exception(error);
  }
};

/* A bidirectional iterator over the data nodes. It yields the item by value
 * (char*, or const char* from a const list); node() and position() give the
 * node it stands on. The end stands on no node; decrementing it finds the
 * last node, which costs O(n), since no list keeps its tail. */
template <bool Const> class basic_iterator {
public:
  using iterator_category = std::bidirectional_iterator_tag;
  using iterator_concept = std::bidirectional_iterator_tag;
  using value_type = std::conditional_t<Const, const char*, char*>;
  using difference_type = std::ptrdiff_t;
  using reference = value_type;
  using pointer = void;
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
  using iterator = detail::basic_iterator<false>;
  using const_iterator = detail::basic_iterator<true>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  /* A new, empty list. Throws std::bad_alloc when memory runs out. O(1). */
  list() : head_(list_create()) {
    if (head_ == nullptr) throw std::bad_alloc();
  }

  /* Takes ownership of the whole C list that node belongs to (any of its
   * nodes will do). O(position of node). */
  static list adopt(list_node* node) noexcept {
    list adopted(nullptr);
    adopted.head_ = list_head(node);
    return adopted;
  }

  /* A moved-from list owns nothing: it may be assigned to or destroyed, and
   * reads it as empty; anything else is undefined. O(1). */
  list(list&& other) noexcept
      : head_(std::exchange(other.head_, nullptr)),
        last_(std::exchange(other.last_, nullptr)) {}
  list& operator=(list&& other) noexcept {
    list(std::move(other)).swap(*this);
    return *this;
  }
  list(const list&) = delete;
  list& operator=(const list&) = delete;

  /* Releases every node, never the items. O(n). */
  ~list() {
    if (head_ != nullptr) list_destroy(head_);
  }

  void swap(list& other) noexcept {
    std::swap(head_, other.head_);
    std::swap(last_, other.last_);
  }

  /* ---- Iterators (O(1) each; see basic_iterator for decrementing end) -- */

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

  /* ---- Reading -------------------------------------------------------- */

  /* Whether the list holds no data node. O(1). */
  bool empty() const noexcept { return first_node() == nullptr; }

  /* The number of data nodes, counted by walking the list. O(n). */
  size_type size() const noexcept {
    return head_ != nullptr ? static_cast<size_type>(list_count(head_)) : 0;
  }

  /* The first item; the list must not be empty. O(1). */
  char* front() noexcept { return head_->next_node->item; }
  const char* front() const noexcept { return head_->next_node->item; }

  /* The last item; the list must not be empty. O(1) while the object's
   * hint holds, O(n) at worst. */
  char* back() noexcept { return last_node()->item; }
  const char* back() const noexcept { return last_node()->item; }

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

  /* ---- Changing ------------------------------------------------------- */

  /* Appends item. Throws std::bad_alloc when memory runs out, with the list
   * unchanged. O(1) while the object's hint holds, O(n) at worst. */
  iterator push_back(char* item) {
    list_node* fresh = list_append(last_node(), item);
    if (fresh == nullptr) throw std::bad_alloc();
    last_ = fresh;
    return {fresh, head_};
  }

  /* Inserts item before where, which then moves up one place; at end(),
   * appends. Throws std::bad_alloc when memory runs out, with the list
   * unchanged. O(n - position). */
  iterator insert(const_iterator where, char* item) {
    if (where.node_ == nullptr) return push_back(item);
    list_node* fresh = list_insert_before(where.node_, item);
    if (fresh == nullptr) throw std::bad_alloc();
    return {fresh, head_};
  }

  /* Inserts item so that it holds position, which a data node must hold
   * (1..size()): that node and all after it move up. Throws
   * std::out_of_range for any other position and std::bad_alloc when memory
   * runs out, with the list unchanged either way. O(n). */
  iterator insert_at(int32_t position, char* item) {
    list_node* target = data_node_at(position);
    if (target == nullptr)
      throw std::out_of_range(
          "linked_list::list::insert_at: no data node holds the position");
    list_node* fresh = list_insert_before(target, item);
    if (fresh == nullptr) throw std::bad_alloc();
    return {fresh, head_};
  }

  /* Inserts item before the first node that sorts after it (compare(item,
   * node's item) < 0), so a sorted list stays sorted: after every node equal
   * to it, and at the end when none sorts after it or the list is empty.
   * Throws std::bad_alloc when memory runs out; whatever compare throws
   * reaches the caller; in both cases nothing is inserted. O(n), with up to
   * n comparisons. */
  template <class Compare>
  iterator insert_sorted(char* item, Compare&& compare) {
    detail::carried_compare<std::remove_reference_t<Compare>> carried{compare};
    list_node* fresh = list_insert_sorted_with_data(
        head_, item, carried.insert_call, &carried);
    carried.rethrow();
    if (fresh != nullptr) return {fresh, head_};
    if (carried.placed) throw std::bad_alloc();
    return push_back(item);
  }

  /* Sorts the items stably into ascending order as compare sees it, by
   * relinking the nodes: iterators stay valid and keep their items, and
   * positions become 1..n. Allocates nothing. Whatever compare throws
   * reaches the caller, with the list whole but in an unspecified order.
   * O(n log n) comparisons. */
  template <class Compare> void sort(Compare&& compare) {
    detail::carried_compare<std::remove_reference_t<Compare>> carried{compare};
    list_sort_with_data(head_, carried.sort_call, &carried);
    carried.rethrow();
  }

  /* Unlinks and frees the node where stands on (not end()), never its item,
   * and returns the iterator to the node after it. O(n - position). */
  iterator erase(const_iterator where) noexcept {
    list_node* node = where.node_;
    list_node* next = node->next_node;
    if (node == last_) last_ = node->prev_node;
    list_remove(node);
    return {next, head_};
  }

  /* ---- Meeting the C API ---------------------------------------------- */

  /* The head, for C calls; the object still owns the list (see the top of
   * this header for what such calls may do). O(1). */
  list_node* head() noexcept { return head_; }
  const list_node* head() const noexcept { return head_; }

  /* Hands the whole list to the caller, who must list_destroy it; the object
   * owns nothing afterwards. O(1). */
  list_node* release() noexcept {
    last_ = nullptr;
    return std::exchange(head_, nullptr);
  }

private:
  explicit list(std::nullptr_t) noexcept {}

  list_node* first_node() const noexcept {
    return head_ != nullptr ? head_->next_node : nullptr;
  }

  /* The last node of the chain (the head of an empty list), found forward
   * from the hint, which every change the object makes keeps on a node of
   * the list. */
  list_node* last_node() const noexcept {
    last_ = list_last(last_ != nullptr ? last_ : head_);
    return last_;
  }

  list_node* data_node_at(int32_t position) const noexcept {
    return position >= 1 && head_ != nullptr ? list_seek(head_, position)
                                             : nullptr;
  }

  list_node* head_ = nullptr;
  mutable list_node* last_ = nullptr; /* a node of the list, or NULL */
};

inline void swap(list& a, list& b) noexcept { a.swap(b); }

} // namespace linked_list

#endif /* LINKED_LIST_HPP */
