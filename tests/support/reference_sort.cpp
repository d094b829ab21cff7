/* SPDX-License-Identifier: MIT */
#include "reference_sort.h"

#include "list_internal.h"

list_node* reference_sort(list_node* node, list_compare_fn compare) {
  list_node* head = list_head(node);
  list_node* input = head->next_node;
  if (input == nullptr) return head;

  for (int32_t width = 1;; width *= 2) {
    list_node* output = nullptr;
    list_node** tail = &output;
    int32_t merges = 0;
    list_node* left = input;
    while (left != nullptr) {
      ++merges;
      list_node* right = left;
      int32_t left_size = 0;
      while (left_size < width && right != nullptr) {
        ++left_size;
        right = right->next_node;
      }
      int32_t right_size = width;
      while (left_size > 0 || (right_size > 0 && right != nullptr)) {
        list_node* take;
        if (left_size == 0) {
          take = right;
          right = right->next_node;
          --right_size;
        } else if (right_size == 0 || right == nullptr ||
                   compare(left->item, right->item) <= 0) {
          /* if equal, take the left node -- important for sort stability */
          take = left;
          left = left->next_node;
          --left_size;
        } else {
          take = right;
          right = right->next_node;
          --right_size;
        }
        *tail = take;
        tail = &take->next_node;
      }
      left = right;
    }
    *tail = nullptr;
    input = output;
    if (merges <= 1) break;
  }

  head->next_node = input;
  list_renumber(head, 0);
  return head;
}
