/* SPDX-License-Identifier: MIT */
/*
 * The terminal notice's system calls as the platform gives them, on a real
 * pseudo-terminal: the one judgement they make, whether a read of nothing
 * means a hang-up or end of input; and that they reach the controlling
 * terminal, or report that there is none.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "ui_tty.h"

namespace {

TEST(TerminalCalls, AHangUpIsToldApartFromEndOfInput) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  EXPECT_FALSE(lnkl_tty_hung_up(slave));
  ASSERT_EQ(write(master, "\x04", 1), 1); /* end of input, canonical mode */
  char c;
  EXPECT_EQ(read(slave, &c, 1), 0);
  EXPECT_FALSE(lnkl_tty_hung_up(slave));
  /* A line typed ahead is input waiting, not a hang-up. */
  ASSERT_EQ(write(master, "\x04more\n", 6), 6);
  EXPECT_EQ(read(slave, &c, 1), 0);
  EXPECT_FALSE(lnkl_tty_hung_up(slave));
  close(master);
  EXPECT_TRUE(lnkl_tty_hung_up(slave));
  close(slave);
}

/* In a new session, with or without a controlling terminal: opening it
 * fails without one, and with one reaches it, both ways, and closes. The
 * child ends with exit, its status the number of the first step that went
 * wrong. */
int in_new_session(int slave, int master) {
  const pid_t child = fork();
  if (child == 0) {
    if (setsid() < 0) exit(10);
    if (slave < 0) exit(lnkl_tty_open() == -1 ? 0 : 11);
    if (ioctl(slave, TIOCSCTTY, 0) != 0) exit(12);
    const int tty = lnkl_tty_open();
    if (tty < 0) exit(13);
    if (lnkl_tty_write(tty, "ok", 2) != 2) exit(14);
    char got[2];
    if (lnkl_tty_read(tty, got, 2) != 2 || got[0] != 'y') exit(15);
    lnkl_tty_close(tty);
    if (fcntl(tty, F_GETFD) != -1) exit(16); /* closed */
    exit(0);
  }
  (void)master;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TerminalCalls, ReachTheControllingTerminalOrFindNone) {
  EXPECT_EQ(in_new_session(-1, -1), 0);

  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  /* Reads from the terminal's far side until n bytes have come. */
  const auto shown = [master](size_t n) {
    std::string text;
    char bytes[16];
    for (ssize_t got; text.size() < n && (got = read(master, bytes, 16)) > 0;)
      text.append(bytes, static_cast<size_t>(got));
    return text;
  };
  /* A line typed ahead. The kernel echoes it in its own time, so its echo
   * is awaited before the child writes: otherwise the two may come out in
   * either order. */
  ASSERT_EQ(write(master, "y\n", 2), 2);
  EXPECT_EQ(shown(3), "y\r\n");
  EXPECT_EQ(in_new_session(slave, master), 0);
  EXPECT_EQ(shown(2), "ok"); /* what the child wrote */
  close(slave);
  close(master);
}

} // namespace
