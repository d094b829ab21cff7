/* SPDX-License-Identifier: MIT */
/*
 * What the list's sources share and callers never see. Every global name
 * here carries the lnkl_ prefix: the library defines no global symbol but
 * the public list_ functions and these, so a program is free to use any
 * other name, list_renumber included.
 */
#ifndef LNKL_LIST_INTERNAL_H
#define LNKL_LIST_INTERNAL_H

#include <stddef.h>

#include "linked_list.h"

extern "C" {

/* One uninitialised node from malloc, or NULL. Every node of every list comes
 * from here and goes back through lnkl_node_free, so that this pair is the
 * single place where nodes meet the allocator (the tests put a counting,
 * failing pair in its stead at link time). */
list_node* lnkl_node_alloc(void);
void lnkl_node_free(list_node* node);

/* The buffered sort's scratch memory, as realloc and free give it (NULL
 * asks for a new block), behind the same seam as the nodes. */
void* lnkl_buffer_resize(void* block, size_t bytes);
void lnkl_buffer_free(void* block);

#ifdef LINKED_LIST_CHECKED
/* Writes "linked_list: <operation>: <rule>" on standard error, followed by
 * " (node <address>, position <n>)" for the node the rule was broken at
 * when there is one, and aborts: the checked build's answer to a broken
 * precondition. */
[[noreturn]] void lnkl_violation(const char* operation, const char* rule,
                                 const list_node* node);
#endif
}

/*
 * Preconditions. The plain library trusts its caller and checks nothing, so
 * LNKL_REQUIRE vanishes there, operands and all. Built with
 * LINKED_LIST_CHECKED, each precondition that costs O(1), or a step of a
 * walk the operation makes anyway, stops the program with a clear message
 * that names the node it was broken at.
 */
#ifdef LINKED_LIST_CHECKED
#define LNKL_REQUIRE(ok, node, operation, rule)                                \
  ((ok) ? (void)0 : lnkl_violation(operation, rule, node))
#else
#define LNKL_REQUIRE(ok, node, operation, rule) ((void)0)
#endif

/* A hint that the cache line at address will soon be read, or written:
 * never a fault, whatever the address, and nothing where the compiler has
 * no way to say it. */
#if defined(__GNUC__)
#define LNKL_PREFETCH(address) __builtin_prefetch(address)
#define LNKL_PREFETCH_WRITE(address) __builtin_prefetch(address, 1)
#else
#define LNKL_PREFETCH(address) ((void)0)
#define LNKL_PREFETCH_WRITE(address) ((void)0)
#endif

#define LNKL_NOT_NULL "node is NULL"
#define LNKL_NO_COMPARE "compare is NULL"
#define LNKL_NOT_LAST "node is not the last node of its list"
#define LNKL_HEAD_ITEM "the head holds no item"
#define LNKL_BROKEN_LINK "a node's neighbour does not link back to it"
#define LNKL_SAME_LIST "both nodes are of one list"
#define LNKL_NOT_AFTER "last is not first or a node after it"
#define LNKL_NO_PREDICATE "predicate is NULL"
#define LNKL_MOVE_HEAD "the head cannot be moved"
#define LNKL_INSIDE_RUN "after lies inside the run it is to follow"
#define LNKL_NO_LAST "last is NULL"

/* The node before node, if any, links forward to it. */
#define LNKL_REQUIRE_PREV_LINKED(node, operation)                              \
  LNKL_REQUIRE((node)->prev_node == nullptr ||                                 \
                   (node)->prev_node->next_node == (node),                     \
               node, operation, LNKL_BROKEN_LINK)

/* The node after node, if any, links back to it: the check a forward walk
 * makes at each step. */
#define LNKL_REQUIRE_NEXT_LINKED(node, operation)                              \
  LNKL_REQUIRE((node)->next_node == nullptr ||                                 \
                   (node)->next_node->prev_node == (node),                     \
               node, operation, LNKL_BROKEN_LINK)

/* Both neighbours of node link back to it. */
#define LNKL_REQUIRE_LINKED(node, operation)                                   \
  (LNKL_REQUIRE_PREV_LINKED(node, operation),                                  \
   LNKL_REQUIRE_NEXT_LINKED(node, operation))

/* Where the walk already knows that node has a successor, or a
 * predecessor: that neighbour links back to node. */
#define LNKL_REQUIRE_SUCCESSOR_LINKED(node, operation)                         \
  LNKL_REQUIRE((node)->next_node->prev_node == (node), node, operation,        \
               LNKL_BROKEN_LINK)
#define LNKL_REQUIRE_PREDECESSOR_LINKED(node, operation)                       \
  LNKL_REQUIRE((node)->prev_node->next_node == (node), node, operation,        \
               LNKL_BROKEN_LINK)

/* The two forms of comparison, as the sorted insert and the sort call
 * them: both are templates over the form, so that each form's calls stay
 * direct. In an unnamed namespace, so that no build, not even an
 * unoptimised one, gives their calls a global symbol. */
namespace {
struct lnkl_plain_compare {
  list_compare_fn compare;
  int32_t operator()(const char* left, const char* right) const {
    return compare(left, right);
  }
};
struct lnkl_data_compare {
  list_compare_data_fn compare;
  void* data;
  int32_t operator()(const char* left, const char* right) const {
    return compare(left, right, data);
  }
};
} // namespace

/* The walk back to the head that every whole-list operation starts with.
 * Inline, so that the name of the operation a checked build reports costs
 * the plain build nothing. O(position of node). */
static inline list_node* lnkl_head(const list_node* node,
                                   const char* operation) {
  LNKL_REQUIRE(node != nullptr, node, operation, LNKL_NOT_NULL);
  while (node->prev_node != nullptr) {
    LNKL_REQUIRE_PREDECESSOR_LINKED(node, operation);
    node = node->prev_node;
  }
  (void)operation;
  return const_cast<list_node*>(node);
}

/* The node holding position, searched from node toward it in one direction
 * only, trusting the stored numbers: the search stops at the head or the
 * tail instead of turning round. O(distance walked). */
static inline list_node* lnkl_seek(const list_node* node, int32_t position,
                                   const char* operation) {
  LNKL_REQUIRE(node != nullptr, node, operation, LNKL_NOT_NULL);
  const bool backward = position < node->position;
  while (node->position != position) {
    LNKL_REQUIRE_LINKED(node, operation);
    node = backward ? node->prev_node : node->next_node;
    if (node == nullptr) return nullptr;
  }
  (void)operation;
  return const_cast<list_node*>(node);
}

/* Gives start the number position and each node after it, along next_node
 * through stop (to the end of the chain when stop is NULL), the next higher
 * number. Nothing before start is looked at and no link is changed, so the
 * positions are whole again whenever start already holds the right one and
 * the nodes after stop already do. O(nodes from start to stop). */
static inline void lnkl_renumber(list_node* start, int32_t position,
                                 const list_node* stop, const char* operation) {
  list_node* node = start;
  while (node != nullptr) {
    LNKL_REQUIRE_NEXT_LINKED(node, operation);
    node->position = position++;
    node = node != stop ? node->next_node : nullptr;
  }
  (void)operation;
}

#endif /* LNKL_LIST_INTERNAL_H */
