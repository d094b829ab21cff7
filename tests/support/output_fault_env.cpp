/* SPDX-License-Identifier: MIT */
/*
 * For a whole program under test: LINKED_LIST_FAIL_OUTPUT=1 puts in place
 * of standard output a stream that takes nothing, unbuffered, so that every
 * write fails: with ENOSPC until the program asks for a second line (stdio
 * tries each write more than once, and in pieces), with EIO from then on. A
 * program that reports a lost transcript must then name the first failure.
 */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

ssize_t refuse(void*, const char* bytes, size_t size) {
  static std::string first_line;
  static bool second_line = false;
  const std::string asked(bytes, size);
  if (asked.find('\n') != std::string::npos) {
    if (first_line.empty()) first_line = asked;
    second_line = second_line || asked != first_line;
  }
  errno = second_line ? EIO : ENOSPC;
  return -1;
}

struct Arm {
  Arm() {
    const char* wanted = getenv("LINKED_LIST_FAIL_OUTPUT");
    if (wanted == nullptr || strcmp(wanted, "1") != 0) return;
    cookie_io_functions_t calls{};
    calls.write = refuse;
    FILE* refusing = fopencookie(nullptr, "w", calls);
    if (refusing == nullptr) abort();
    setvbuf(refusing, nullptr, _IONBF, 0);
    stdout = refusing;
  }
} arm;

} // namespace
