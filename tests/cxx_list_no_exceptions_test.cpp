/* SPDX-License-Identifier: MIT */
/*
 * linked_list.hpp built without exceptions or RTTI (-fno-exceptions
 * -fno-rtti), as some projects build: the list works as ever, and a call
 * that would throw writes one line naming itself and the reason to
 * standard error and aborts.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>

#include "alloc_fault.h"
#include "linked_list.hpp"
#include "list_check.h"

#if defined(__cpp_exceptions) || defined(__EXCEPTIONS)
#error "this test is built without exceptions"
#endif

namespace {

using linked_list::list;

TEST(CxxListWithoutExceptions, WorksAsEver) {
  Texts text;
  char *b = text("B"), *a = text("A"), *c = text("C");
  list l{b, a, c};
  l.sort([](const char* x, const char* y) { return std::strcmp(x, y) < 0; });
  EXPECT_TRUE(list_holds(l.head(), {a, b, c}));
  EXPECT_EQ(l.insert_sorted(text("B")).position(), 3);
  EXPECT_EQ(l.remove_if([](const char* item) { return item[0] == 'B'; }), 2u);
  EXPECT_TRUE(list_holds(l.head(), {a, c}));
}

TEST(CxxListWithoutExceptions, WhatWouldThrowStopsWithItsReason) {
  Texts text;
  char* x = text("x");
  list l{x};
  EXPECT_EXIT(l.insert_at(7, x), testing::KilledBySignal(SIGABRT),
              "^linked_list::list::insert_at: no data node holds the "
              "position\n$");
  EXPECT_EXIT(
      {
        alloc_fault_fail_at(1);
        l.push_back(x);
      },
      testing::KilledBySignal(SIGABRT),
      "^linked_list::list::push_back: out of memory\n$");
  EXPECT_TRUE(list_holds(l.head(), {x})); /* the children's doing */
}

} // namespace
