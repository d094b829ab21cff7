/* SPDX-License-Identifier: MIT */
/**
 * @file linked_list.h
 * @brief Doubly linked lists of caller-owned text items, whose nodes store
 * their positions.
 *
 * A list is one head node followed by zero or more data nodes, linked both
 * ways. The head is the one node without a predecessor and holds position 0;
 * the data nodes hold positions 1 to n in chain order, stored in the nodes
 * and kept consecutive by every operation that links or unlinks a node. Any
 * node of a list stands for the whole list: whole-list operations first walk
 * back to the head, so they may be handed the head or any data node.
 * Positions and counts are `int32_t`, so a list holds at most INT32_MAX data
 * nodes; what happens beyond that is the caller's to avoid.
 *
 * @par Ownership
 * The library owns the nodes: one malloc block each, released with free by
 * `list_remove`, `list_remove_range`, `list_remove_if` and `list_destroy`
 * only. Items are the
 * caller's: the library stores and compares their pointers and never
 * copies, reads or releases the text, except through the caller's
 * comparison function. An item pointer identifies a node only while its
 * text is alive: once the caller frees a text, a later text can get the
 * same address, and `list_find_item` and `list_position_of` then find the
 * newer one, so a caller that frees a text forgets its pointer.
 *
 * @par Failure
 * Failure is reported only through the result: NULL from operations that
 * return a node, 0 from `list_position_of`. An operation that allocates does
 * so before it touches a link, so when malloc fails it returns NULL and
 * every link and position is as it was. Nothing here logs, stops the process
 * or writes to standard output or standard error (`list_about` shows its
 * notice on the terminal, which is its purpose), and nothing checks
 * preconditions: node arguments must be nodes of a live list, never NULL
 * (but for `list_destroy`, which takes NULL as free does). The exceptions
 * are the checked and the hardened builds, below.
 *
 * @par Threads
 * The library has no global state; one list must not be used by two threads
 * at once.
 *
 * @par Reading through a const view
 * Operations that only read take a `const list_node*` and, like strchr, hand
 * back a plain `list_node*`: the const belongs to the caller's view, not to
 * the list.
 *
 * @par Comparisons and predicates
 * A comparison function must return to its caller: it must not throw a C++
 * exception or longjmp out of `list_sort` or `list_insert_sorted`, which
 * would leave the list half relinked, with nodes unreachable and leaked. It
 * must not use the list at all while a call sorts, merges, inserts into or
 * searches it, not even to read it: during a sort or a merge the list is
 * half relinked, so `list_count` or `list_find_item` called from inside
 * the comparison gets wrong answers (and the checked and hardened builds
 * stop). The same holds for a predicate, with one allowance: it may read
 * the nodes and items it holds pointers to, those `list_remove_if` has
 * already picked included, which stay allocated until its last call of
 * the predicate.
 *
 * @par The hardened build
 * Built with -DLINKED_LIST_HARDENED=ON (for production, at a cost of a
 * few per cent in the benchmarks), the library stops at a broken list rather
 * than loop, corrupt memory or answer wrong. Before it links at a node or
 * unlinks one, it checks that the node's neighbours link back to it; at
 * each step of every walk, forward or back, that the neighbour links back
 * and holds the next position, or the one before, and at the end of a
 * walk back that the node without a predecessor holds position 0; and
 * `list_append` stops at a node that has a successor, which the append
 * would cut off, whether the list is broken there or the node is not its
 * last. So no walk can loop on a chain that comes back on itself, or stray
 * into another list, a freed node or a data node that lost its back link. One
 * fault escapes every check that looks at one node and its neighbours: a
 * next_node set to NULL ends the list where it stands, and the list then
 * looks whole, only shorter, to every walk from the head. On a failed
 * check the library writes one line to standard error, "linked_list:
 * <call>: <rule> (node <address>, position <n>)", naming the call the
 * caller made and the node where the walk or the change stood, with the
 * number it holds then (a renumbering walk gives each node its new number
 * as it reaches it), followed
 * where the platform can tell (dladdr) by " from <module>+0x<offset>", the
 * call's return address in the caller's module, which addr2line turns into
 * a file and line; then it aborts, as glibc does on a corrupted heap. The
 * line is written in one write, nothing is allocated, and no stdio buffer
 * is used. With the checked build and the build without exceptions of
 * linked_list.hpp, it is one of the three opt-in departures from the rule
 * that the library never stops the process.
 *
 * @par The checked build
 * Built with -DLINKED_LIST_CHECKED=ON (for development and tests, never
 * needed in production), the library makes every check of the hardened
 * build, and also tests each precondition it can test cheaply (NULL nodes,
 * comparisons and predicates, `list_item` handed the head, two nodes that
 * must be of two lists, the head handed to a move, a run whose last node
 * does not follow its first or that holds the node it is to follow); a
 * violation is reported in the same line, "linked_list: <call>: <rule>
 * (node <address>, position <n>) from <module>+0x<offset>" (the part in
 * brackets left out when the node is NULL), and aborts. The plain build
 * checks nothing and costs nothing for it.
 *
 * @par Costs
 * Costs use n for the number of data nodes.
 */
