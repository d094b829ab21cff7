/* SPDX-License-Identifier: MIT */
/*
 * linked_list: a doubly linked list of caller-owned text items.
 *
 * A list is one head node followed by zero or more data nodes, linked both
 * ways. The head is the one node without a predecessor and holds position 0;
 * the data nodes hold positions 1 to n in chain order, stored in the nodes and
 * kept consecutive by every operation that links or unlinks a node. Any node
 * of a list stands for the whole list: whole-list operations first walk back
 * to the head, so they may be handed the head or any data node.
 *
 * Ownership: the library owns the nodes (one malloc block each, released with
 * free by list_remove and list_destroy only). Items are the caller's: the
 * library stores and compares their pointers and never copies, reads or
 * releases the text, except through the caller's comparison function.
 *
 * Failure is reported only through the result: none (NULL) from operations
 * that return a node, 0 from list_position_of. An operation that allocates
 * does so before it touches a link, so when malloc fails it returns NULL and
 * every link and position is as it was. Nothing here logs, stops the
 * process or writes to standard output or standard error (list_about shows
 * its notice on the terminal, which is its purpose), and nothing checks
 * preconditions: node arguments must be nodes of a live list (never NULL). The
 * one exception is a library configured with LINKED_LIST_CHECKED, a development
 * build that tests every precondition it can cheaply and stops the process with
 * one line on stderr when one is broken. The library has no global state; one
 * list must not be used by two threads at once.
 *
 * Operations that only read take a const list_node* and, like strchr, hand
 * back a plain list_node*: the const belongs to the caller's view, not to
 * the list.
 *
 * A comparison function must return to its caller: it must not throw a C++
 * exception or longjmp out of list_sort or list_insert_sorted, which would
 * leave the list half relinked, with nodes unreachable and leaked.
 *
 * Built with -DLINKED_LIST_CHECKED=ON (for development and tests, never
 * needed in production), the library tests each precondition it can test
 * cheaply (NULL nodes and comparisons, list_append handed a node with a
 * successor, list_item handed the head, a neighbour that does not link back
 * to a node an operation touches) and on a violation writes one line to
 * standard error, "linked_list: <operation>: <rule> (node <address>,
 * position <n>)" (the node the rule was broken at; the part in brackets is
 * left out when that node is NULL), and aborts. The plain build checks
 * nothing and costs nothing for it.
 *
 * Costs below use n for the number of data nodes.
 */
#ifndef LINKED_LIST_H
#define LINKED_LIST_H

#include <stdint.h>

/* The library's version, here and nowhere else: the build, the shared
 * library's name and the package files all take it from these. */
#define LINKED_LIST_VERSION_MAJOR 1
#define LINKED_LIST_VERSION_MINOR 0
#define LINKED_LIST_VERSION_PATCH 0

/* How the declarations are marked. A program using liblinked_list.dll
 * defines LINKED_LIST_SHARED, so that its calls go straight through the
 * import table (dllimport); the DLL itself exports what linked_list.def
 * lists, and nothing else. A shared library elsewhere exports the
 * functions by their visibility. */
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

/* Every function, and every comparison a caller hands in, uses the C
 * calling convention, named on Windows so that a program whose default is
 * another one (/Gz, -mrtd: stdcall) still calls the library and is called
 * back by it correctly; such a program marks its comparison functions
 * LINKED_LIST_CALL too. */
#if defined(_WIN32)
#define LINKED_LIST_CALL __cdecl
#else
#define LINKED_LIST_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct list_node list_node;

/* One node. The head has no prev_node, position 0 and no item. */
struct list_node {
  list_node* prev_node; /* NULL for the head */
  list_node* next_node; /* NULL for the last node */
  int32_t position;     /* 0 for the head, 1..n for the data nodes */
  char* item;           /* the caller's text; NULL in the head */
};

