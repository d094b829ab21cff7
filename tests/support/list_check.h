/* SPDX-License-Identifier: MIT */
/*
 * The one check of a whole list: links both ways, positions and items.
 */
#ifndef LIST_CHECK_H
#define LIST_CHECK_H

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "linked_list.h"

/* Holds test texts at addresses that never move, so that their pointers can
 * serve as list items and be compared by identity. */
class Texts {
public:
  char* operator()(const char* text) {
    store_.emplace_back(text);
    return store_.back().data();
  }

private:
  std::deque<std::string> store_;
};

/* Success when the list that node belongs to is a head (no predecessor,
 * position 0, no item) followed by exactly items, by pointer, in order, each
 * node linked back to the one before it, numbered 1..n, the last without a
 * successor, and list_count agreeing. */
::testing::AssertionResult list_holds(list_node* node,
                                      const std::vector<const char*>& items);

/* A new list holding items in order, built by appends; the test program
 * aborts when memory runs out, since no fixture can be had then. */
list_node* list_of(const std::vector<char*>& items);

/* The items of the list in chain order. */
std::vector<const char*> items_of(list_node* node);

/* Comparison functions for the library's callbacks. by_text is strcmp;
 * by_first_byte sees only the first byte, so "B1" and "B2" tie. */
extern "C" int32_t by_text(const char* left, const char* right);
extern "C" int32_t by_first_byte(const char* left, const char* right);

/* by_first_byte, recording every call's (left, right) in compare_calls. */
extern std::vector<std::pair<const char*, const char*>> compare_calls;
extern "C" int32_t recorded_by_first_byte(const char* left, const char* right);

#endif /* LIST_CHECK_H */
