/* SPDX-License-Identifier: MIT */
/*
 * The message box service drawn on the controlling terminal, for platforms
 * without a windowing system of their own. /dev/tty is used rather than the
 * standard streams so that a program whose output is redirected still shows
 * the notice to its user, and its output stays its own.
 */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include "ui_services.h"

namespace {

/* Writes the box a piece at a time straight to the terminal, so that no
 * buffer bounds the text and the library needs nothing of the C++ runtime.
 * After the first failed write, the rest is skipped. */
struct Painter {
  int fd;
  bool ok;

  void put(const char* text, size_t length) {
    while (ok && length > 0) {
      ssize_t done = write(fd, text, length);
      if (done < 0 && errno == EINTR) continue;
      ok = done > 0;
      if (ok) {
        text += done;
        length -= static_cast<size_t>(done);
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
 * canonical mode), or end of input, which is the terminal's way of closing
 * it. False when the terminal fails (hung up), with nobody to answer. */
bool wait_for_close(int fd) {
  for (;;) {
    char c;
    ssize_t got = read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0 || c == '\n' || c == '\r') return true;
  }
}

} // namespace

HWND GetActiveWindow(void) { return nullptr; }

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  (void)owner;
  (void)type;
  /* O_NOCTTY: showing a notice must never give the process a terminal. */
  int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return 0;
  int result = draw(tty, caption, text) && wait_for_close(tty) ? IDOK : 0;
  close(tty);
  return result;
}
