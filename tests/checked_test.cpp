/* SPDX-License-Identifier: MIT */
/*
 * The checked build (LINKED_LIST_CHECKED): each broken precondition stops
 * the program with SIGABRT and exactly one line on standard error naming
 * the operation, the rule, and the node it was broken at. Built only in
 * that configuration.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

const char* const not_null = "node is NULL";
const char* const no_compare = "compare is NULL";
const char* const not_last = "node is not the last node of its list";
const char* const head_item = "the head holds no item";
const char* const broken = "a node's neighbour does not link back to it";
const char* const same_list = "both nodes are of one list";
const char* const not_after = "last is not first or a node after it";
const char* const no_predicate = "predicate is NULL";
const char* const move_head = "the head cannot be moved";
const char* const no_last = "last is NULL";
const char* const inside_run = "after lies inside the run it is to follow";
const char* const not_a_head =
    "a node without a predecessor holds a position but 0";

int32_t by_text_with_data(const char* left, const char* right, void*) {
  return by_text(left, right);
}

int32_t picks_nothing(const char*, void*) { return 0; }

/* Four data nodes, and the ways a caller can break the rules on them. */
class Checked : public testing::Test {
protected:
  void SetUp() override {
    head = list_of({text("A"), text("B"), text("C"), text("D")});
    a = head->next_node;
    b = a->next_node;
    c = b->next_node;
    d = c->next_node;
    spare = list_of({text("x")});
  }
  void TearDown() override {
    list_destroy(head);
    list_destroy(spare);
  }

  Texts text;
  list_node* head = nullptr;
  list_node *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  list_node* spare = nullptr; /* another list, to move nodes from */
};

/* Nodes of no list, for links to point at wrongly: one in static storage,
 * below the heap that holds the list, and one on the stack, above it. Each
 * links forward to itself and has no predecessor, so that a walk that
 * wrongly follows it stops there. */
list_node low_decoy;
list_node* decoy(list_node& n) {
  n.prev_node = nullptr;
  n.next_node = &n;
  n.position = 0;
  n.item = nullptr;
  return &n;
}

struct Case {
  const char* operation;
  const char* rule;
  const list_node* at; /* the node the message names, or NULL */
  std::function<void()> call;
  /* How far a renumbering walk has moved at's number when its check meets
   * the broken link out of at. */
  int32_t renumbered = 0;
};

/* A check that misses its rule may send the call into a loop along a
 * broken chain: the child is given seconds, not CTest's minutes, and then
 * dies of SIGALRM, which fails the case. */
void expect_violations(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.operation << ": " << c.rule);
    EXPECT_EXIT((alarm(5), c.call()), testing::KilledBySignal(SIGABRT),
                violation_line(c.operation, c.rule, c.at, c.renumbered));
  }
}

