/* SPDX-License-Identifier: MIT */
/*
 * The system calls the terminal notice makes, behind internal names of
 * their own so that tests can link a double in their place and produce what
 * a real terminal seldom does: short and interrupted writes, failing reads,
 * a terminal that cannot be opened. ui_tty.cpp is the real thing.
 */
#ifndef LNKL_UI_TTY_H
#define LNKL_UI_TTY_H

#include <stddef.h>
#include <sys/types.h>

extern "C" {

/* The controlling terminal, opened for reading and writing, or -1 when the
 * process has none. Opening it never makes it the controlling terminal. */
int lnkl_tty_open(void);

/* write(2) and read(2) on the terminal, with their results and errno. */
ssize_t lnkl_tty_write(int fd, const void* bytes, size_t count);
ssize_t lnkl_tty_read(int fd, void* bytes, size_t count);

/* Whether the other side of the terminal has hung up: a read that gives 0
 * then means the line is gone, not that the user typed end of input. */
bool lnkl_tty_hung_up(int fd);

void lnkl_tty_close(int fd);
}

#endif /* LNKL_UI_TTY_H */
