/* SPDX-License-Identifier: MIT */
#include <gtest/gtest.h>

#include <stddef.h>

#include "linked_list.h"

namespace {

/* Programs outside C++ lay the record out by hand: the four fields in their
 * order, packed at pointer alignment, 16 bytes on a 32-bit target. */
TEST(Layout, FieldsInOrderAtPointerWidth) {
  const size_t p = sizeof(void*);
  EXPECT_EQ(offsetof(list_node, prev_node), 0u);
  EXPECT_EQ(offsetof(list_node, next_node), p);
  EXPECT_EQ(offsetof(list_node, position), 2 * p);
  EXPECT_EQ(offsetof(list_node, item), 3 * p);
  EXPECT_EQ(sizeof(list_node), 4 * p);
  if (p == 4) {
    EXPECT_EQ(sizeof(list_node), 16u);
  }
}

} // namespace
