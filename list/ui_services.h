/* SPDX-License-Identifier: MIT */
/*
 * The two user-interface services the version notice needs, under the
 * names the binary carries. On Windows, ui_windows.cpp hands them to
 * user32's GetActiveWindow and MessageBoxA; elsewhere, ui_terminal.cpp
 * draws the box on the controlling terminal. Either way list_about reads
 * the same, and a program linking the library stays free to define
 * GetActiveWindow or MessageBoxA for itself.
 */
#ifndef LNKL_UI_SERVICES_H
#define LNKL_UI_SERVICES_H

/* The style of a box with one OK button, and the code of that button, as
 * user32 numbers them. */
#define LNKL_MB_OK 0u
#define LNKL_IDOK 1

extern "C" {

/* The calling thread's active window, or NULL when it has none (always,
 * off Windows: a process without a windowing system has no windows). */
void* lnkl_active_window(void);

/* Shows a modal box with caption, text and the buttons style asks for,
 * owned by owner (none when NULL), and returns the code of the button that
 * closed it, or 0 when it could not be shown. On a terminal: the box is
 * drawn on the controlling terminal, never on standard output or standard
 * error, LNKL_IDOK comes back once the user presses Return there, and 0 at
 * once, showing nothing, when there is no controlling terminal; the owner
 * and the style are accepted for the contract's sake, since a terminal has
 * no windows to own the box and one OK button is the one style drawn. */
int lnkl_message_box(void* owner, const char* text, const char* caption,
                     unsigned int style);
}

#endif /* LNKL_UI_SERVICES_H */
