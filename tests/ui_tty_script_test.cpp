/* SPDX-License-Identifier: MIT */
/*
 * The terminal notice against a scripted terminal, linked in place of the
 * real system calls (ui_tty.cpp): short, interrupted and failing writes and
 * reads, end of input, a hang-up and no terminal at all, which a real
 * pseudo-terminal seldom or never produces on demand.
 */
#include <gtest/gtest.h>

#include <errno.h>

#include <string>
#include <utility>
#include <vector>

#include "linked_list.h"
#include "notice_box.h"
#include "ui_services.h"
#include "ui_tty.h"

namespace {

/* One read's outcome: a key, end of input, or a failure with its errno. */
struct Read {
  ssize_t result;
  char key;
  int error;
};
const Read end_of_input{0, 0, 0};
Read key(char c) { return {1, c, 0}; }
Read failure(int error) { return {-1, 0, error}; }

enum class Writes {
  whole,
  one_byte,
  half,
  every_other_interrupted,
  failing,
  taking_nothing
};

/* How the terminal behaves. */
struct Script {
  bool present;
  Writes writes;
  std::vector<Read> reads;
  bool hung_up;
};

/* The script being played, and what the notice did. */
struct Terminal {
  Script script;
  std::string screen;
  int write_calls = 0;
  size_t read_calls = 0;
  int closes = 0;
  int closed_fd = -1;
} terminal;

constexpr int tty_fd = 42;

} // namespace

int lnkl_tty_open(void) { return terminal.script.present ? tty_fd : -1; }

ssize_t lnkl_tty_write(int fd, const void* bytes, size_t count) {
  ++terminal.write_calls;
  size_t taken = count;
  switch (terminal.script.writes) {
  case Writes::whole:
    break;
  case Writes::one_byte:
    taken = 1;
    break;
  case Writes::half:
    taken = (count + 1) / 2;
    break;
  case Writes::every_other_interrupted:
    if (terminal.write_calls % 2 == 1) {
      errno = EINTR;
      return -1;
    }
    break;
  case Writes::failing:
    errno = EIO;
    return -1;
  case Writes::taking_nothing:
    return 0;
  }
  if (fd != tty_fd) return -1;
  terminal.screen.append(static_cast<const char*>(bytes), taken);
  return static_cast<ssize_t>(taken);
}

ssize_t lnkl_tty_read(int fd, void* bytes, size_t count) {
  if (fd != tty_fd || count < 1) return -1;
  /* A script run out means the notice kept reading where it should have
   * stopped: fail, so that the test sees it rather than hangs. */
  const Read next = terminal.read_calls < terminal.script.reads.size()
                        ? terminal.script.reads[terminal.read_calls]
                        : failure(EIO);
  ++terminal.read_calls;
  if (next.result < 0) errno = next.error;
  if (next.result > 0) *static_cast<char*>(bytes) = next.key;
  return next.result;
}

bool lnkl_tty_hung_up(int fd) {
  return fd == tty_fd && terminal.script.hung_up;
}

void lnkl_tty_close(int fd) {
  ++terminal.closes;
  terminal.closed_fd = fd;
}

namespace {

struct Case {
  const char* name;
  Script script;
  int result;
  bool box_drawn;
  size_t reads; /* how many the notice should make */
};

Script present(Writes writes, std::vector<Read> reads, bool hung_up = false) {
  return {true, writes, std::move(reads), hung_up};
}

const Case cases[] = {
    {"whole writes, Return", present(Writes::whole, {key('\r')}), 1, true, 1},
    {"one byte per write", present(Writes::one_byte, {key('\n')}), 1, true, 1},
    {"writes cut to half", present(Writes::half, {key('\r')}), 1, true, 1},
    {"every other write interrupted",
     present(Writes::every_other_interrupted, {key('\r')}), 1, true, 1},
    /* Printable keys, and the control keys nearest to the two that close
     * it: Tab, Backspace, DEL, Ctrl-A, Ctrl-C (a byte of its own in raw
     * mode) and NUL. */
    {"other keys first",
     present(Writes::whole,
             {key('x'), key(' '), key('\t'), key('\b'), key('\x7f'),
              key('\x01'), key('\x03'), key('\0'), key('\n')}),
     1, true, 9},
    {"Ctrl-D as a key", present(Writes::whole, {key('a'), key('\x04')}), 1,
     true, 2},
    {"interrupted reads, then Return",
     present(Writes::whole, {failure(EINTR), failure(EINTR), key('\r')}), 1,
     true, 3},
    {"end of input", present(Writes::whole, {end_of_input}), 1, true, 1},
    {"a hang-up", present(Writes::whole, {end_of_input}, true), 0, true, 1},
    {"a failing read", present(Writes::whole, {failure(EIO)}), 0, true, 1},
    {"a failing write", present(Writes::failing, {key('\r')}), 0, false, 0},
    {"a write taking nothing", present(Writes::taking_nothing, {key('\r')}), 0,
     false, 0},
};

TEST(ScriptedTerminal, DrawsTheWholeBoxOnceAndClosesAsTheTerminalSays) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    terminal = Terminal();
    terminal.script = c.script;
    errno = EINTR; /* left over by the caller: it must not matter */
    EXPECT_EQ(list_about(), c.result);
    if (c.box_drawn) {
      EXPECT_EQ(terminal.screen, notice_box);
    } else {
      EXPECT_EQ(terminal.write_calls, 1) << "went on writing after a failure";
      EXPECT_EQ(terminal.screen, "");
    }
    EXPECT_EQ(terminal.read_calls, c.reads);
    EXPECT_EQ(terminal.closes, 1);
    EXPECT_EQ(terminal.closed_fd, tty_fd);
  }
}

/* The box is as wide as its widest part, whichever it is: a caption wider
 * than the text, or the button wider than both, keeps the frame straight. */
TEST(ScriptedTerminal, TheBoxFitsACaptionOrAButtonWiderThanTheText) {
  const struct {
    const char* caption;
    const char* text;
    const char* screen;
  } boxes[] = {
      {"A longer caption", "Hi",
       "\r\n"
       "+- A longer caption -+\r\n"
       "|                    |\r\n"
       "|  Hi                |\r\n"
       "|                    |\r\n"
       "|       [ OK ]       |\r\n"
       "+--------------------+\r\n"},
      {"V", "x",
       "\r\n"
       "+- V ------+\r\n"
       "|          |\r\n"
       "|  x       |\r\n"
       "|          |\r\n"
       "|  [ OK ]  |\r\n"
       "+----------+\r\n"},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.caption);
    terminal = Terminal();
    terminal.script = present(Writes::whole, {key('\r')});
    EXPECT_EQ(lnkl_message_box(nullptr, b.text, b.caption, 0), 1);
    EXPECT_EQ(terminal.screen, b.screen);
  }
}

TEST(ScriptedTerminal, WithoutATerminalNothingIsDone) {
  terminal = Terminal();
  terminal.script = {false, Writes::whole, {}, false};
  EXPECT_EQ(list_about(), 0);
  EXPECT_EQ(terminal.write_calls, 0);
  EXPECT_EQ(terminal.read_calls, 0u);
  EXPECT_EQ(terminal.closes, 0);
}

} // namespace
