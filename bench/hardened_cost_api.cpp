/* SPDX-License-Identifier: MIT */
/*
 * One table of calls, compiled twice: as it stands, for the plain library,
 * and with HARDENED_COST_NAMES beside the hardened copy, where
 * hardened_names.h, included first, renames every call.
 */
#ifdef HARDENED_COST_NAMES
#define HARDENED_COST_TABLE hardened_api
#else
#define HARDENED_COST_TABLE plain_api
#endif
#include "hardened_cost.h"

extern const api HARDENED_COST_TABLE = {
    list_create, list_destroy,   list_append, list_insert_at,
    list_remove, list_seek,      list_splice, list_move,
    list_count,  list_find_item, list_sort,   list_sort_buffered,
};
