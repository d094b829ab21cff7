/* SPDX-License-Identifier: MIT */
/*
 * The version notice: the only place the library names itself or touches the
 * user interface.
 */
#include "linked_list.h"
#include "ui_services.h"

/* The notice gives the version as major.minor with two digits after the
 * point, 1.00 for 1.0, built from the header's numbers at compile time. */
#define LNKL_TEXT(number) #number
#define LNKL_NUMBER(number) LNKL_TEXT(number)
#if LINKED_LIST_VERSION_MINOR < 10
#define LNKL_MINOR_DIGITS "0" LNKL_NUMBER(LINKED_LIST_VERSION_MINOR)
#else
#define LNKL_MINOR_DIGITS LNKL_NUMBER(LINKED_LIST_VERSION_MINOR)
#endif
#define LNKL_NOTICE                                                            \
  "Double Linked List Library Version " LNKL_NUMBER(                           \
      LINKED_LIST_VERSION_MAJOR) "." LNKL_MINOR_DIGITS

int32_t list_about(void) {
  void* owner = lnkl_active_window();
  return lnkl_message_box(owner, LNKL_NOTICE, "Version", LNKL_MB_OK);
}
