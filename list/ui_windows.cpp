/* SPDX-License-Identifier: MIT */
/*
 * The notice's services on Windows: user32's own.
 */
#include <windows.h>

#include "ui_services.h"

void* lnkl_active_window(void) { return GetActiveWindow(); }

int lnkl_message_box(void* owner, const char* text, const char* caption,
                     unsigned int style) {
  return MessageBoxA(static_cast<HWND>(owner), text, caption, style);
}
