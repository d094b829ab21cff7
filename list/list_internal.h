/* SPDX-License-Identifier: MIT */
/*
 * What the list's sources share and callers never see. Every global name
 * here carries the lnkl_ prefix: the library defines no global symbol but
 * the public list_ functions and these, so a program is free to use any
 * other name, list_renumber included.
 *
 * Where positions come from: a node gets its number from the node it is
 * linked after (lnkl_link_after), or from the one renumbering walk
 * (lnkl_renumber) that gives a run of nodes the numbers following a
 * given one. No other code writes a position, but the sort, whose runs
 * carry their lengths there while positions are dead.
 */
#ifndef LNKL_LIST_INTERNAL_H
#define LNKL_LIST_INTERNAL_H

#include <stddef.h>
#include <stdint.h>

#include "linked_list.h"

/* The checked build carries every check of the hardened one, and its own
 * precondition checks besides. */
#if defined(LINKED_LIST_CHECKED) || defined(LINKED_LIST_HARDENED)
#define LNKL_CHECKS 1
#endif

/* The call the caller made, as a check names it: its name, and the address
 * it will return to, which tells where it was called from. Only builds
 * that check anything carry it; elsewhere it is empty, and costs nothing
 * to hand down. Each public function makes its own (LNKL_CALL), since the
 * return address is its own frame's. */
#ifdef LNKL_CHECKS
struct lnkl_call {
  const char* name;
  const void* from;
};
#if defined(__GNUC__)
#define LNKL_CALL(name) (lnkl_call{name, __builtin_return_address(0)})
#else
#define LNKL_CALL(name) (lnkl_call{name, nullptr})
#endif
#else
struct lnkl_call {};
#define LNKL_CALL(name) (lnkl_call{})
#endif

extern "C" {

/* One uninitialised node from malloc, or NULL. Every node of every list comes
 * from here and goes back through lnkl_node_free, so that this pair is the
 * single place where nodes meet the allocator (the tests put a counting,
 * failing pair in its stead at link time). */
list_node* lnkl_node_alloc(void);
void lnkl_node_free(list_node* node);

/* The buffered sorts' scratch memory, as realloc and free give it (NULL
 * asks for a new block), behind the same seam as the nodes. */
void* lnkl_buffer_resize(void* block, size_t bytes);
void lnkl_buffer_free(void* block);

#ifdef LNKL_CHECKS
/* Writes "linked_list: <call>: <rule>" on standard error, followed by
 * " (node <address>, position <n>)" for the node the rule was broken at
 * when there is one and " from <module>+0x<offset>" when the platform
 * tells where the call came from, and aborts. Out of line and cold, so
 * that a check costs its callers a compare and a branch not taken. */
#if defined(__GNUC__)
#define LNKL_COLD __attribute__((cold, noinline))
#else
#define LNKL_COLD
#endif
[[noreturn]] LNKL_COLD void lnkl_violation(lnkl_call call, const char* rule,
                                           const list_node* node);
#endif
}

#if defined(__GNUC__)
#define LNKL_UNLIKELY(x) __builtin_expect(!!(x), 0)
#else
#define LNKL_UNLIKELY(x) (x)
#endif

/*
 * The checks. The plain library trusts its caller and checks nothing, so
 * both kinds vanish there, operands unevaluated (sizeof keeps them named,
 * so that a helper whose only use of its call is a check draws no
 * warning; a pointer as its truth value, which no checker takes for a
 * mistaken sizeof). LNKL_ENSURE states what a whole list always keeps (links
 * both ways, positions climbing by one): the hardened build checks it where a
 * walk or a change meets it anyway, to stop at a broken list instead of
 * looping or corrupting memory. LNKL_REQUIRE states a precondition of the
 * call: only the checked build tests those.
 */
#ifdef LNKL_CHECKS
#define LNKL_ENSURE(ok, node, call, rule)                                      \
  (LNKL_UNLIKELY(!(ok)) ? lnkl_violation(call, rule, node) : (void)0)
#else
#define LNKL_ENSURE(ok, node, call, rule)                                      \
  ((void)sizeof(!(ok)), (void)sizeof(!(node)), (void)sizeof(call))
