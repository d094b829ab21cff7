/* SPDX-License-Identifier: MIT */
/*
 * What the list's sources share and callers never see.
 */
#ifndef LIST_INTERNAL_H
#define LIST_INTERNAL_H

#include "linked_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One uninitialised node from malloc, or NULL. Every node of every list comes
 * from here and goes back through list_node_free, so that this pair is the
 * single place where nodes meet the allocator (the tests put a counting,
 * failing pair in its stead at link time). */
list_node* list_node_alloc(void);
void list_node_free(list_node* node);

/* Restores the invariant from start to the end of the chain: start gets
 * position, each following node the next higher number and its back link to
 * the node before it. Nothing before start is looked at, so the list is whole
 * again whenever start already sits at the right place with that position.
 * O(nodes from start to the end). */
void list_renumber(list_node* start, int32_t position);

#ifdef __cplusplus
}
#endif

#endif /* LIST_INTERNAL_H */