TEST_F(Checked, EachNullArgumentStops) {
  char* item = text("x");
  expect_violations({
      {"list_next", not_null, nullptr, [] { list_next(nullptr); }},
      {"list_prev", not_null, nullptr, [] { list_prev(nullptr); }},
      {"list_item", not_null, nullptr, [] { list_item(nullptr); }},
      {"list_position", not_null, nullptr, [] { list_position(nullptr); }},
      {"list_head", not_null, nullptr, [] { list_head(nullptr); }},
      {"list_first", not_null, nullptr, [] { list_first(nullptr); }},
      {"list_last", not_null, nullptr, [] { list_last(nullptr); }},
      {"list_count", not_null, nullptr, [] { list_count(nullptr); }},
      {"list_seek", not_null, nullptr, [] { list_seek(nullptr, 1); }},
      {"list_append", not_null, nullptr, [&] { list_append(nullptr, item); }},
      {"list_insert_before", not_null, nullptr,
       [&] { list_insert_before(nullptr, item); }},
      /* Position 0 is refused before any walk: only the first check sees
       * the NULL. */
      {"list_insert_at", not_null, nullptr,
       [&] { list_insert_at(nullptr, item, 0); }},
      {"list_insert_at", not_null, nullptr,
       [&] { list_insert_at(nullptr, item, 1); }},
      {"list_insert_sorted", not_null, nullptr,
       [&] { list_insert_sorted(nullptr, item, by_text); }},
      {"list_insert_sorted_with_data", not_null, nullptr,
       [&] {
         list_insert_sorted_with_data(nullptr, item, by_text_with_data,
                                      nullptr);
       }},
      {"list_sort", not_null, nullptr, [] { list_sort(nullptr, by_text); }},
      {"list_sort_with_data", not_null, nullptr,
       [] { list_sort_with_data(nullptr, by_text_with_data, nullptr); }},
      {"list_sort_buffered", not_null, nullptr,
       [] { list_sort_buffered(nullptr, by_text); }},
      {"list_sort_buffered_with_data", not_null, nullptr,
       [] {
         list_sort_buffered_with_data(nullptr, by_text_with_data, nullptr);
       }},
      {"list_sort_buffered_with_last", not_null, nullptr,
       [] {
         list_node* last;
         list_sort_buffered_with_last(nullptr, by_text_with_data, nullptr,
                                      &last);
       }},
      {"list_sort_text", not_null, nullptr, [] { list_sort_text(nullptr); }},
      {"list_sort_text_with_last", not_null, nullptr,
       [] {
         list_node* last;
         list_sort_text_with_last(nullptr, &last);
       }},
      {"list_sort_text_with_last", no_last, b,
       [&] { list_sort_text_with_last(b, nullptr); }},
      {"list_find_item", not_null, nullptr,
       [&] { list_find_item(nullptr, item); }},
      {"list_position_of", not_null, nullptr,
       [&] { list_position_of(nullptr, item); }},
      {"list_remove", not_null, nullptr, [] { list_remove(nullptr); }},
      {"list_remove_range", not_null, nullptr,
       [] { list_remove_range(nullptr, nullptr); }},
      {"list_reverse", not_null, nullptr, [] { list_reverse(nullptr); }},
      {"list_splice", not_null, nullptr, [&] { list_splice(nullptr, head); }},
      {"list_splice", not_null, nullptr, [&] { list_splice(head, nullptr); }},
      {"list_insert_sorted", no_compare, head,
       [&] { list_insert_sorted(head, item, nullptr); }},
      {"list_insert_sorted_with_data", no_compare, head,
       [&] { list_insert_sorted_with_data(head, item, nullptr, nullptr); }},
      {"list_sort", no_compare, b, [&] { list_sort(b, nullptr); }},
      {"list_sort_with_data", no_compare, b,
       [&] { list_sort_with_data(b, nullptr, nullptr); }},
      {"list_sort_buffered", no_compare, b,
       [&] { list_sort_buffered(b, nullptr); }},
      {"list_sort_buffered_with_data", no_compare, b,
       [&] { list_sort_buffered_with_data(b, nullptr, nullptr); }},
      {"list_sort_buffered_with_last", no_compare, b,
       [&] {
         list_node* last;
         list_sort_buffered_with_last(b, nullptr, nullptr, &last);
       }},
      {"list_sort_buffered_with_last", no_last, b,
       [&] {
         list_sort_buffered_with_last(b, by_text_with_data, nullptr, nullptr);
       }},
      {"list_move", not_null, nullptr, [&] { list_move(nullptr, a); }},
      {"list_move", not_null, nullptr, [&] { list_move(a, nullptr); }},
      {"list_move", not_null, nullptr, [] { list_move(nullptr, nullptr); }},
      {"list_move_range", not_null, nullptr,
       [&] { list_move_range(nullptr, a, b); }},
      {"list_move_range", not_null, nullptr,
       [&] { list_move_range(head, nullptr, b); }},
      {"list_move_range", not_null, nullptr,
       [&] { list_move_range(head, a, nullptr); }},
      {"list_merge_with_data", not_null, nullptr,
       [&] {
         list_merge_with_data(nullptr, spare, by_text_with_data, nullptr);
       }},
      {"list_merge_with_data", not_null, nullptr,
       [&] {
         list_merge_with_data(head, nullptr, by_text_with_data, nullptr);
       }},
      {"list_merge_with_data", no_compare, b,
       [&] { list_merge_with_data(b, spare, nullptr, nullptr); }},
      {"list_find_matching", not_null, nullptr,
       [&] { list_find_matching(nullptr, item, by_text_with_data, nullptr); }},
      {"list_find_matching", no_compare, b,
       [&] { list_find_matching(b, item, nullptr, nullptr); }},
      {"list_remove_if", not_null, nullptr,
       [] { list_remove_if(nullptr, picks_nothing, nullptr); }},
      {"list_remove_if", no_predicate, b,
       [&] { list_remove_if(b, nullptr, nullptr); }},
  });
}

