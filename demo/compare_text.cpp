/* SPDX-License-Identifier: MIT */
#include "compare_text.h"

#include <string.h>

// Takes its C linkage from the header's declaration; both texts must be non-null and
// NUL-terminated.
int32_t compare_text(const char* left, const char* right) {
  return strcmp(left, right);
}
