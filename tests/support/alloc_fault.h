/* SPDX-License-Identifier: MIT */
/*
 * A counting, failing node allocator, linked in place of the library's own
 * (list_memory.cpp) so that tests can make any chosen allocation fail and
 * see every node that was not given back; the same for the buffered sort's
 * buffer. Fresh nodes come filled with a
 * poison pattern, so that no test passes on memory that happened to be
 * zero.
 */
#ifndef ALLOC_FAULT_H
#define ALLOC_FAULT_H

#include <stddef.h>

/* Every byte of a node this allocator hands out, until the operation that
 * asked for it sets the fields. */
constexpr unsigned char alloc_fault_poison = 0xA5;

/* The n-th node allocation from now on (1 for the next) returns NULL, once;
 * 0 cancels a pending failure. */
void alloc_fault_fail_at(long n);

/* True once the failure asked for has happened, until the next fail_at. */
bool alloc_fault_fired();

/* Node allocations requested so far, failed ones included. */
long alloc_fault_requests();

/* Nodes allocated and not yet freed. */
long alloc_fault_live();

/* The same for the buffered sort's scratch buffer: the n-th request for a
 * block or a larger one (1 for the next) fails, once, and 0 cancels; the
 * requests made, the blocks held, and the largest block asked for since
 * the last fail_buffer_at. */
void alloc_fault_fail_buffer_at(long n);
long alloc_fault_buffer_requests();
long alloc_fault_buffers_live();
size_t alloc_fault_buffer_peak();

#endif /* ALLOC_FAULT_H */