TEST_F(Checked, MisplacedNodesStop) {
  char* item = text("x");
  expect_violations({
      {"list_append", not_last, b, [&] { list_append(b, item); }},
      {"list_append", not_last, head, [&] { list_append(head, item); }},
      {"list_item", head_item, head, [&] { list_item(head); }},
      /* A list moved into itself, at its head, a middle or its last node. */
      {"list_splice", same_list, head, [&] { list_splice(head, b); }},
      {"list_splice", same_list, b, [&] { list_splice(b, head); }},
      {"list_splice", same_list, d, [&] { list_splice(d, a); }},
      {"list_remove_range", not_after, c, [&] { list_remove_range(c, a); }},
      {"list_move", move_head, head, [&] { list_move(a, head); }},
      {"list_move", move_head, head, [&] { list_move(head, head); }},
      {"list_move_range", move_head, head,
       [&] { list_move_range(c, head, a); }},
      /* A run must run forward, and what it follows must stand outside it:
       * at either end of it or inside. */
      {"list_move_range", not_after, c, [&] { list_move_range(head, c, a); }},
      {"list_move_range", inside_run, a, [&] { list_move_range(a, a, c); }},
      {"list_move_range", inside_run, b, [&] { list_move_range(b, a, c); }},
      {"list_move_range", inside_run, c, [&] { list_move_range(c, a, c); }},
      {"list_merge_with_data", same_list, b,
       [&] { list_merge_with_data(b, d, by_text_with_data, nullptr); }},
      {"list_sort_text_with_last", not_last, c,
       [&] {
         list_node* last = c;
         list_sort_text_with_last(head, &last);
       }},
  });
}

/* The line writes any position in full, the widest of either sign among
 * them: here a head's, which must be 0. */
TEST_F(Checked, TheLineWritesEveryPosition) {
  for (int32_t position : {INT32_MIN, -1, 1, 10, INT32_MAX}) {
    SCOPED_TRACE(position);
    head->position = position; /* for the line expected, and the child */
    const std::string line = violation_line("list_count", not_a_head, head);
    EXPECT_EXIT((alarm(5), list_count(head)), testing::KilledBySignal(SIGABRT),
                line);
  }
  head->position = 0;
}

/* Every link check compares a neighbour's link with the node itself, so a
 * check that compared addresses for order would pass half the time: each
 * check meets a wrong link lower in memory than the right one and one
 * higher. Each case names the node where the walk or the check first finds
 * the links disagree. */
