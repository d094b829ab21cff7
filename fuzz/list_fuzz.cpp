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
#include "list_whole.h"

namespace {

/* Equal texts at different addresses, so identity and equality differ,
 * texts that share their first eight bytes or more, and a byte above 127;
 * the last two are never put in the list. */
char pool[][16] = {
    "A", "B\x80 shared 1", "B\x80 shared 1", "C shared 12", "b", "",
    "A", "C shared 1",     "B\x80",          "zz"};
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
  const std::string wrong =
      list_mismatch(any, std::vector<const char*>(model.begin(), model.end()));
  if (!wrong.empty()) {
    fprintf(stderr, "list and model differ: %s\n", wrong.c_str());
    abort();
  }
  require(alloc_fault_live() == static_cast<long>(model.size()) + 1,
          "nodes allocated that the list does not hold");
}

list_node* node_at(list_node* head, size_t index) {
  while (index-- > 0) head = head->next_node;
  return head;
}

/* The comparisons again, carrying their plain form as data. */
int32_t with_data(const char* left, const char* right, void* data) {
  return (*static_cast<list_compare_fn*>(data))(left, right);
}

/* Picks the items whose first byte is the data's. */
int32_t same_first_byte(const char* item, void* data) {
  return item[0] == *static_cast<const char*>(data);
}

/* A list of up to three items, built with the allocator starved as it may
 * be, sorted by compare when asked, and its items. */
list_node* other_list(FuzzedDataProvider& in, std::vector<char*>& items,
                      list_compare_fn compare, bool sorted) {
  alloc_fault_fail_at(0);
  list_node* other = list_create();
  if (other == nullptr) return nullptr;
  list_node* last = other;
  const size_t count = in.ConsumeIntegralInRange<size_t>(0, 3);
  for (size_t i = 0; i < count && last != nullptr; ++i) {
    char* text = pool[in.ConsumeIntegralInRange<size_t>(0, in_list_items - 1)];
    if ((last = list_append(last, text)) != nullptr) items.push_back(text);
  }
  if (sorted) {
    list_sort(other, compare);
    std::stable_sort(items.begin(), items.end(),
                     [&](char* a, char* b) { return compare(a, b) < 0; });
  }
  return other;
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

    switch (in.ConsumeIntegralInRange<int>(0, 16)) {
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
    case 5: {
      /* Any sort: in place, buffered, or the text sort by bytes, with or
       * without the last node known; a buffer fails at its first, second
       * or third request when starved, and each sorts all the same. */
      const int which = in.ConsumeIntegralInRange<int>(0, 4);
      alloc_fault_fail_buffer_at(starve ? in.ConsumeIntegralInRange<long>(1, 3)
                                        : 0);
      list_node* last = which == 4 ? list_last(head) : nullptr;
      list_node* sorted = which == 0   ? list_sort(from, compare)
                          : which == 1 ? list_sort_buffered(from, compare)
                          : which == 2 ? list_sort_text(from)
                                       : list_sort_text_with_last(from, &last);
      alloc_fault_fail_buffer_at(0);
      require(sorted == head, "sort returns the head");
      require(alloc_fault_buffers_live() == 0, "sort keeps its buffer");
      if (which >= 3) require(last == list_last(head), "sort's last node");
      std::stable_sort(model.begin(), model.end(), [&](char* a, char* b) {
        return which >= 2 ? strcmp(a, b) < 0 : compare(a, b) < 0;
      });
      break;
    }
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
      /* Another list moved in after a node. */
      std::vector<char*> moved;
      list_node* other = other_list(in, moved, compare, false);
      if (other == nullptr) break;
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
    case 13: {
      /* A run of the list moved to follow a node outside it. */
      if (n == 0) break;
      const size_t first = in.ConsumeIntegralInRange<size_t>(1, n);
      const size_t last = in.ConsumeIntegralInRange<size_t>(first, n);
      size_t after =
          in.ConsumeIntegralInRange<size_t>(0, n - (last - first) - 1);
      if (after >= first) after += last - first + 1; /* skip the run */
      list_node* f = node_at(head, first);
      list_node* moved =
          first == last && in.ConsumeBool()
              ? list_move(node_at(head, after), f)
              : list_move_range(node_at(head, after), f, node_at(head, last));
      require(moved == f, "move returns the first node moved");
      std::vector<char*> run(model.begin() + first - 1, model.begin() + last);
      model.erase(model.begin() + first - 1, model.begin() + last);
      const size_t at = after < first ? after : after - run.size();
      model.insert(model.begin() + at, run.begin(), run.end());
      break;
    }
    case 14: {
      /* Nodes of another list, a node or a run, moved in after a node. */
      std::vector<char*> theirs;
      list_node* other = other_list(in, theirs, compare, false);
      if (other == nullptr || theirs.empty()) {
        list_destroy(other);
        break;
      }
      const size_t first = in.ConsumeIntegralInRange<size_t>(1, theirs.size());
      const size_t last =
          in.ConsumeIntegralInRange<size_t>(first, theirs.size());
      const size_t index = static_cast<size_t>(from->position);
      list_move_range(from, node_at(other, first), node_at(other, last));
      model.insert(model.begin() + index, theirs.begin() + first - 1,
                   theirs.begin() + last);
      theirs.erase(theirs.begin() + first - 1, theirs.begin() + last);
      require(list_mismatch(
                  other, std::vector<const char*>(theirs.begin(), theirs.end()))
                  .empty(),
              "move leaves the other list whole");
      list_destroy(other);
      break;
    }
    case 15: {
      /* Another list, sorted, merged into the list, sorted or not. */
      std::vector<char*> theirs;
      list_node* other = other_list(in, theirs, compare, true);
      if (other == nullptr) break;
      list_compare_fn chosen = compare;
      require(list_merge_with_data(from, other, with_data, &chosen) == head,
              "merge returns the head");
      require(other->next_node == nullptr, "merge empties the other list");
      list_destroy(other);
      std::vector<char*> merged;
      size_t a = 0, b = 0;
      while (a < model.size() && b < theirs.size())
        merged.push_back(compare(model[a], theirs[b]) <= 0 ? model[a++]
                                                           : theirs[b++]);
      merged.insert(merged.end(), model.begin() + a, model.end());
      merged.insert(merged.end(), theirs.begin() + b, theirs.end());
      model = merged;
      break;
    }
    case 16: {
      /* Removal by predicate, and the search by key, on one first byte. */
      char wanted = pool[in.ConsumeIntegralInRange<size_t>(
          0, sizeof pool / sizeof pool[0] - 1)][0];
      const char key[2] = {wanted, 0};
      list_compare_fn chosen = by_first_byte;
      auto match = std::find_if(model.begin(), model.end(),
                                [&](char* m) { return m[0] == wanted; });
      require(list_find_matching(from, key, with_data, &chosen) ==
                  (match == model.end()
                       ? nullptr
                       : node_at(head, static_cast<size_t>(match -
                                                           model.begin() + 1))),
              "find matching");
      const auto gone = std::remove_if(model.begin(), model.end(),
                                       [&](char* m) { return m[0] == wanted; });
      const auto count = static_cast<int32_t>(model.end() - gone);
      model.erase(gone, model.end());
      require(list_remove_if(from, same_first_byte, &wanted) == count,
              "remove_if counts what it removed");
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