/* Callers read these fields directly, and programs in other languages lay
 * the record out by hand, so its layout is part of the interface: the four
 * fields in this order at pointer alignment, 16 bytes on a 32-bit target
 * and 32 on a 64-bit one. Checked where the compiler can (C11, C++11),
 * without a further header: the field order where it has a built-in
 * offsetof, the size everywhere. */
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

/* Negative when left sorts first, 0 when equal, positive when left sorts
 * after right. It must return normally: no exception, no longjmp. */
typedef int32_t(LINKED_LIST_CALL* list_compare_fn)(const char* left,
                                                   const char* right);

/* The same, with the caller's data pointer handed to every call untouched:
 * for a comparison that needs a locale, a key column or a direction, with
 * no global to carry it. */
typedef int32_t(LINKED_LIST_CALL* list_compare_data_fn)(const char* left,
                                                        const char* right,
                                                        void* data);

/* ---- Creation and release ---------------------------------------------- */

/* A new empty list: its head, with no item (NULL). NULL when malloc fails,
 * with nothing else done. O(1), one allocation. */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_create(void);

/* Releases every node of the list that node belongs to, the head included,
 * once each; the items are untouched. Every pointer into the list is invalid
 * afterwards. O(n). */
LINKED_LIST_API void LINKED_LIST_CALL list_destroy(list_node* node);

/* ---- Navigation (nothing here changes the list) ------------------------- */

/* The node's next_node: NULL after the last node. O(1). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_next(const list_node* node);

/* The node's prev_node: NULL for the head. O(1). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_prev(const list_node* node);

/* The node's item. Meant for data nodes: the head holds no item, so handed
 * the head it gives NULL (and stops a checked build). O(1). */
LINKED_LIST_API char* LINKED_LIST_CALL list_item(const list_node* node);

/* The node's stored position: 0 for the head. O(1). */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_position(const list_node* node);

/* The head of the list: follows prev_node back from node. O(position). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_head(const list_node* node);

/* The first data node, or NULL for an empty list. O(position of node). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_first(const list_node* node);

/* The last node of the chain, found forward from node itself; the head for
 * an empty list. O(n - position of node). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_last(const list_node* node);

/* The number of data nodes, counted by walking the whole list: 0 when empty.
 * O(n). */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_count(const list_node* node);

/* The node holding position, searched from node toward it in one direction
 * (backward for a lower target, forward for a higher one); NULL when no node
 * holds it (negative, or past the last). O(distance walked). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_seek(const list_node* node,
                                                      int32_t position);

/* ---- Insertion (one allocation each; on failure NULL, list unchanged) --- */

/* Links a new node holding item after last, with position last's plus one.
 * last must be the last node of its list (the head of an empty list): nothing
 * after it is looked at or renumbered, and a node that has a successor would
 * lose it (a checked build stops instead). Returns the new node, or NULL
 * when malloc fails. O(1). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_append(list_node* last,
                                                        char* item);

/* Links a new node holding item in front of node, which must be a data node;
 * the new node takes node's position and everything from node on moves up
 * by one. Returns the new node; NULL when node is the head or malloc fails.
 * O(n - position of node). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_insert_before(list_node* node,
                                                               char* item);

/* Inserts item so that it holds position, which must already be held by a
 * data node (1..n): the node there and all after it move up by one. Never
 * appends. Returns the new node; NULL for position 0, a negative position,
 * one no node holds, or when malloc fails. O(n). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_insert_at(list_node* node,
                                                           char* item,
                                                           int32_t position);

/* Inserts item before the first data node that compare(item, node's item)
 * finds sorting after it (a strictly negative result), so a new item goes
 * after every node equal to it. Returns the new node; NULL when the list is
 * empty, when no node sorts after item (nothing is inserted: use list_append
 * for the tail), or when malloc fails. O(n) with up to n comparisons.
 * compare must return normally (see the top of this header). */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_insert_sorted(list_node* node, char* item, list_compare_fn compare);