#ifndef LINKED_LIST_H
#define LINKED_LIST_H

#include <stdint.h>

/**
 * @defgroup version Version
 * @brief The library's version, set here and nowhere else: the build, the
 * shared library's name and the package files all take it from these.
 * @{
 */
/** @brief The major version: a change that breaks callers raises it. */
#define LINKED_LIST_VERSION_MAJOR 1
/** @brief The minor version: an added function raises it. */
#define LINKED_LIST_VERSION_MINOR 0
/** @brief The patch version: a fix that changes no interface raises it. */
#define LINKED_LIST_VERSION_PATCH 0
/** @} */

/**
 * @defgroup declarations Declarations
 * @brief How the declarations are marked for shared libraries and for
 * Windows' calling conventions.
 * @{
 */
#ifdef LINKED_LIST_DOCUMENTATION
/**
 * @brief Defined by a program that uses liblinked_list.dll, before it
 * includes this header (the CMake package and pkg-config define it): the
 * declarations become dllimport ones, so that calls go straight through the
 * import table. Elsewhere it changes nothing a caller sees.
 */
#define LINKED_LIST_SHARED
#endif

/**
 * @brief What marks every declaration: dllimport for a program using the
 * DLL, default visibility when building a shared library elsewhere, nothing
 * for a static library. The DLL itself exports what linked_list.def lists.
 */
#if defined(LINKED_LIST_SHARED) && defined(_WIN32)
#ifdef LINKED_LIST_BUILDING
#define LINKED_LIST_API
#else
#define LINKED_LIST_API __declspec(dllimport)
#endif
#elif defined(LINKED_LIST_SHARED) && defined(__GNUC__)
#define LINKED_LIST_API __attribute__((visibility("default")))
#else
#define LINKED_LIST_API
#endif

/**
 * @brief The calling convention of every function and of every comparison
 * a caller hands in: the C one, named on Windows (__cdecl), so that a
 * program whose default is another one (/Gz, -mrtd: stdcall) still calls
 * the library and is called back by it correctly. Such a program marks its
 * comparison functions `LINKED_LIST_CALL` too.
 */
