/* SPDX-License-Identifier: MIT */
/*
 * The message box service drawn on the controlling terminal, for platforms
 * without a windowing system of their own. It talks to the terminal alone,
 * through ui_tty.h, never to the standard streams, which belong to the
 * program.
 */
#include <errno.h>
#include <string.h>

#include "ui_services.h"
#include "ui_tty.h"

namespace {

/* Writes the box a piece at a time straight to the terminal, so that no
 * buffer bounds the text and the library needs nothing of the C++ runtime.
 * A short write goes on with the rest, an interrupted one is tried again;
 * after any other failure the rest is skipped. */
struct Painter {
  int fd;
  bool ok;

  void put(const char* text, size_t length) {
    while (ok && length > 0) {
      const ssize_t done = lnkl_tty_write(fd, text, length);
      if (done > 0) {
        text += done;
        length -= static_cast<size_t>(done);
      } else if (done < 0 && errno == EINTR) {
        continue;
      } else {
        ok = false; /* failed, or a terminal that takes nothing */
      }
    }
  }
  void put(const char* text) { put(text, strlen(text)); }
  void repeat(char c, size_t count) {
    while (count-- > 0) put(&c, 1);
  }
  /* One row of the box: indent, body, padding to the frame. The explicit CR
   * keeps the frame straight on a terminal left in raw mode. */
  void row(const char* body, size_t indent, size_t inner) {
    put("|");
    repeat(' ', indent);
    put(body);
    repeat(' ', inner - indent - strlen(body));
    put("|\r\n");
  }
};

/*
 * +- Version ---------------------------------+
 * |                                           |
 * |  Double Linked List Library Version 1.00  |
 * |                                           |
 * |                  [ OK ]                   |
 * +-------------------------------------------+
 */
bool draw(int fd, const char* caption, const char* text) {
  static const char button[] = "[ OK ]";
  size_t inner = strlen(text) + 4;
  if (inner < strlen(caption) + 4) inner = strlen(caption) + 4;
  if (inner < sizeof button + 3) inner = sizeof button + 3;

  Painter p{fd, true};
  p.put("\r\n+- ");
  p.put(caption);
  p.put(" ");
  p.repeat('-', inner - strlen(caption) - 3);
  p.put("+\r\n");
  p.row("", 0, inner);
  p.row(text, 2, inner);
  p.row("", 0, inner);
  p.row(button, (inner - (sizeof button - 1)) / 2, inner);
  p.put("+");
  p.repeat('-', inner);
  p.put("+\r\n");
  return p.ok;
}

/* Blocks until the user closes the box: Return (CR in raw mode, NL in
 * canonical mode), or end of input (Ctrl-D: a byte of its own in raw mode,
 * a read of nothing in canonical mode), which is the terminal's way of
 * closing it. Other keys are passed over, and a signal does not close it.
 * False when the terminal fails or hangs up, with nobody left to answer. */
bool wait_for_close(int fd) {
  const char end_of_input = 4; /* Ctrl-D */
  for (;;) {
    char key;
    const ssize_t got = lnkl_tty_read(fd, &key, 1);
    if (got > 0) {
      if (key == '\r' || key == '\n' || key == end_of_input) return true;
    } else if (got == 0) {
      return !lnkl_tty_hung_up(fd);
    } else if (errno != EINTR) {
      return false;
    }
  }
}

} // namespace

void* lnkl_active_window(void) { return nullptr; }

int lnkl_message_box(void* owner, const char* text, const char* caption,
                     unsigned int style) {
  (void)owner;
  (void)style;
  const int tty = lnkl_tty_open();
  if (tty < 0) return 0;
  const int result =
      draw(tty, caption, text) && wait_for_close(tty) ? LNKL_IDOK : 0;
  lnkl_tty_close(tty);
  return result;
}
