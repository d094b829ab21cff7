/* SPDX-License-Identifier: MIT */
/*
 * The two user-interface services the version notice needs. On Windows they
 * are user32's own. Elsewhere ui_terminal.cpp provides them with the same
 * contract under the library's internal names; the macros below let
 * list_about read the same on every platform, while a program linking the
 * library stays free to define GetActiveWindow or MessageBoxA itself.
 */
#ifndef LNKL_UI_SERVICES_H
#define LNKL_UI_SERVICES_H

#ifdef _WIN32
#include <windows.h>
#else

typedef void* HWND;
typedef unsigned int UINT;

#define MB_OK 0x00000000u
#define IDOK 1

#define GetActiveWindow lnkl_get_active_window
#define MessageBoxA lnkl_message_box

#ifdef __cplusplus
extern "C" {
#endif

/* The calling thread's active window: always none, since a process without
 * a windowing system has no windows. */
HWND GetActiveWindow(void);

/* Shows caption, text and an OK button on the controlling terminal and
 * returns IDOK once the user presses Return there; 0 at once, showing
 * nothing, when there is no controlling terminal. Never writes to standard
 * output or standard error. The owner and the style are accepted for the
 * contract's sake: a terminal has no windows to own the box, and MB_OK is
 * the one style drawn. */
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

#ifdef __cplusplus
}
#endif

#endif /* _WIN32 */

#endif /* LNKL_UI_SERVICES_H */
