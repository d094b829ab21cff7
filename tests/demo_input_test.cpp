/* SPDX-License-Identifier: MIT */
/*
 * The demo ends as soon as its line arrives: it must not wait for the end of
 * input, however long the line.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace {

/* Writes line to a running demo, keeps the pipe open, and returns the demo's
 * exit status, or -1 when it has not ended within ten seconds. */
int run_with_open_input(const std::string& line) {
  int in[2];
  if (pipe(in) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    close(in[0]);
    close(in[1]);
    freopen("/dev/null", "w", stdout);
    execl(LIST_DEMO_PATH, "list_demo", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  ssize_t written = write(in[1], line.data(), line.size());
  int status = -1;
  for (int tick = 0; tick < 1000 && written >= 0; ++tick) {
    int raw;
    if (waitpid(pid, &raw, WNOHANG) == pid) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      break;
    }
    const timespec pause{0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  if (status == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(in[1]);
  return status;
}

TEST(DemoInput, EndsAsSoonAsALineArrives) {
  EXPECT_EQ(run_with_open_input("\n"), 0);
  EXPECT_EQ(run_with_open_input("a line far longer than nine characters\n"), 0);
}

} // namespace