/* list_insert_sorted with compare(item, node's item, data): the same result
 * and the same comparisons, in the same order. */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_insert_sorted_with_data(
    list_node* node, char* item, list_compare_data_fn compare, void* data);

/* ---- Sorting ------------------------------------------------------------ */

/* Sorts the data nodes into ascending order as compare sees it, stably (nodes
 * that compare equal keep their order), by relinking the existing nodes:
 * every node pointer keeps its item, and positions are renumbered 1..n.
 * compare is called with an item from the earlier run as its left argument;
 * a result of 0 or less keeps the left node first. Returns the head, even
 * when handed a data node. Allocates nothing and cannot fail; an empty list
 * or a single node is never compared. O(n log n) comparisons, O(1) space.
 * compare must return normally: a comparison that throws or jumps out
 * leaves the list broken. */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_sort(list_node* node,
                                                      list_compare_fn compare);

/* list_sort with compare(left, right, data): the same merges and the same
 * comparisons, in the same order, and the same result. */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_sort_with_data(list_node* node, list_compare_data_fn compare, void* data);

/* ---- Moving nodes (nothing allocated; nothing can fail) ----------------- */

/* Reverses the order of the data nodes by relinking them: every node pointer
 * keeps its item, and positions are renumbered 1..n. Returns the head, even
 * when handed a data node. O(n). */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_reverse(list_node* node);

/* Moves every data node of the list other belongs to (any node of it), in
 * order, into after's list, to follow after (the head: in front; the last
 * node: at the end), and renumbers after's list from after on. other's list
 * keeps its head and is left empty. The two must be different lists.
 * Returns the first node moved, or NULL when other's list was empty (then
 * nothing changes). O(position of other + m + n - position of after), for m
 * nodes moved. */
LINKED_LIST_API list_node* LINKED_LIST_CALL list_splice(list_node* after,
                                                        list_node* other);

/* ---- Search by item identity and removal -------------------------------- */

/* The first data node whose item is the pointer item (identity: equal text at
 * another address does not match), or NULL. O(n). */
LINKED_LIST_API list_node* LINKED_LIST_CALL
list_find_item(const list_node* node, const char* item);

/* The position of the first data node holding the pointer item, or 0 when no
 * data node holds it (0 is the head's alone). O(n). */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_position_of(const list_node* node,
                                                          const char* item);

/* Unlinks node, renumbers the nodes after it (each one lower) and frees it;
 * its item is not released. Handed the head, does nothing. Any pointer to
 * node is invalid afterwards. O(n - position of node). */
LINKED_LIST_API void LINKED_LIST_CALL list_remove(list_node* node);

/* Unlinks and frees the data nodes from first up to, not including, last,
 * and renumbers the nodes after them once; no item is released. last is
 * NULL (through the last node), first itself (nothing is removed), or a
 * node after first in its list. Handed the head as first, does nothing.
 * Pointers to the removed nodes are invalid afterwards. One walk over what
 * is removed and one over what follows, whatever is removed: O(n - position
 * of first), where removing k nodes one by one costs O(k n). */
LINKED_LIST_API void LINKED_LIST_CALL list_remove_range(list_node* first,
                                                        list_node* last);

/* ---- Version notice ----------------------------------------------------- */

/* Shows the modal notice "Double Linked List Library Version 1.00", caption
 * "Version", one OK button, owned by the calling thread's active window (or
 * by none), and returns the code of the button that closed it (IDOK, 1), or
 * 0 when it could not be shown. Blocks until the user closes it. On Windows
 * this is a message box; elsewhere the notice appears on the controlling
 * terminal (never on standard output or standard error) and is closed with
 * Return; without a controlling terminal nothing is shown and 0 returned. */
LINKED_LIST_API int32_t LINKED_LIST_CALL list_about(void);

#ifdef __cplusplus
}
#endif

#endif /* LINKED_LIST_H */