#if defined(_WIN32)
#define LINKED_LIST_CALL __cdecl
#else
#define LINKED_LIST_CALL
#endif
/** @} */

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup types Types
 * @brief The node record and the two forms of comparison.
 * @{
 */

/** @brief A node; a pointer to any node of a list stands for the list. */
typedef struct list_node list_node;

/**
 * @brief One node. The head has no prev_node, position 0 and no item.
 *
 * Callers read these fields directly, and programs in other languages lay
 * the record out by hand, so its layout is part of the interface: the four
 * fields in this order at pointer alignment, 16 bytes on a 32-bit target
 * and 32 on a 64-bit one, checked at compile time where the compiler can
 * (C11, C++11) without a further header.
 */
struct list_node {
  list_node* prev_node; /**< NULL for the head */
  list_node* next_node; /**< NULL for the last node */
  int32_t position;     /**< 0 for the head, 1..n for the data nodes */
  char* item;           /**< the caller's text; NULL in the head */
};

/** @cond INTERNAL */
#if defined(__cplusplus) && __cplusplus >= 201103L
#define LINKED_LIST_LAYOUT(ok) static_assert(ok, "list_node's layout changed")
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define LINKED_LIST_LAYOUT(ok) _Static_assert(ok, "list_node's layout changed")
#endif
#ifdef LINKED_LIST_LAYOUT
LINKED_LIST_LAYOUT(sizeof(void*) != 4 || sizeof(list_node) == 16);
LINKED_LIST_LAYOUT(sizeof(void*) != 8 || sizeof(list_node) == 32);
#if defined(__GNUC__)
LINKED_LIST_LAYOUT(__builtin_offsetof(list_node, prev_node) == 0);
LINKED_LIST_LAYOUT(__builtin_offsetof(list_node, next_node) ==
                   sizeof(list_node*));
LINKED_LIST_LAYOUT(__builtin_offsetof(list_node, position) ==
                   2 * sizeof(list_node*));
LINKED_LIST_LAYOUT(__builtin_offsetof(list_node, item) ==
                   3 * sizeof(list_node*));
#endif
#undef LINKED_LIST_LAYOUT
#endif
/** @endcond */

/**
 * @brief A comparison: negative when left sorts first, 0 when the two are
 * equal, positive when left sorts after right.
 *
 * It must return normally (no exception, no longjmp) and leave the list
 * alone.
 */
typedef int32_t(LINKED_LIST_CALL* list_compare_fn)(const char* left,
                                                   const char* right);

/**
 * @brief The same, with the caller's data pointer handed to every call
 * untouched: for a comparison that needs a locale, a key column or a
 * direction, with no global to carry it.
 */
typedef int32_t(LINKED_LIST_CALL* list_compare_data_fn)(const char* left,
                                                        const char* right,
                                                        void* data);

/**
 * @brief A test of one item: nonzero to pick it, 0 to pass it by, with the
 * caller's data pointer handed to every call untouched.
 *
 * It must return normally (no exception, no longjmp) and leave the list
 * alone.
 */
typedef int32_t(LINKED_LIST_CALL* list_predicate_fn)(const char* item,
                                                     void* data);
/** @} */

/**
 * @defgroup creation Creation and release
 * @brief Making a list, and releasing every node of one.
 * @{
 */

/**
 * @brief A new empty list: its head, with no item (NULL).
 * @return The head, or NULL when malloc fails, with nothing else done.
 * @par Cost
 * O(1), one allocation.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_create(void);

/**
 * @brief Releases every node of the list that node belongs to, the head
 * included, once each; the items are untouched.
 *
 * Every pointer into the list is invalid afterwards. Handed NULL, does
 * nothing, as free does.
 * @param node Any node of the list, or NULL.
 * @par Cost
 * O(n).
 */
LINKED_LIST_API void LINKED_LIST_CALL list_destroy(list_node* node);
/** @} */

/**
 * @defgroup fields Reading a node
 * @brief A node's neighbours, item and position; nothing here changes the
 * list, and nothing is checked.
 * @{
 */

/**
 * @brief The node's next_node.
 * @param node A node of a live list.
 * @return The node after it; NULL after the last node.
 * @par Cost
 * O(1).
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_next(const list_node* node);

/**
 * @brief The node's prev_node.
 * @param node A node of a live list.
 * @return The node before it; NULL for the head.
 * @par Cost
 * O(1).
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_prev(const list_node* node);

/**
 * @brief The node's item.
 * @param node A data node: the head holds no item.
 * @return The item; NULL when handed the head (which stops a checked build).
 * @par Cost
 * O(1).
 */
LINKED_LIST_API char* LINKED_LIST_CALL list_item(const list_node* node);

/**
 * @brief The node's stored position.
 * @param node A node of a live list.
 * @return 0 for the head, 1..n for the data nodes.
 * @par Cost
 * O(1).
 */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_position(const list_node* node);
/** @} */

/**
 * @defgroup walking Walking a list
 * @brief The head, the first and last nodes, the count and the node at a
 * position; nothing here changes the list.
 * @{
 */

/**
 * @brief The head of the list, found by following prev_node back.
 * @param node Any node of the list.
 * @return The head.
 * @par Cost
 * O(position of node).
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_head(const list_node* node);

/**
 * @brief The first data node.
 * @param node Any node of the list.
 * @return The first data node, or NULL for an empty list.
 * @par Cost
 * O(position of node).
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_first(const list_node* node);

/**
 * @brief The last node of the chain, found forward from node itself.
 * @param node Any node of the list.
 * @return The last data node; the head for an empty list.
 * @par Cost
 * O(n - position of node).
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_last(const list_node* node);

/**
 * @brief The number of data nodes, counted by walking the whole list.
 * @param node Any node of the list.
 * @return The count; 0 for an empty list.
 * @par Cost
 * O(n).
 */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_count(const list_node* node);

/**
 * @brief The node holding position, searched from node toward it in one
 * direction: backward for a lower target, forward for a higher one.
 * @param node Any node of the list; the walk starts there.
 * @param position The position wanted; 0 is the head's.
 * @return The node, or NULL when no node holds the position (a negative
 * one, or one past the last).
 * @par Cost
 * O(distance walked).
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_seek(const list_node* node,
                                                      int32_t position);
/** @} */

/**
 * @defgroup insertion Insertion
 * @brief Linking a new node in: after the last, before a node, at a
 * position. One allocation each; when malloc fails, NULL and the list as
 * it was.
 * @{
 */

/**
 * @brief Links a new node holding item after last, with position last's
 * plus one.
 *
 * Nothing after last is looked at or renumbered: a node that has a
 * successor would lose it (the checked and hardened builds stop
 * instead).
 * @param last The last node of its list (the head of an empty list).
 * @param item The caller's text, stored by pointer.
 * @return The new node, or NULL when malloc fails.
 * @par Cost
 * O(1), one allocation.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_append(list_node* last,
                                                        char* item);

/**
 * @brief Links a new node holding item in front of node: the new node takes
 * node's position, and everything from node on moves up by one.
 * @param node A data node; nothing stands before the head.
 * @param item The caller's text, stored by pointer.
 * @return The new node; NULL when node is the head, or when malloc fails.
 * @par Cost
 * O(n - position of node), one allocation.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_insert_before(list_node* node,
                                                               char* item);

/**
 * @brief Inserts item so that it holds position: the node there and all
 * after it move up by one. Never appends.
 * @param node Any node of the list; the search for the position starts
 * there.
 * @param item The caller's text, stored by pointer.
 * @param position A position a data node holds, 1..n.
 * @return The new node; NULL for position 0, a negative position, one no
 * node holds, or when malloc fails.
 * @par Cost
 * O(n), one allocation.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_insert_at(list_node* node,
                                                           char* item,
                                                           int32_t position);
/** @} */

/**
 * @defgroup sorted_insertion Sorted insertion
 * @brief Inserting at the place that keeps a sorted list sorted, never at
 * the tail.
 * @{
 */

/**
 * @brief Inserts item before the first data node that sorts after it, so
 * that a new item goes after every node equal to it.
 *
 * The data nodes are visited in order, and compare(item, node's item) is
 * called for each until a strictly negative result.
 * @param node Any node of the list.
 * @param item The caller's text, stored by pointer.
 * @param compare The comparison; it must return normally.
 * @return The new node, or NULL in three cases, all with nothing inserted:
 * the list is empty (compare was never called), no node sorts after item
 * (every call gave 0 or more: use `list_append` for the tail), or malloc
 * failed (some call gave a negative result). A caller that must tell the
 * last two apart notes, in its comparison, whether it gave a negative
 * result.
 * @par Cost
 * O(n), with up to n comparisons and one allocation.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_insert_sorted(list_node* node, char* item, list_compare_fn compare);

/**
 * @brief Inserts as `list_insert_sorted` does, calling compare(item, node's
 * item, data): the same result, and the same comparisons in the same order.
 * @param node Any node of the list.
 * @param item The caller's text, stored by pointer.
 * @param compare The comparison; it must return normally.
 * @param data Handed to every call of compare, untouched.
 * @return As `list_insert_sorted`.
 * @par Cost
 * O(n), with up to n comparisons and one allocation.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_insert_sorted_with_data(
    list_node* node, char* item, list_compare_data_fn compare, void* data);
/** @} */

/**
 * @defgroup sorting Sorting
 * @brief A stable, in-place merge sort that relinks the nodes, the same
 * sort through a buffer, a radix sort of texts in byte order, and the merge
 * of two sorted lists.
 * @{
 */

/**
 * @brief Sorts the data nodes into ascending order as compare sees it,
 * stably (nodes that compare equal keep their order), by relinking them.
 *
 * Every node pointer keeps its item, and positions are renumbered 1..n.
 * compare is called with an item from the earlier run as its left
 * argument; a result of 0 or less keeps the left node first. An empty list
 * or a single node is never compared. A comparison that throws or jumps out
 * leaves the list broken.
 * @param node Any node of the list.
 * @param compare The comparison; it must return normally.
 * @return The head, even when handed a data node.
 * @par Cost
 * O(n log n) comparisons, O(1) space; allocates nothing and cannot fail.
 * `list_sort_buffered` reaches the same order faster on long lists, with a
 * buffer of 32 bytes per node.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_sort(list_node* node,
                                                      list_compare_fn compare);

/**
 * @brief Sorts as `list_sort` does, calling compare(left, right, data): the
 * same merges, the same comparisons in the same order, and the same result.
 * @param node Any node of the list.
 * @param compare The comparison; it must return normally.
 * @param data Handed to every call of compare, untouched.
 * @return The head.
 * @par Cost
 * O(n log n) comparisons, O(1) space; allocates nothing and cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_sort_with_data(list_node* node, list_compare_data_fn compare, void* data);

/**
 * @brief Sorts as `list_sort` does, to the same order, through a buffer:
 * faster on long lists, at the cost of memory while it runs.
 *
 * The result is `list_sort`'s: stable, every node pointer keeping its item,
 * positions 1..n, the head returned. The way there differs. One walk copies
 * each node's item and address into a buffer from malloc, the buffer is
 * merge sorted, and one pass relinks the nodes in its order; the buffer is
 * freed before the call returns. The comparisons are not `list_sort`'s:
 * runs of eight neighbours are sorted by insertion, then merged pairwise,
 * the width doubling, so compare is still called with an item that stood
 * earlier as its left argument, a result of 0 or less keeping it first, but
 * on other pairs and in another order. Input already sorted, or in
 * strictly falling order, is recognised first and costs n - 1
 * comparisons and no merge; any other input pays the comparisons it took
 * to see that it is neither.
 *
 * Pick it over `list_sort` where a sort's speed matters and the memory is
 * there: from a few thousand nodes on it is faster, about twice as fast
 * once the list outgrows the caches, since comparisons then read a
 * contiguous array instead of chasing nodes. Pick `list_sort` where no
 * allocation may happen, or where memory is short.
 * @param node Any node of the list.
 * @param compare The comparison; it must return normally.
 * @return The head, even when handed a data node.
 * @par Cost
 * O(n log n) comparisons, fewer than n (ceil(log2(n / 8)) + 4). The
 * buffer holds two (item, node) pairs per node, four pointers: 32 bytes per
 * node on a 64-bit system, 16 on a 32-bit one; while it grows during the
 * walk, realloc may briefly hold one pair more per node. An empty list or a
 * single node allocates nothing.
 * @par Failed allocation
 * Nothing is lost: when the buffer cannot be had or grown, the list is
 * still untouched, and it is sorted by `list_sort`'s merges instead. The
 * call cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_sort_buffered(list_node* node, list_compare_fn compare);

/**
 * @brief Sorts as `list_sort_buffered` does, calling compare(left, right,
 * data); when the buffer cannot be had, by `list_sort_with_data`'s merges.
 * @param node Any node of the list.
 * @param compare The comparison; it must return normally.
 * @param data Handed to every call of compare, untouched.
 * @return The head.
 * @par Cost
 * As `list_sort_buffered`'s.
 * @par Failed allocation
 * As `list_sort_buffered`'s: the call cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_sort_buffered_with_data(
    list_node* node, list_compare_data_fn compare, void* data);

/**
 * @brief Sorts as `list_sort_buffered_with_data` does, and stores the
 * sorted list's last node in *last: the head when the list is empty.
 *
 * For a caller who appends after sorting, or keeps the last node at hand
 * as linked_list.hpp does. Finding it afterwards with `list_last` is a walk
 * over nodes the sort has just scattered through memory, which on a long
 * list costs about as much as the relinking itself; the relinking pass
 * meets the last node anyway.
 * @param node Any node of the list.
 * @param compare The comparison; it must return normally.
 * @param data Handed to every call of compare, untouched.
 * @param last Where the last node goes; not NULL.
 * @return The head.
 * @par Cost
 * As `list_sort_buffered`'s; when the buffer cannot be had, `list_sort`'s
 * merges and then a walk to the last node.
 * @par Failed allocation
 * As `list_sort_buffered`'s: the call cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_sort_buffered_with_last(list_node* node, list_compare_data_fn compare,
                             void* data, list_node** last);

/**
 * @brief Sorts the data nodes by the bytes of their texts, as strcmp orders
 * them (unsigned bytes; a text before any longer one it begins), stably,
 * with no comparison function: faster than any sort that calls one.
 *
 * Every node pointer keeps its item, positions are renumbered 1..n, and
 * the head is returned; equal texts keep their order. One walk copies each
 * node's address and the first eight bytes of its text into a buffer from
 * malloc, the buffer is radix sorted by those bytes, and only texts that
 * share them are read eight bytes further, and so on; one pass relinks the
 * nodes in the buffer's order, and the buffer is freed before the call
 * returns. Input already sorted, or in falling order (equal texts
 * allowed), is recognised first. No byte of a text after its terminating
 * zero is read.
 * @param node Any node of the list; every data node's item a text, not
 * NULL.
 * @return The head, even when handed a data node.
 * @par Cost
 * O(n k / 8) for the k first bytes that tell the texts apart: a radix pass
 * over the buffer for each of the 8 bytes of a key that the texts do not
 * all share, and a key read from each text at each depth it is looked at;
 * no comparison of whole texts but for runs of fewer than 64 entries and
 * texts sharing more than 256 bytes. The buffer holds two (key, node)
 * pairs per node, a key being 8 bytes: 32 bytes per node on a 64-bit
 * system, 24 on a 32-bit one (32 where 64-bit integers align to 8 bytes,
 * as on Windows); while it grows during the walk, realloc may briefly hold
 * one pair more per node. An empty list or a single node allocates
 * nothing.
 * @par Failed allocation
 * Nothing is lost: when the buffer cannot be had or grown, the list is
 * still untouched, and it is sorted by `list_sort`'s merges, by strcmp,
 * instead (O(n log n) comparisons). The call cannot fail.
 * @par Checked and hardened builds
 * The hardened build checks each step of the gathering walk (the link
 * back and the position) and of the walk back to the head; the checked
 * build also stops on a NULL node.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_sort_text(list_node* node);

/**
 * @brief Sorts as `list_sort_text` does, and stores the sorted list's last
 * node in *last: the head when the list is empty. Given the list's last
 * node on entry, it gathers from both ends at once, which on a list whose
 * nodes lie scattered through memory (after an earlier sort or edits)
 * halves the time the gathering walk waits on memory.
 *
 * For a caller who keeps the last node at hand, as linked_list.hpp does.
 * @param node Any node of the list.
 * @param last On entry the list's last node, or NULL when the caller does
 * not know it (a checked build stops on a node with a successor); on
 * return the sorted list's last node. Not NULL itself.
 * @return The head.
 * @par Cost
 * As `list_sort_text`'s; when the buffer cannot be had, `list_sort`'s
 * merges and then a walk to the last node.
 * @par Failed allocation
 * As `list_sort_text`'s: the call cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_sort_text_with_last(list_node* node, list_node** last);

/**
 * @brief Merges the data nodes of other's list into into's list, both
 * sorted as compare sees it, so that into's list is sorted and holds them
 * all; stable, a tie taking into's node first. A list merged into itself
 * is left as it was, uncompared (a checked build stops).
 *
 * compare(left, right, data) is called with an item of into's list as
 * left and one of other's as right; a result of 0 or less takes into's
 * node first. The nodes are relinked, so every node pointer keeps its
 * item, and into's list is numbered 1..n + m in the same walk. other's
 * list keeps its head and is left empty. Merging lists that are not
 * sorted gives a list that is not either, but whole.
 * @param into Any node of the receiving list.
 * @param other Any node of the giving list, another list.
 * @param compare The comparison; it must return normally.
 * @param data Handed to every call of compare, untouched.
 * @return into's head.
 * @par Cost
 * O(n + m) for n nodes in into's list and m in other's, with at most
 * n + m - 1 comparisons; allocates nothing and cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_merge_with_data(list_node* into, list_node* other,
                     list_compare_data_fn compare, void* data);
/** @} */

/**
 * @defgroup moving Moving nodes
 * @brief Relinking nodes without allocating: reversing a list, moving one
 * list's nodes into another, moving a node or a run elsewhere.
 * @{
 */

/**
 * @brief Reverses the order of the data nodes by relinking them: every
 * node pointer keeps its item, and positions are renumbered 1..n.
 *
 * The relinking walks back from the last node to the head, numbering as it
 * goes; handed another node, the call first walks forward from it to the
 * last one.
 * @param node Any node of the list: the last one saves the walk to it.
 * @return The head, even when handed a data node.
 * @par Cost
 * O(n): one pass over the list when handed its last node, a walk forward
 * from node to the last one besides. Allocates nothing and cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_reverse(list_node* node);

/**
 * @brief Moves every data node of the list other belongs to, in order, into
 * after's list, to follow after, and renumbers after's list from after on.
 *
 * other's list keeps its head and is left empty. Handed two nodes of one
 * list, it changes nothing and returns NULL (a checked build stops): the
 * walk over other's nodes would pass after, which it notices by the
 * number it gives after.
 * @param after A node of the receiving list: its head puts the nodes in
 * front, its last node at the end.
 * @param other Any node of the giving list, another list.
 * @return The first node moved, or NULL when other's list was empty or is
 * after's own (then nothing changes).
 * @par Cost
 * O(position of other + m + n - position of after), for m nodes moved;
 * allocates nothing and cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_splice(list_node* after,
                                                        list_node* other);

/**
 * @brief Moves the data node node to follow after, in node's own list or in
 * another: moving to the front of a list, as a cache moves what it just
 * used, is list_move(head, node).
 *
 * Within one list only the nodes between the old place and the new one
 * are renumbered; between two lists, each list from the point it changed.
 * Moving a node after itself or after its own predecessor changes nothing.
 * Whether the two are of one list is told from their stored positions, by
 * a walk back over the difference between them.
 * @param after A node of the receiving list: its head puts node first.
 * @param node A data node; the head cannot be moved (a checked build
 * stops).
 * @return node.
 * @par Cost
 * Within one list O(|position of after - position of node|); between two
 * lists O(n + m) for the two lists' n and m nodes. Allocates nothing and
 * cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_move(list_node* after,
                                                      list_node* node);

/**
 * @brief Moves the run of data nodes first to last, both included, to
 * follow after, in their own list or another, keeping their order: as
 * `list_move`, for k nodes at once.
 * @param after A node of the receiving list, not inside the run (a checked
 * build stops there); the run's own predecessor changes nothing.
 * @param first The run's first node, a data node.
 * @param last The run's last node: first itself or a node after it in the
 * same list (a checked build stops otherwise).
 * @return first.
 * @par Cost
 * Within one list O(k + |position of after - position of first|); between
 * two lists O(n + m). The checked build also walks the run, O(k).
 * Allocates nothing and cannot fail.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_move_range(list_node* after,
                                                            list_node* first,
                                                            list_node* last);
/** @} */

/**
 * @defgroup search Search by item
 * @brief Finding a data node by the identity of its item: the pointer,
 * never the text.
 * @{
 */

/**
 * @brief The first data node whose item is the pointer item; equal text at
 * another address does not match.
 * @param node Any node of the list.
 * @param item The item pointer sought.
 * @return The node, or NULL when no data node holds the pointer.
 * @par Cost
 * O(n).
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_find_item(const list_node* node, const char* item);

/**
 * @brief The position of the first data node holding the pointer item.
 * @param node Any node of the list.
 * @param item The item pointer sought.
 * @return The position, or 0 when no data node holds the pointer (0 is
 * the head's alone).
 * @par Cost
 * O(n).
 */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_position_of(const list_node* node,
                                                          const char* item);

/**
 * @brief The first data node, in position order, whose item compare finds
 * equal to key: compare(item, key, data) == 0. The search by text that
 * `list_find_item`'s search by pointer is not.
 * @param node Any node of the list.
 * @param key Handed to every call of compare as its right argument; the
 * library never reads it.
 * @param compare The comparison; it must return normally.
 * @param data Handed to every call of compare, untouched.
 * @return The node, or NULL when no data node matches (compare is called
 * once for each data node then).
 * @par Cost
 * O(n), with up to n comparisons.
 */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_find_matching(const list_node* node, const char* key,
                   list_compare_data_fn compare, void* data);
/** @} */

/**
 * @defgroup removal Removal
 * @brief Unlinking and freeing data nodes, never their items.
 * @{
 */

/**
 * @brief Unlinks node, renumbers the nodes after it (each one lower) and
 * frees it; its item is not released.
 *
 * Any pointer to node is invalid afterwards.
 * @param node A data node; handed the head, does nothing.
 * @par Cost
 * O(n - position of node).
 */
LINKED_LIST_API void LINKED_LIST_CALL list_remove(list_node* node);

/**
 * @brief Unlinks and frees the data nodes from first up to, not including,
 * last, and renumbers the nodes after them once; no item is released.
 *
 *
 * Pointers to the removed nodes are invalid afterwards.
 * @param first The first node to remove; handed the head, does nothing.
 * @param last NULL (through the last node), first itself (nothing is
 * removed), or a node after first in its list.
 * @par Cost
 * One walk over what is removed and one over what follows, whatever is
 * removed: O(n - position of first), where removing k nodes one by one
 * costs O(k n).
 */
LINKED_LIST_API void LINKED_LIST_CALL list_remove_range(list_node* first,
                                                        list_node* last);

/**
 * @brief Unlinks and frees every data node whose item predicate picks, in
 * one walk that also renumbers the nodes kept; no item is released.
 *
 * predicate(item, data) is called once for each data node, in position
 * order. A node picked is unlinked at once but freed only after the last
 * call of predicate, so that until the call returns every node it picked
 * is still readable, its item unchanged (its links no longer describe the
 * list): a predicate may compare with an item, or read a node, that an
 * earlier call picked. Pointers to the removed nodes are invalid
 * afterwards.
 *
 * To remove nodes while walking a list by hand, take the successor before
 * the node goes: `list_node* next = list_next(n);`, then
 * `list_remove(n);`, then go on from `n = next;` (n itself is freed). Each
 * `list_remove` renumbers what follows it, so such a loop costs O(k n) for
 * k nodes removed; `list_remove_if` does the same in O(n).
 * @param node Any node of the list.
 * @param predicate The test; it must return normally.
 * @param data Handed to every call of predicate, untouched.
 * @return The number of nodes removed.
 * @par Cost
 * O(n), with n calls of predicate; allocates nothing and cannot fail.
 */
LINKED_LIST_API int32_t LINKED_LIST_CALL
list_remove_if(list_node* node, list_predicate_fn predicate, void* data);
/** @} */

/**
 * @defgroup notice Version notice
 * @brief The one operation that touches the user interface.
 * @{
 */

/**
 * @brief Shows the modal notice "Double Linked List Library Version 1.00",
 * captioned "Version", with one OK button, owned by the calling thread's
 * active window (or by none), and blocks until the user closes it.
 *
 * On Windows it is a message box. Elsewhere the notice appears on the
 * controlling terminal (never on standard output or standard error) and is
 * closed with Return; without a controlling terminal nothing is shown.
 * @return The code of the button that closed it (IDOK, 1), or 0 when it
 * could not be shown.
 * @par Cost
 * As long as the user takes.
 */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_about(void);
/** @} */

#ifdef __cplusplus
}
#endif

#endif /* LINKED_LIST_H */
