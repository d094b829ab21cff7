/* SPDX-License-Identifier: MIT */
/*
 * Drives a list and a plain model of it (a vector of item pointers) through
 * the same sequence of operations, chosen by the fuzzer's bytes, and checks
 * after every step that the list is exactly the model: items by pointer in
 * order, every back link, the head without predecessor, positions 0 to n,
 * the count, and no node allocated that the list does not hold.
 */
#include <fuzzer/FuzzedDataProvider.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "alloc_fault.h"
#include "linked_list.h"
#include "list_check.h"

namespace {

/* Equal texts at different addresses, so identity and equality differ;
 * the last two are never put in the list. */
char pool[][4] = {"A", "B", "B", "C", "b", "", "A", "Z", "B", "zz"};
constexpr size_t in_list_items = 8;

extern "C" int32_t always_equal(const char*, const char*) { return 0; }
extern "C" int32_t descending(const char* left, const char* right) {
  return strcmp(right, left);
}
const list_compare_fn comparisons[] = {by_text, by_first_byte, always_equal,
                                       descending};

void require(bool ok, const char* what) {
  if (ok) return;
  fprintf(stderr, "list and model differ: %s\n", what);
  abort();
}

void require_same(list_node* any, const std::vector<char*>& model) {
  ::testing::AssertionResult same =
      list_holds(any, std::vector<const char*>(model.begin(), model.end()));
  if (!same) {
    fprintf(stderr, "list and model differ: %s\n", same.message());
    abort();
  }
  require(alloc_fault_live() == static_cast<long>(model.size()) + 1,
          "nodes allocated that the list does not hold");
}

list_node* node_at(list_node* head, size_t index) {
  while (index-- > 0) head = head->next_node;
  return head;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  list_node* head = list_create();
  if (head == nullptr) return 0;
  std::vector<char*> model;

  while (in.remaining_bytes() > 0) {
    const size_t n = model.size();
    /* A node of the list, head included, and a position around the list. */
    list_node* from = node_at(head, in.ConsumeIntegralInRange<size_t>(0, n));
    char* item = pool[in.ConsumeIntegralInRange<size_t>(0, in_list_items - 1)];
    const list_compare_fn compare = in.PickValueInArray(comparisons);
    auto position = [&] {
      return in.ConsumeBool() ? in.ConsumeIntegral<int32_t>()
                              : in.ConsumeIntegralInRange<int32_t>(
                                    -2, static_cast<int32_t>(n) + 2);
    };
    /* Whether the next allocation fails; a failed call changes nothing. */
    const bool starve = in.ConsumeIntegralInRange<int>(0, 7) == 0;
    alloc_fault_fail_at(starve ? 1 : 0);

    switch (in.ConsumeIntegralInRange<int>(0, 12)) {
    case 0: {
      list_node* node = list_append(list_last(from), item);
      require((node == nullptr) == starve, "append");
      if (node != nullptr) model.push_back(item);
      break;
    }
    case 1: {
      const size_t index = static_cast<size_t>(from->position);
      list_node* node = list_insert_before(from, item);
      const bool refused = index == 0 || starve;
      require((node == nullptr) == refused, "insert before");
      if (node != nullptr) model.insert(model.begin() + index - 1, item);
      break;
    }
    case 2: {
      const int32_t at = position();
      const bool held = at >= 1 && at <= static_cast<int32_t>(n);
      list_node* node = list_insert_at(from, item, at);
      require((node == nullptr) == (!held || starve), "insert at");
      if (node != nullptr) {
        require(node->position == at, "insert at: position");
        model.insert(model.begin() + at - 1, item);
      }
      break;
    }
    case 3: {
      auto after = std::find_if(model.begin(), model.end(),
                                [&](char* m) { return compare(item, m) < 0; });
      list_node* node = list_insert_sorted(from, item, compare);
      require((node == nullptr) == (after == model.end() || starve),
              "insert sorted");
      if (node != nullptr) model.insert(after, item);
      break;
    }
    case 4: {
      const int32_t target = position();
      list_node* found = list_seek(from, target);
      if (target >= 0 && target <= static_cast<int32_t>(n))
        require(found == node_at(head, static_cast<size_t>(target)), "seek");
      else
        require(found == nullptr, "seek past the ends");
      break;
    }
    case 5:
      require(list_sort(from, compare) == head, "sort returns the head");
      std::stable_sort(model.begin(), model.end(),
                       [&](char* a, char* b) { return compare(a, b) < 0; });
      break;
    case 6: {
      char* wanted = pool[in.ConsumeIntegralInRange<size_t>(
          0, sizeof pool / sizeof pool[0] - 1)];
      auto it = std::find(model.begin(), model.end(), wanted);
      const int32_t expected =
          it == model.end() ? 0 : static_cast<int32_t>(it - model.begin()) + 1;
      require(list_position_of(from, wanted) == expected, "position of");
      require(list_find_item(from, wanted) ==
                  (expected == 0
                       ? nullptr
                       : node_at(head, static_cast<size_t>(expected))),
              "find item");
      break;
    }
    case 7: {
      const size_t index = static_cast<size_t>(from->position);
      list_remove(from);
      if (index > 0) model.erase(model.begin() + index - 1);
      break;
    }
    case 8:
      require(list_head(from) == head, "head");
      require(list_first(from) == head->next_node, "first");
      require(list_last(from) == node_at(head, n), "last");
      require(list_count(from) == static_cast<int32_t>(n), "count");
      break;
    case 10:
      require(list_reverse(from) == head, "reverse returns the head");
      std::reverse(model.begin(), model.end());
      break;
    case 11: {
      /* From a node to a node after it, or to the end. */
      const size_t begin = static_cast<size_t>(from->position);
      const size_t end =
          begin == 0 ? 0 : in.ConsumeIntegralInRange<size_t>(begin, n + 1);
      list_remove_range(from, end > n ? nullptr : node_at(head, end));
      if (begin > 0)
        model.erase(model.begin() + begin - 1,
                    end > n ? model.end() : model.begin() + end - 1);
      break;
    }
    case 12: {
      /* Another list of up to three items, built with the allocator
       * starved as it may be, moved in after a node. */
      alloc_fault_fail_at(0);
      list_node* other = list_create();
      if (other == nullptr) break;
      std::vector<char*> moved;
      list_node* last = other;
      const size_t count = in.ConsumeIntegralInRange<size_t>(0, 3);
      for (size_t i = 0; i < count && last != nullptr; ++i) {
        char* text =
            pool[in.ConsumeIntegralInRange<size_t>(0, in_list_items - 1)];
        if ((last = list_append(last, text)) != nullptr) moved.push_back(text);
      }
      list_node* given =
          node_at(other, in.ConsumeIntegralInRange<size_t>(0, moved.size()));
      const size_t index = static_cast<size_t>(from->position);
      list_node* first = list_splice(from, given);
      require(first == (moved.empty() ? nullptr : node_at(head, index + 1)),
              "splice returns the first node moved");
      require(other->next_node == nullptr, "splice empties the other list");
      list_destroy(other);
      model.insert(model.begin() + index, moved.begin(), moved.end());
      break;
    }
    case 9: {
      list_destroy(from);
      require(alloc_fault_live() == 0, "destroy leaves nodes behind");
      model.clear();
      head = list_create();
      require((head == nullptr) == starve, "create");
      if (head == nullptr) return 0;
      break;
    }
    }
    alloc_fault_fail_at(0);
    require_same(head, model);
  }
  list_destroy(head);
  require(alloc_fault_live() == 0, "destroy leaves nodes behind");
  return 0;
}
