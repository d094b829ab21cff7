/* SPDX-License-Identifier: MIT */
/*
 * The straightforward pass-by-pass bottom-up merge sort: the reference the
 * library's sort must match merge for merge.
 */
#ifndef REFERENCE_SORT_H
#define REFERENCE_SORT_H

#include "linked_list.h"

/* Sorts as list_sort promises, one walk over the whole chain per run width
 * (1, 2, 4, ...) until a pass makes at most one merge. Returns the head. */
list_node* reference_sort(list_node* node, list_compare_fn compare);

#endif /* REFERENCE_SORT_H */
