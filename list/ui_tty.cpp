/* SPDX-License-Identifier: MIT */
/*
 * The terminal notice's system calls, as the platform gives them.
 */
#include "ui_tty.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

int lnkl_tty_open(void) {
  /* /dev/tty rather than the standard streams, so that a program whose
   * output is redirected still shows the notice to its user; O_NOCTTY so
   * that showing it never hands the process a terminal. */
  return open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
}

ssize_t lnkl_tty_write(int fd, const void* bytes, size_t count) {
  return write(fd, bytes, count);
}

ssize_t lnkl_tty_read(int fd, void* bytes, size_t count) {
  return read(fd, bytes, count);
}

bool lnkl_tty_hung_up(int fd) {
  pollfd state{fd, POLLIN, 0};
  int ready;
  do ready = poll(&state, 1, 0);
  /* A poll that does not wait fails with EINTR only if a signal lands in
   * the instant it runs, which no test can arrange. */
  while (ready < 0 && errno == EINTR); // GCOVR_EXCL_BR_LINE: untestable EINTR
  return ready > 0 && (state.revents & (POLLHUP | POLLERR)) != 0;
}

void lnkl_tty_close(int fd) { close(fd); }