TEST_F(Checked, EachBrokenLinkStops) {
  char* item = text("x"); /* sorts after every item: the walk goes through */
  list_node high_decoy;
  list_node* const wrongs[] = {decoy(low_decoy), decoy(high_decoy)};
  for (const list_node* right : {b, c, d})
    ASSERT_TRUE(wrongs[0] < right && right < wrongs[1])
        << "static storage, heap and stack lie otherwise here";

  for (list_node* wrong : wrongs) {
    SCOPED_TRACE(wrong == wrongs[0] ? "lower" : "higher");
    /* C's back link is wrong: read from B, B's successor does not link
     * back to it; read from C, the node before C does not link to C. */
    const auto back = [this, wrong] { c->prev_node = wrong; };
    /* C's forward link is wrong: D's predecessor does not link to D. */
    const auto forward = [this, wrong] { c->next_node = wrong; };
    /* A's forward link is wrong: B's predecessor does not link to B, which
     * only a check of B itself sees, since inserting before B would mend
     * the link. */
    const auto into_b = [this, wrong] { a->next_node = wrong; };
    expect_violations({
        {"list_count", broken, b, [&] { back(), list_count(head); }},
        {"list_last", broken, b, [&] { back(), list_last(head); }},
        {"list_seek", broken, b, [&] { back(), list_seek(head, 3); }},
        {"list_insert_at", broken, b,
         [&] { back(), list_insert_at(head, item, 3); }},
        /* Found by the renumbering after the new node is linked in, which
         * has given B its new number by then. */
        {"list_insert_before", broken, b,
         [&] { back(), list_insert_before(a, item); }, 1},
        {"list_remove", broken, b, [&] { back(), list_remove(b); }},
        {"list_destroy", broken, b, [&] { back(), list_destroy(head); }},

        {"list_head", broken, c, [&] { back(), list_head(c); }},
        {"list_first", broken, c, [&] { back(), list_first(c); }},
        /* A forward walk checks each step from the node it stands on. */
        {"list_find_item", broken, b,
         [&] { back(), list_find_item(head, item); }},
        {"list_position_of", broken, b,
         [&] { back(), list_position_of(head, item); }},
        {"list_insert_sorted", broken, b,
         [&] { back(), list_insert_sorted(head, item, by_text); }},
        {"list_insert_sorted_with_data", broken, b,
         [&] {
           back(), list_insert_sorted_with_data(head, item, by_text_with_data,
                                                nullptr);
         }},
        {"list_sort", broken, c, [&] { back(), list_sort(c, by_text); }},
        /* Found by the sort's own walk, handed the head. */
        {"list_sort", broken, b, [&] { back(), list_sort(head, by_text); }},
        {"list_sort_with_data", broken, b,
         [&] {
           back(), list_sort_with_data(head, by_text_with_data, nullptr);
         }},
        {"list_sort_buffered", broken, b,
         [&] { back(), list_sort_buffered(head, by_text); }},
        {"list_sort_buffered_with_data", broken, b,
         [&] {
           back(),
               list_sort_buffered_with_data(head, by_text_with_data, nullptr);
         }},
        {"list_sort_buffered_with_last", broken, b,
         [&] {
           list_node* last;
           back(), list_sort_buffered_with_last(head, by_text_with_data,
                                                nullptr, &last);
         }},
        {"list_sort_text", broken, b, [&] { back(), list_sort_text(head); }},
        /* Where the walks from both ends meet, between B and C. */
        {"list_sort_text_with_last", broken, b,
         [&] {
           list_node* last = d;
           back(), list_sort_text_with_last(head, &last);
         }},
        {"list_sort_buffered", broken, c,
         [&] { back(), list_sort_buffered(c, by_text); }},
        {"list_sort_buffered", broken, c,
         [&] { forward(), list_sort_buffered(head, by_text); }},
        {"list_sort_buffered", broken, a,
         [&] { into_b(), list_sort_buffered(head, by_text); }},
        {"list_sort_buffered", broken, a,
         [&] { a->prev_node = wrong, list_sort_buffered(head, by_text); }},
        {"list_sort", broken, c, [&] { forward(), list_sort(head, by_text); }},
        {"list_sort", broken, a, [&] { into_b(), list_sort(head, by_text); }},
        {"list_sort", broken, a,
         [&] { a->prev_node = wrong, list_sort(head, by_text); }},

        /* Checked on arrival, before anything is allocated or moved: the
         * link before the node, and the link after it. */
        {"list_insert_before", broken, b,
         [&] { into_b(), list_insert_before(b, item); }},
        {"list_insert_before", broken, b,
         [&] { back(), list_insert_before(b, item); }},
        {"list_seek", broken, b, [&] { into_b(), list_seek(d, 1); }},
        {"list_remove_range", broken, b,
         [&] { back(), list_remove_range(b, d); }},
        {"list_splice", broken, b, [&] { back(), list_splice(b, spare); }},
        {"list_move", broken, b, [&] { into_b(), list_move(b, d); }},
        {"list_move", broken, b, [&] { back(), list_move(b, d); }},
        {"list_move", broken, b, [&] { into_b(), list_move(head, b); }},
        {"list_move", broken, b, [&] { back(), list_move(head, b); }},
        {"list_append", broken, d, [&] { forward(), list_append(d, item); }},
        {"list_remove", broken, d, [&] { forward(), list_remove(d); }},
        {"list_remove_range", broken, b,
         [&] { back(), list_remove_range(a, d); }},
        {"list_remove_range", broken, d,
         [&] { forward(), list_remove_range(d, nullptr); }},
        {"list_reverse", broken, b, [&] { back(), list_reverse(head); }},
        /* Handed the last node, found by the relinking walk back. */
        {"list_reverse", broken, c, [&] { back(), list_reverse(d); }},
        {"list_splice", broken, d, [&] { forward(), list_splice(d, spare); }},
        /* Found by the walk that tells whether the two share a list. */
        {"list_move", broken, c, [&] { back(), list_move(head, d); }},
        {"list_move_range", broken, c,
         [&] { forward(), list_move_range(head, b, d); }},
        {"list_merge_with_data", broken, b,
         [&] {
           back(),
               list_merge_with_data(head, spare, by_text_with_data, nullptr);
         }},
        {"list_find_matching", broken, b,
         [&] {
           back(), list_find_matching(head, item, by_text_with_data, nullptr);
         }},
        {"list_remove_if", broken, b,
         [&] { back(), list_remove_if(head, picks_nothing, nullptr); }},
    });
  }
}

