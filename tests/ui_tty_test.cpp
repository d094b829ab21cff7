/* SPDX-License-Identifier: MIT */
/*
 * The terminal notice's system calls as the platform gives them, on a real
 * pseudo-terminal: the one judgement they make, whether a read of nothing
 * means a hang-up or end of input.
 */
#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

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

} // namespace
