/* SPDX-License-Identifier: MIT */
/*
 * The version notice: the only place the library names itself or touches the
 * user interface.
 */
#include "linked_list.h"
#include "ui_services.h"

int32_t list_about(void) {
  HWND owner = GetActiveWindow();
  return MessageBoxA(owner, "Double Linked List Library Version 1.00",
                     "Version", MB_OK);
}
