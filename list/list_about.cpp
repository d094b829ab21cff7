/* SPDX-License-Identifier: MIT */
/*
 * The version notice: the only place the library names itself or touches the
 * user interface.
 */
#include "linked_list.h"
#include "ui_services.h"

/* The notice's text is the product's own, fixed whatever version this
 * build carries. */
#define LNKL_NOTICE "Double Linked List Library Version 1.00"

int32_t list_about(void) {
  void* owner = lnkl_active_window();
  return lnkl_message_box(owner, LNKL_NOTICE, "Version", LNKL_MB_OK);
}
