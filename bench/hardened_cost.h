/* SPDX-License-Identifier: MIT */
/*
 * The calls hardened_cost times, as one table per build of the library:
 * the plain one under the header's names, and the hardened one under the
 * names hardened_names.h gives it.
 */
#ifndef HARDENED_COST_H
#define HARDENED_COST_H

#include "linked_list.h"

struct api {
  list_node* (*create)(void);
  void (*destroy)(list_node*);
  list_node* (*append)(list_node*, char*);
  list_node* (*insert_at)(list_node*, char*, int32_t);
  void (*remove)(list_node*);
  list_node* (*seek)(const list_node*, int32_t);
  list_node* (*splice)(list_node*, list_node*);
  list_node* (*move)(list_node*, list_node*);
  int32_t (*count)(const list_node*);
  list_node* (*find_item)(const list_node*, const char*);
  list_node* (*sort)(list_node*, list_compare_fn);
  list_node* (*sort_buffered)(list_node*, list_compare_fn);
};

extern const api plain_api;
extern const api hardened_api;

#endif /* HARDENED_COST_H */
