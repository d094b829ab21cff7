/* SPDX-License-Identifier: MIT */
/*
 * The terminal notice as shipped, on a real pseudo-terminal. Each case runs
 * list_about in a child whose controlling terminal is the pseudo-terminal,
 * in raw or canonical mode, with its standard streams away from it; the
 * test reads the box off the terminal's other side, types keys, sends a
 * signal or hangs up, and reads back what list_about returned and how many
 * descriptors the child had open before and after.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "linked_list.h"
#include "notice_box.h"

namespace {

enum class Mode { raw, canonical };

/* Where the child's standard streams go: input from /dev/null and output
 * and errors into a pipe the test reads, or all three closed. */
enum class Streams { redirected, closed };

struct Case {
  const char* name;
  Mode mode;
  Streams streams;
  const char* ignored; /* typed first: the box must stay open */
  bool signal;         /* then a signal: the box must stay open */
  const char* closing; /* then typed to close it; NULL hangs up instead */
  int result;          /* what list_about returns */
};

void pause_ms(long ms) {
  const timespec pause{ms / 1000, (ms % 1000) * 1000 * 1000};
  nanosleep(&pause, nullptr);
}

int open_descriptors() {
  int count = 0;
  DIR* fds = opendir("/proc/self/fd");
  if (fds == nullptr) return -1;
  while (const dirent* entry = readdir(fds))
    if (entry->d_name[0] != '.') ++count;
  closedir(fds);
  return count;
}

extern "C" void on_signal(int) {}

/* In the child: sets the terminal's mode, moves the standard streams away
 * from it, and reports list_about's result and the descriptors open around
 * it on report, which stays clear of the standard streams. */
[[noreturn]] void run_notice(const Case& c, int report, int output) {
  signal(SIGHUP, SIG_IGN); /* a hang-up must reach list_about, not kill it */
  struct sigaction interrupt {};
  interrupt.sa_handler = on_signal;
  sigaction(SIGUSR1, &interrupt, nullptr); /* no SA_RESTART: reads fail */

  termios mode;
  tcgetattr(STDIN_FILENO, &mode);
  if (c.mode == Mode::raw) {
    cfmakeraw(&mode);
  } else {
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO); /* only the box comes back */
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  /* The terminal stays open here too: with no descriptor of it open in the
   * child, the test's side would read an error instead of waiting. */
  const int keep = fcntl(STDIN_FILENO, F_DUPFD, 10);
  (void)keep;

  if (c.streams == Streams::redirected) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(null);
  } else {
    close(STDIN_FILENO);
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
  }
  close(output);

  alarm(20); /* a notice that never closes fails the test, not the run */
  const int before = open_descriptors();
  errno = EINTR; /* left over by the caller: it must not matter */
  const int result = list_about();
  const int after = open_descriptors();
  const int figures[] = {result, before, after};
  _exit(write(report, figures, sizeof figures) == sizeof figures ? 0 : 1);
}

/* What arrives on fd until want bytes have come, or nothing more comes
 * within timeout_ms. */
std::string read_some(int fd, size_t want, int timeout_ms) {
  std::string got;
  pollfd p{fd, POLLIN, 0};
  while (got.size() < want && poll(&p, 1, timeout_ms) > 0) {
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

bool running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

/* The box as the master side sees it: in canonical mode the terminal's
 * output processing turns each newline into CR NL. */
std::string box_as_seen(Mode mode) {
  if (mode == Mode::raw) return notice_box;
  std::string seen;
  for (char c : notice_box) {
    if (c == '\n') seen += '\r';
    seen += c;
  }
  return seen;
}

bool type(int master, const char* keys) {
  const auto length = static_cast<ssize_t>(strlen(keys));
  return write(master, keys, static_cast<size_t>(length)) == length;
}

const Case cases[] = {
    {"raw: other keys pass, CR closes", Mode::raw, Streams::redirected, "x a",
     false, "\r", 1},
    {"raw: NL closes", Mode::raw, Streams::redirected, "", false, "\n", 1},
    {"raw: Ctrl-D closes", Mode::raw, Streams::redirected, "q", false, "\x04",
     1},
    {"canonical: a line without NL passes, NL closes", Mode::canonical,
     Streams::redirected, "abc\x04", false, "\n", 1},
    {"canonical: Return closes", Mode::canonical, Streams::redirected, "",
     false, "\r", 1},
    {"canonical: Ctrl-D closes", Mode::canonical, Streams::redirected, "",
     false, "\x04", 1},
    {"canonical: Ctrl-D closes with a line typed after it", Mode::canonical,
     Streams::redirected, "", false, "\x04more\n", 1},
    {"raw: a signal does not close it", Mode::raw, Streams::redirected, "",
     true, "\r", 1},
    {"canonical: a signal does not close it", Mode::canonical,
     Streams::redirected, "", true, "\n", 1},
    {"raw: a hang-up gives 0", Mode::raw, Streams::redirected, "", false,
     nullptr, 0},
    {"canonical: a hang-up gives 0", Mode::canonical, Streams::redirected, "",
     true, nullptr, 0},
    {"raw: standard streams closed", Mode::raw, Streams::closed, "x", false,
     "\r", 1},
    {"canonical: standard streams closed", Mode::canonical, Streams::closed, "",
     false, "\n", 1},
};

TEST(TerminalNotice, OnAPseudoTerminal) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int report[2], output[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(output), 0);
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(report[0]);
      close(output[0]);
      run_notice(c, report[1], output[1]);
    }
    close(report[1]);
    close(output[1]);

    const std::string box = box_as_seen(c.mode);
    EXPECT_EQ(read_some(master, box.size(), 10000), box);
    pause_ms(300);
    EXPECT_TRUE(running(pid)) << "closed before any key";
    if (*c.ignored != '\0') {
      ASSERT_TRUE(type(master, c.ignored));
      pause_ms(300);
      EXPECT_TRUE(running(pid)) << "closed by a key other than Return";
    }
    if (c.signal) {
      ASSERT_EQ(kill(pid, SIGUSR1), 0);
      pause_ms(300);
      EXPECT_TRUE(running(pid)) << "closed by a signal";
    }
    if (c.closing != nullptr) {
      ASSERT_TRUE(type(master, c.closing));
    } else {
      close(master);
      master = -1;
    }

    int figures[3] = {-1, -1, -1};
    const std::string got =
        read_some(report[0], sizeof figures, 10000); /* prompt, or fails */
    ASSERT_EQ(got.size(), sizeof figures) << "list_about did not return";
    memcpy(figures, got.data(), sizeof figures);
    EXPECT_EQ(figures[0], c.result);
    EXPECT_EQ(figures[2], figures[1]) << "descriptors left open";
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(read_some(output[0], 1, 0), "") << "wrote to a standard stream";
    if (master >= 0) {
      EXPECT_EQ(read_some(master, 1, 100), "") << "wrote after the box";
      close(master);
    }
    close(report[0]);
    close(output[0]);
  }
}

TEST(TerminalNotice, WithoutATerminalShowsNothingAndGivesZero) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(out[0]);
    setsid(); /* a new session has no controlling terminal */
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    alarm(20);
    _exit(list_about());
  }
  close(out[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_some(out[0], 1, 0), "") << "wrote to a standard stream";
  close(out[0]);
}

} // namespace
