/* SPDX-License-Identifier: MIT */
/*
 * The allocator pair the library ships, which every other unit test
 * replaces with a counting one. Here the library's own objects are linked
 * with malloc, realloc and free wrapped (the linker's --wrap), so the test
 * sees every block they ask for and give back: each node is one block of
 * the record's size, every path that releases nodes gives each back once,
 * and the buffered sort gives its buffer back.
 */
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdint.h>

#include <map>

#include "linked_list.h"

extern "C" void* __real_malloc(size_t size);
extern "C" void* __real_realloc(void* block, size_t size);
extern "C" void __real_free(void* block);

namespace {

/* The blocks the library holds, with their sizes, while a test watches. */
bool watching = false;
std::map<void*, size_t>* held = nullptr;
int freed_twice = 0;
size_t largest = 0; /* the largest block had while watching */

} // namespace

extern "C" void* __wrap_malloc(size_t size) {
  void* block = __real_malloc(size);
  if (watching && block != nullptr) {
    watching = false; /* the map allocates too */
    (*held)[block] = size;
    watching = true;
  }
  return block;
}

extern "C" void* __wrap_realloc(void* block, size_t size) {
  void* moved = __real_realloc(block, size);
  if (watching && moved != nullptr) {
    watching = false;
    if (size > largest) largest = size;
    if (block != nullptr && held->erase(block) == 0) ++freed_twice;
    (*held)[moved] = size;
    watching = true;
  }
  return moved;
}

extern "C" void __wrap_free(void* block) {
  if (watching && block != nullptr) {
    watching = false;
    if (held->erase(block) == 0) ++freed_twice;
    watching = true;
  }
  __real_free(block);
}

namespace {

/* Every path that releases a node: list_remove, and list_destroy of the
 * head and the nodes left. */
TEST(ShippedAllocator, EveryNodeIsOneBlockAndGoesBackOnce) {
  static char a[] = "A", b[] = "B", c[] = "C";
  std::map<void*, size_t> blocks;
  held = &blocks;
  watching = true;
  list_node* head = list_create();
  list_node* last = head;
  for (char* item : {a, b, c})
    if (last != nullptr) last = list_append(last, item);
  const size_t built = blocks.size();
  size_t node_sized = 0;
  for (const auto& block : blocks)
    node_sized += block.second == sizeof(list_node);
  if (last != nullptr) list_remove(list_find_item(head, b));
  const size_t after_remove = blocks.size();
  if (head != nullptr) list_destroy(head);
  watching = false;

  ASSERT_NE(last, nullptr) << "out of memory";
  EXPECT_EQ(built, 4u);
  EXPECT_EQ(node_sized, 4u);
  EXPECT_EQ(after_remove, 3u);
  EXPECT_TRUE(blocks.empty()) << blocks.size() << " blocks never freed";
  EXPECT_EQ(freed_twice, 0);
}

int32_t by_first_letter(const char* a, const char* b) { return a[0] - b[0]; }

/* 600 nodes: each buffered sort and the text sort asks for its buffer,
 * grows it during the walk and again for the merges, two entries of two
 * pointers a node, and then gives it back. */
TEST(ShippedAllocator, TheBufferedSortsTakeTheirBufferAndGiveItBack) {
  static char items[600][4];
  list_node* head = list_create();
  list_node* last = head;
  for (int i = 0; i < 600 && last != nullptr; ++i) {
    items[i][0] = static_cast<char>('a' + (i * 7) % 26);
    last = list_append(last, items[i]);
  }
  ASSERT_NE(last, nullptr) << "out of memory";
  const struct {
    const char* name;
    void (*sort)(list_node*);
  } sorts[] = {
      {"list_sort_buffered",
       [](list_node* h) { list_sort_buffered(h, by_first_letter); }},
      {"list_sort_text", [](list_node* h) { list_sort_text(h); }},
  };
  for (const auto& sort : sorts) {
    SCOPED_TRACE(sort.name);
    std::map<void*, size_t> blocks;
    held = &blocks;
    freed_twice = 0;
    largest = 0;
    watching = true;
    sort.sort(head);
    watching = false;
    /* Two entries a node, each of two pointers, or of a pointer and a
     * 64-bit key. */
    EXPECT_GE(largest, 600 * 4 * sizeof(void*)) << "the buffer it took";
    EXPECT_LE(largest, 600 * 2 * (sizeof(uint64_t) + 8));
    EXPECT_TRUE(blocks.empty()) << blocks.size() << " blocks never freed";
    EXPECT_EQ(freed_twice, 0);
    EXPECT_EQ(list_count(head), 600);
  }
  list_destroy(head);
}

} // namespace
