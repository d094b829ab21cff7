/* SPDX-License-Identifier: MIT */
#include "alloc_fault.h"

#include <stdlib.h>
#include <string.h>

#include "list_internal.h"

namespace {
long countdown = 0;
bool fired = false;
long requests = 0;
long live = 0;
long buffer_countdown = 0;
long buffer_requests = 0;
long buffers_live = 0;
size_t buffer_peak = 0;
} // namespace

void alloc_fault_fail_at(long n) {
  countdown = n;
  fired = false;
}

bool alloc_fault_fired() { return fired; }

long alloc_fault_requests() { return requests; }

long alloc_fault_live() { return live; }

list_node* lnkl_node_alloc(void) {
  ++requests;
  if (countdown > 0 && --countdown == 0) {
    fired = true;
    return nullptr;
  }
  auto* node = static_cast<list_node*>(malloc(sizeof(list_node)));
  if (node == nullptr) return nullptr;
  ++live;
  /* Not the zeros a fresh page would give: a field an operation forgets to
   * set shows as a wild pointer or a strange number in every build. */
  memset(node, alloc_fault_poison, sizeof *node);
  return node;
}

void lnkl_node_free(list_node* node) {
  if (node == nullptr) return;
  --live;
  /* A node read after its release shows too. Through a volatile pointer:
   * a compiler may drop a plain memset of a block about to be freed. */
  volatile unsigned char* bytes = reinterpret_cast<unsigned char*>(node);
  for (size_t i = 0; i < sizeof *node; ++i) bytes[i] = alloc_fault_poison;
  free(node);
}

void alloc_fault_fail_buffer_at(long n) {
  buffer_countdown = n;
  buffer_peak = 0;
}

long alloc_fault_buffer_requests() { return buffer_requests; }

long alloc_fault_buffers_live() { return buffers_live; }

size_t alloc_fault_buffer_peak() { return buffer_peak; }

void* lnkl_buffer_resize(void* block, size_t bytes) {
  ++buffer_requests;
  if (bytes > buffer_peak) buffer_peak = bytes;
  /* A failed request leaves the block the caller holds, as realloc does. */
  if (buffer_countdown > 0 && --buffer_countdown == 0) return nullptr;
  void* resized = realloc(block, bytes);
  if (resized != nullptr && block == nullptr) ++buffers_live;
  return resized;
}

void lnkl_buffer_free(void* block) {
  if (block != nullptr) --buffers_live;
  free(block);
}
