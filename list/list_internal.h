/* SPDX-License-Identifier: MIT */
/*
 * What the list's sources share and callers never see. Every name here
 * carries the lnkl_ prefix: the library defines no global symbol but the
 * public list_ functions and these, so a program is free to use any other
 * name, list_renumber included.
 */
#ifndef LNKL_LIST_INTERNAL_H
#define LNKL_LIST_INTERNAL_H

#include "linked_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One uninitialised node from malloc, or NULL. Every node of every list comes
 * from here and goes back through lnkl_node_free, so that this pair is the
 * single place where nodes meet the allocator (the tests put a counting,
 * failing pair in its stead at link time). */
list_node* lnkl_node_alloc(void);
void lnkl_node_free(list_node* node);

/* Gives start the number position and each node after it, along next_node
 * to the end of the chain, the next higher number. Nothing before start is
 * looked at, and no link is changed, so the positions are whole again
 * whenever start already holds the right one. O(nodes from start to the
 * end). */
void lnkl_renumber(list_node* start, int32_t position);

#ifdef __cplusplus
}
#endif

#endif /* LNKL_LIST_INTERNAL_H */
