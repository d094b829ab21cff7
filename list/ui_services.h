/* SPDX-License-Identifier: MIT */
/*
 * The two user-interface services the version notice needs. On Windows they
 * are user32's own; elsewhere ui_terminal.cpp provides them with the same
 * names and contract, so that list_about reads the same on every platform.
 */
#ifndef UI_SERVICES_H
#define UI_SERVICES_H

#ifdef _WIN32
#include <windows.h>
#else

typedef void* HWND;
typedef unsigned int UINT;

#define MB_OK 0x00000000u
#define IDOK 1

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

#endif /* UI_SERVICES_H */
