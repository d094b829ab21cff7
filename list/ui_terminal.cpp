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

#include <string>

#include "ui_services.h"

namespace {

bool write_all(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t done = write(fd, p, left);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    p += done;
    left -= static_cast<size_t>(done);
  }
  return true;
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

/*
 * +- Version ---------------------------------+
 * |                                           |
 * |  Double Linked List Library Version 1.00  |
 * |                                           |
 * |                  [ OK ]                   |
 * +-------------------------------------------+
 */
std::string draw(const char* caption, const char* text) {
  const std::string title = std::string(" ") + caption + " ";
  const std::string button = "[ OK ]";
  size_t inner = strlen(text) + 4;
  if (inner < title.size() + 2) inner = title.size() + 2;
  if (inner < button.size() + 4) inner = button.size() + 4;

  auto line = [inner](const std::string& body, size_t indent) {
    std::string row = "|" + std::string(indent, ' ') + body;
    row.append(inner - indent - body.size(), ' ');
    return row + "|\r\n";
  };
  std::string box = "\r\n+-" + title;
  box.append(inner - title.size() - 1, '-');
  box += "+\r\n";
  box += line("", 0);
  box += line(text, 2);
  box += line("", 0);
  box += line(button, (inner - button.size()) / 2);
  box += "+" + std::string(inner, '-') + "+\r\n";
  return box;
}

} // namespace

HWND GetActiveWindow(void) { return nullptr; }

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  (void)owner;
  (void)type;
  /* O_NOCTTY: showing a notice must never give the process a terminal. */
  int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return 0;
  int result =
      write_all(tty, draw(caption, text)) && wait_for_close(tty) ? IDOK : 0;
  close(tty);
  return result;
}
