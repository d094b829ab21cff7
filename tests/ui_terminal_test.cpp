/* SPDX-License-Identifier: MIT */
/*
 * The terminal message box, on a real pseudo-terminal: the notice must
 * appear there, never on standard output or standard error, and close with
 * Return; without a controlling terminal it must give 0 at once.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "linked_list.h"

namespace {

/* Everything readable from fd within the time allowed, or until want shows
 * up. */
std::string read_until(int fd, const std::string& want, int timeout_ms) {
  std::string got;
  pollfd p{fd, POLLIN, 0};
  while (got.find(want) == std::string::npos && poll(&p, 1, timeout_ms) > 0) {
    char buffer[256];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

/* The child's standard output and error go to a pipe, so that anything the
 * notice wrongly wrote there can be seen; its status is what list_about
 * returned. */
struct Child {
  pid_t pid;
  int output;
};

int exit_status(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void run_notice_in_child(int output_to) {
  dup2(output_to, STDOUT_FILENO);
  dup2(output_to, STDERR_FILENO);
  alarm(20); /* a notice that never closes fails the test, not the run */
  _exit(list_about());
}

TEST(TerminalNotice, AppearsOnTheTerminalAndReturnIsOk) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(out[0]);
    run_notice_in_child(out[1]);
  }
  close(out[1]);

  std::string screen = read_until(master, "[ OK ]", 10000);
  EXPECT_NE(screen.find("Version"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Double Linked List Library Version 1.00"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("[ OK ]"), std::string::npos) << screen;

  /* Keys before Return are passed over; Return closes the box. */
  ASSERT_EQ(write(master, "x", 1), 1);
  ASSERT_EQ(write(master, "\r", 1), 1);
  EXPECT_EQ(exit_status(pid), 1); /* IDOK */

  char stray;
  EXPECT_EQ(read(out[0], &stray, 1), 0) << "wrote to standard output";
  close(out[0]);
  close(master);
}

TEST(TerminalNotice, WithoutATerminalShowsNothingAndGivesZero) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(out[0]);
    setsid(); /* a new session has no controlling terminal */
    run_notice_in_child(out[1]);
  }
  close(out[1]);
  EXPECT_EQ(exit_status(pid), 0);
  char stray;
  EXPECT_EQ(read(out[0], &stray, 1), 0) << "wrote to standard output";
  close(out[0]);
}

} // namespace
