/* SPDX-License-Identifier: MIT */
/*
 * The demo as a user meets it through pipes and redirections: its prompt is
 * out before it waits, it ends as soon as its line arrives however long the
 * line, and a transcript that cannot be written is reported, not hidden.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

enum class Output { pipe, full_device, closed };

/* A running demo: the write end of its standard input (kept open until the
 * test closes it) and the read ends of its standard output and error. */
struct Demo {
  pid_t pid = -1;
  int input = -1;
  int output = -1; /* -1 unless its output is a pipe */
  int errors = -1;
};

Demo start(Output output) {
  int in[2], out[2], err[2];
  Demo demo;
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return demo;
  demo.pid = fork();
  if (demo.pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(err[1], STDERR_FILENO);
    if (output == Output::pipe) dup2(out[1], STDOUT_FILENO);
    if (output == Output::full_device) {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, STDOUT_FILENO);
      close(full);
    }
    if (output == Output::closed) close(STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    execl(LIST_DEMO_PATH, "list_demo", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  demo.input = in[1];
  demo.errors = err[0];
  if (output == Output::pipe) {
    demo.output = out[0];
  } else {
    close(out[0]);
  }
  return demo;
}

void pause_ms(long ms) {
  const timespec pause{ms / 1000, (ms % 1000) * 1000 * 1000};
  nanosleep(&pause, nullptr);
}

/* The demo's exit status once it has ended, waiting up to ten seconds; -1
 * (after killing it) when it has not. */
int exit_status(pid_t pid) {
  for (int tick = 0; tick < 1000; ++tick) {
    int raw;
    if (waitpid(pid, &raw, WNOHANG) == pid)
      return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    pause_ms(10);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

bool running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

/* Everything that has arrived on fd so far, without waiting for more. */
std::string arrived(int fd) {
  std::string got;
  pollfd p{fd, POLLIN, 0};
  char buffer[4096];
  ssize_t n;
  while (poll(&p, 1, 0) > 0 && (n = read(fd, buffer, sizeof buffer)) > 0)
    got.append(buffer, static_cast<size_t>(n));
  return got;
}

void finish(Demo& demo) {
  for (int fd : {demo.input, demo.output, demo.errors})
    if (fd >= 0) close(fd);
}

bool send(const Demo& demo, const std::string& line) {
  return write(demo.input, line.data(), line.size()) ==
         static_cast<ssize_t>(line.size());
}

std::string transcript() {
  std::ifstream file(LIST_DEMO_TRANSCRIPT, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

TEST(DemoInput, TheWholeTranscriptIsOutWhileItWaits) {
  Demo demo = start(Output::pipe);
  ASSERT_GT(demo.pid, 0);
  pause_ms(500);
  EXPECT_TRUE(running(demo.pid)) << "the demo did not wait for its line";
  EXPECT_EQ(arrived(demo.output), transcript());
  ASSERT_TRUE(send(demo, "\n"));
  EXPECT_EQ(exit_status(demo.pid), 0);
  EXPECT_EQ(arrived(demo.errors), "");
  finish(demo);
}

/* The input stays open: the line alone must end the run. */
TEST(DemoInput, EndsAsSoonAsALineArrives) {
  for (const char* line : {"\n", "a line far longer than nine characters\n"}) {
    SCOPED_TRACE(line);
    Demo demo = start(Output::pipe);
    ASSERT_GT(demo.pid, 0);
    ASSERT_TRUE(send(demo, line));
    EXPECT_EQ(exit_status(demo.pid), 0);
    EXPECT_EQ(arrived(demo.output), transcript());
    finish(demo);
  }
}

/* A transcript that cannot be written gives one line on standard error and
 * status 1; the demo still waits for its line first. */
TEST(DemoInput, LostOutputIsReportedWithStatusOne) {
  const struct {
    Output output;
    const char* complaint;
  } cases[] = {
      {Output::full_device,
       "list_demo: cannot write output: No space left on device\n"},
      {Output::closed, "list_demo: cannot write output: Bad file descriptor\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    Demo demo = start(c.output);
    ASSERT_GT(demo.pid, 0);
    pause_ms(300);
    EXPECT_TRUE(running(demo.pid)) << "the demo did not wait for its line";
    ASSERT_TRUE(send(demo, "\n"));
    EXPECT_EQ(exit_status(demo.pid), 1);
    EXPECT_EQ(arrived(demo.errors), c.complaint);
    finish(demo);
  }
}

} // namespace