#endif
#ifdef LINKED_LIST_CHECKED
#define LNKL_REQUIRE(ok, node, call, rule) LNKL_ENSURE(ok, node, call, rule)
#else
#define LNKL_REQUIRE(ok, node, call, rule)                                     \
  ((void)sizeof(!(ok)), (void)sizeof(!(node)), (void)sizeof(call))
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
#define LNKL_BROKEN_POSITION "a node's position does not follow its neighbour's"
#define LNKL_NOT_A_HEAD "a node without a predecessor holds a position but 0"
#define LNKL_SAME_LIST "both nodes are of one list"
#define LNKL_NOT_AFTER "last is not first or a node after it"
#define LNKL_NO_PREDICATE "predicate is NULL"
#define LNKL_MOVE_HEAD "the head cannot be moved"
#define LNKL_INSIDE_RUN "after lies inside the run it is to follow"
#define LNKL_NO_LAST "last is NULL"

/* The link checks, made wherever links change: a node's neighbours link
 * back to it. The node before node, if any, links forward to it. */
#define LNKL_ENSURE_PREV_LINKED(node, call)                                    \
  LNKL_ENSURE((node)->prev_node == nullptr ||                                  \
                  (node)->prev_node->next_node == (node),                      \
              node, call, LNKL_BROKEN_LINK)

/* The node after node, if any, links back to it. */
#define LNKL_ENSURE_NEXT_LINKED(node, call)                                    \
  LNKL_ENSURE((node)->next_node == nullptr ||                                  \
                  (node)->next_node->prev_node == (node),                      \
              node, call, LNKL_BROKEN_LINK)

/* Both neighbours of node link back to it. */
#define LNKL_ENSURE_LINKED(node, call)                                         \
  (LNKL_ENSURE_PREV_LINKED(node, call), LNKL_ENSURE_NEXT_LINKED(node, call))

/* node, which must be a data node, has a predecessor, which links forward
 * to it: a data node that has lost its predecessor is as broken as one
 * whose predecessor has lost it. */
#define LNKL_ENSURE_FOLLOWS(node, call)                                        \
  LNKL_ENSURE((node)->prev_node != nullptr &&                                  \
                  (node)->prev_node->next_node == (node),                      \
              node, call, LNKL_BROKEN_LINK)

/* The walk checks, made at each step of a walk, from node to a neighbour:
 * link_back, the neighbour's link back, must be node, and position, the
 * neighbour's number, must be expected (node's one more, going forward,
 * or one less). Counted in unsigned arithmetic, so that a wild number
 * cannot overflow. A walk that checks this cannot loop: along a chain that
 * comes back on itself, some step must fail it. The two are tested
 * together, with one branch, and only a failure asks which one broke; the
 * line names node, the one the walk stands on, never the neighbour, which
 * may be no node at all. The neighbour's links and number share the cache
 * line the walk reads next, so the check costs no trip to memory, and a
 * walk that carries the position it stands at in a register (as the walks
 * below do) reads no number twice. */
#ifdef LNKL_CHECKS
static inline void lnkl_step(const list_node* node, const list_node* link_back,
                             uint32_t position, uint32_t expected,
                             lnkl_call call) {
  const bool linked = link_back == node;
  const bool numbered = position == expected;
  if (LNKL_UNLIKELY(!(linked & numbered)))
    lnkl_violation(call, linked ? LNKL_BROKEN_POSITION : LNKL_BROKEN_LINK,
                   node);
}
#define LNKL_ENSURE_STEP(node, link_back, position, expected, call)            \
  lnkl_step(node, link_back, static_cast<uint32_t>(position),                  \
            static_cast<uint32_t>(expected), call)
#else
#define LNKL_ENSURE_STEP(node, link_back, position, expected, call)            \
  ((void)sizeof(!(node)), (void)sizeof(!(link_back)), (void)sizeof(position),  \
   (void)sizeof(expected), (void)sizeof(call))
#endif

/* A step from node to the neighbour a walk already knows it has, for a
 * walk that carries no position. */
