/* SPDX-License-Identifier: MIT */
/*
 * sort_by_key: sorts records of comma-separated fields by the field named
 * on the command line, counted from 1, handing the field's number to the
 * comparison through list_sort_with_data instead of a global. Records with
 * an equal key keep their order.
 *
 *   sort_by_key 2
 */
#include <linked_list.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The field of record numbered field (from 1), as its start and length. */
static const char* field_of(const char* record, int field, size_t* length) {
  while (--field > 0 && record != NULL) {
    record = strchr(record, ',');
    if (record != NULL) ++record;
  }
  if (record == NULL) {
    *length = 0;
    return "";
  }
  *length = strcspn(record, ",");
  return record;
}

static int32_t by_field(const char* left, const char* right, void* data) {
  const int field = *(const int*)data;
  size_t left_length, right_length;
  const char* a = field_of(left, field, &left_length);
  const char* b = field_of(right, field, &right_length);
  const int order =
      memcmp(a, b, left_length < right_length ? left_length : right_length);
  if (order != 0) return order;
  return (left_length > right_length) - (left_length < right_length);
}

int main(int argc, char** argv) {
  char records[][32] = {"pear,3,green", "apple,12,red", "fig,3,purple",
                        "kiwi,7,brown", "plum,12,purple"};
  const int field = argc > 1 ? atoi(argv[1]) : 1;
  list_node* head = list_create();
  list_node* last = head;
  if (head == NULL || field < 1) return 1;
  for (size_t i = 0; i < sizeof records / sizeof records[0]; ++i)
    if ((last = list_append(last, records[i])) == NULL) return 1;

  list_sort_with_data(head, by_field, (void*)&field);
  printf("by field %d:\n", field);
  for (list_node* node = list_first(head); node != NULL; node = list_next(node))
    printf("%d %s\n", list_position(node), list_item(node));
  list_destroy(head);
  return 0;
}
