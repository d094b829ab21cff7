/* SPDX-License-Identifier: MIT */
/*
 * The checked build (LINKED_LIST_CHECKED): each broken precondition stops
 * the program with exactly one line on standard error naming the operation
 * and the rule. Built only in that configuration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "linked_list.h"
#include "list_check.h"

namespace {

/* Three data nodes, and the ways a caller can break the rules on them. */
class Checked : public testing::Test {
protected:
  void SetUp() override {
    head = list_of({text("A"), text("B"), text("C")});
    a = head->next_node;
    b = a->next_node;
    c = b->next_node;
  }
  void TearDown() override { list_destroy(head); }

  /* B's successor is C, but C points back at A. */
  void cut_back_link() { c->prev_node = a; }

  Texts text;
  list_node* head = nullptr;
  list_node *a = nullptr, *b = nullptr, *c = nullptr;
};

std::string line(const char* operation, const char* rule) {
  return std::string("^linked_list: ") + operation + ": " + rule + "\n$";
}

const char* const not_null = "node is NULL";
const char* const no_compare = "compare is NULL";
const char* const not_last = "node is not the last node of its list";
const char* const head_item = "the head holds no item";
const char* const broken = "a node's neighbour does not link back to it";

TEST_F(Checked, EachBrokenRuleStopsWithItsLine) {
  char* item = text("x");
  const struct {
    const char* operation;
    const char* rule;
    std::function<void()> call;
  } cases[] = {
      {"list_next", not_null, [] { list_next(nullptr); }},
      {"list_prev", not_null, [] { list_prev(nullptr); }},
      {"list_item", not_null, [] { list_item(nullptr); }},
      {"list_position", not_null, [] { list_position(nullptr); }},
      {"list_head", not_null, [] { list_head(nullptr); }},
      {"list_first", not_null, [] { list_first(nullptr); }},
      {"list_last", not_null, [] { list_last(nullptr); }},
      {"list_count", not_null, [] { list_count(nullptr); }},
      {"list_seek", not_null, [] { list_seek(nullptr, 1); }},
      {"list_destroy", not_null, [] { list_destroy(nullptr); }},
      {"list_append", not_null, [&] { list_append(nullptr, item); }},
      {"list_insert_before", not_null,
       [&] { list_insert_before(nullptr, item); }},
      {"list_insert_at", not_null, [&] { list_insert_at(nullptr, item, 1); }},
      {"list_insert_sorted", not_null,
       [&] { list_insert_sorted(nullptr, item, by_text); }},
      {"list_sort", not_null, [] { list_sort(nullptr, by_text); }},
      {"list_find_item", not_null, [&] { list_find_item(nullptr, item); }},
      {"list_position_of", not_null, [&] { list_position_of(nullptr, item); }},
      {"list_remove", not_null, [] { list_remove(nullptr); }},
      {"list_insert_sorted", no_compare,
       [&] { list_insert_sorted(head, item, nullptr); }},
      {"list_sort", no_compare, [&] { list_sort(head, nullptr); }},
      {"list_append", not_last, [&] { list_append(b, item); }},
      {"list_append", not_last, [&] { list_append(head, item); }},
      {"list_item", head_item, [&] { list_item(head); }},
      {"list_count", broken,
       [&] {
         cut_back_link();
         list_count(head);
       }},
      {"list_head", broken,
       [&] {
         cut_back_link();
         list_head(c);
       }},
      {"list_last", broken,
       [&] {
         cut_back_link();
         list_last(head);
       }},
      {"list_seek", broken,
       [&] {
         cut_back_link();
         list_seek(head, 3);
       }},
      {"list_find_item", broken,
       [&] {
         cut_back_link();
         list_find_item(head, item);
       }},
      {"list_insert_at", broken,
       [&] {
         cut_back_link();
         list_insert_at(head, item, 3);
       }},
      {"list_insert_before", broken,
       [&] {
         cut_back_link();
         list_insert_before(a, item);
       }},
      {"list_remove", broken,
       [&] {
         cut_back_link();
         list_remove(b);
       }},
      {"list_sort", broken,
       [&] {
         cut_back_link();
         list_sort(c, by_text);
       }},
      {"list_destroy", broken,
       [&] {
         cut_back_link();
         list_destroy(head);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.operation << ": " << c.rule);
    EXPECT_DEATH(c.call(), line(c.operation, c.rule));
  }
}

/* Keeping the rules costs a caller nothing and changes no result. */
TEST_F(Checked, KeptRulesPassUnchanged) {
  char* item = text("x");
  EXPECT_EQ(list_insert_at(head, item, 2)->position, 2);
  list_remove(list_seek(head, 2));
  EXPECT_NE(list_append(list_last(a), item), nullptr);
  EXPECT_EQ(list_sort(b, by_text), head);
  EXPECT_TRUE(list_holds(head, items_of(head)));
}

} // namespace
