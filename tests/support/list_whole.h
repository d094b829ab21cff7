/* SPDX-License-Identifier: MIT */
/*
 * What a whole list is, checked with no test framework, so that the tests
 * (through list_check.h's list_holds) and the fuzz target share one check;
 * and the comparisons both hand the library.
 */
#ifndef LIST_WHOLE_H
#define LIST_WHOLE_H

#include <string>
#include <vector>

#include "linked_list.h"

/* Empty when the list that node belongs to is a head (no predecessor,
 * position 0, no item) followed by exactly items, by pointer, in order, each
 * node linked back to the one before it, numbered 1..n, the last without a
 * successor, and list_count agreeing; otherwise what is wrong. */
std::string list_mismatch(const list_node* node,
                          const std::vector<const char*>& items);

/* Comparison functions for the library's callbacks. by_text is strcmp;
 * by_first_byte sees only the first byte, so "B1" and "B2" tie. */
extern "C" int32_t by_text(const char* left, const char* right);
extern "C" int32_t by_first_byte(const char* left, const char* right);

#endif /* LIST_WHOLE_H */