#define LNKL_STEP_FORWARD(node, call)                                          \
  LNKL_ENSURE_STEP(node, (node)->next_node->prev_node,                         \
                   (node)->next_node->position,                                \
                   static_cast<uint32_t>((node)->position) + 1u, call)
#define LNKL_STEP_BACK(node, call)                                             \
  LNKL_ENSURE_STEP(node, (node)->prev_node->next_node,                         \
                   (node)->prev_node->position,                                \
                   static_cast<uint32_t>((node)->position) - 1u, call)

/* The two forms of comparison, as the sorted insert and the sorts call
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

/* The one link step of every walk that numbers as it links: node follows
 * back, both ways, and holds the position after back's. next_node of node
 * is left as it was. */
static inline void lnkl_link_after(list_node* back, list_node* node) {
  back->next_node = node;
  node->prev_node = back;
  node->position = back->position + 1;
}

/* The walk back to the head that every whole-list operation starts with.
 * Inline, so that the call a check names costs the plain build nothing.
 * O(position of node). */
static inline list_node* lnkl_head(const list_node* node, lnkl_call call) {
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  uint32_t at = static_cast<uint32_t>(node->position);
  for (const list_node* prev; (prev = node->prev_node) != nullptr;) {
    --at;
    LNKL_ENSURE_STEP(node, prev->next_node, prev->position, at, call);
    node = prev;
  }
  /* A data node whose back link was lost would pass for a head. */
  LNKL_ENSURE(node->position == 0, node, call, LNKL_NOT_A_HEAD);
  return const_cast<list_node*>(node);
}

/* The last node of the chain, found forward from node. O(n - position). */
static inline list_node* lnkl_last(const list_node* node, lnkl_call call) {
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  uint32_t at = static_cast<uint32_t>(node->position);
  for (const list_node* next; (next = node->next_node) != nullptr;) {
    ++at;
    LNKL_ENSURE_STEP(node, next->prev_node, next->position, at, call);
    node = next;
  }
  return const_cast<list_node*>(node);
}

/* The node holding position, searched from node toward it in one direction
 * only, trusting the stored numbers: the search stops at the head or the
 * tail instead of turning round. O(distance walked). */
static inline list_node* lnkl_seek(const list_node* node, int32_t position,
                                   lnkl_call call) {
  LNKL_REQUIRE(node != nullptr, node, call, LNKL_NOT_NULL);
  uint32_t at = static_cast<uint32_t>(node->position);
  if (position < node->position) {
    do {
      const list_node* prev = node->prev_node;
      if (prev == nullptr) {
        LNKL_ENSURE(node->position == 0, node, call, LNKL_NOT_A_HEAD);
        return nullptr;
      }
      --at;
      LNKL_ENSURE_STEP(node, prev->next_node, prev->position, at, call);
      node = prev;
    } while (node->position != position);
  } else {
    while (node->position != position) {
      const list_node* next = node->next_node;
      if (next == nullptr) return nullptr;
      ++at;
      LNKL_ENSURE_STEP(node, next->prev_node, next->position, at, call);
      node = next;
    }
  }
  return const_cast<list_node*>(node);
}

/* Gives start the number position and each node after it, along next_node
 * through stop (to the end of the chain when stop is NULL), the next higher
 * number; returns the last node numbered. Nothing before start is looked at
 * and no link is changed, so the positions are whole again whenever the
 * node before start holds position - 1 and the nodes after stop already
 * hold theirs. The old numbers are not read: a renumbering follows a
 * change that broke them. O(nodes from start to stop). */
static inline list_node* lnkl_renumber(list_node* start, int32_t position,
                                       const list_node* stop, lnkl_call call) {
  /* Each link is checked from the node it leads to, whose line the walk
   * reads anyway, so that it never reaches ahead of itself; the node a
   * check names holds its new number already. The link out of stop is not
   * looked at: every caller has just made it. */
  list_node* last = start;
  start->position = position;
  for (list_node* node = start->next_node; node != nullptr;
       node = node->next_node) {
    if (last == stop) break;
    LNKL_ENSURE(node->prev_node == last, last, call, LNKL_BROKEN_LINK);
    node->position = ++position;
    last = node;
  }
  return last;
}

#endif /* LNKL_LIST_INTERNAL_H */