/* Refused its buffer, a buffered sort sorts by the in-place merges, whose
 * walk meets the broken link: the line names the call made, not the
 * merges' own. */
TEST_F(Checked, ABufferedSortWithoutItsBufferNamesItself) {
  list_node high_decoy;
  c->prev_node = decoy(high_decoy);
  list_node* last = nullptr;
  expect_violations({
      {"list_sort_buffered", broken, b,
       [&] {
         alloc_fault_fail_buffer_at(1);
         list_sort_buffered(head, by_text);
       }},
      {"list_sort_buffered_with_data", broken, b,
       [&] {
         alloc_fault_fail_buffer_at(1);
         list_sort_buffered_with_data(head, by_text_with_data, nullptr);
       }},
      {"list_sort_buffered_with_last", broken, b,
       [&] {
         alloc_fault_fail_buffer_at(1);
         list_sort_buffered_with_last(head, by_text_with_data, nullptr, &last);
       }},
  });
  c->prev_node = b;
}

/* The list a node is moved from or merged from has its links checked too,
 * as far as the call walks it: a back link that is wrong, and a chain that
 * loops back on itself, which a walk that missed the check would follow for
 * ever. */
TEST_F(Checked, BrokenLinksInTheOtherListStop) {
  list_node* other = list_of({text("0"), text("1")}); /* both sort first */
  list_node* zero = other->next_node;
  list_node* one = zero->next_node;
  list_node high_decoy;
  one->prev_node = decoy(high_decoy);
  expect_violations({
      {"list_splice", broken, zero, [&] { list_splice(head, other); }},
      /* Found as zero, taken first, is placed. */
      {"list_merge_with_data", broken, zero,
       [&] { list_merge_with_data(head, other, by_text_with_data, nullptr); }},
  });
  one->prev_node = zero;
  one->next_node = zero; /* the chain turns back */
  expect_violations({
      {"list_splice", broken, one, [&] { list_splice(head, other); }},
  });
  one->next_node = nullptr;
  list_destroy(other);
}

/* Keeping the rules costs a caller nothing and changes no result. */
TEST_F(Checked, KeptRulesPassUnchanged) {
  list_destroy(nullptr); /* a NULL the checked build accepts too */
  char* item = text("x");
  EXPECT_EQ(list_insert_at(head, item, 2)->position, 2);
  list_remove(list_seek(head, 2));
  EXPECT_NE(list_append(list_last(a), item), nullptr);
  EXPECT_EQ(list_sort(b, by_text), head);
  EXPECT_TRUE(list_holds(head, items_of(head)));
}

} // namespace
