/* SPDX-License-Identifier: MIT */
/*
 * The checked and hardened builds' one voice: a broken list, or in the
 * checked build a broken precondition, is named on standard error and the
 * program stops, at the call that met it rather than at the crash, loop or
 * leak that would follow. The line is put together on the stack and handed
 * to the system in one write, with no stdio buffer that a full buffering
 * of standard error would keep, and nothing that allocates, since the heap
 * may be what is broken: only dladdr, which names the caller's module, is
 * not async-signal-safe. Compiled only in those builds.
 */
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

#include "list_internal.h"

namespace {

/* The pieces of the line, handed to the system together: the most it has
 * is 14, with the node and the module both named. */
struct line {
  static constexpr int most = 14;
#if defined(_WIN32)
  const char* base[most];
  size_t length[most];
#else
  struct iovec piece[most];
#endif
  int count = 0;

  void add(const char* text, size_t length) {
#if defined(_WIN32)
    base[count] = text;
    this->length[count] = length;
#else
    piece[count].iov_base = const_cast<char*>(text);
    piece[count].iov_len = length;
#endif
    ++count;
  }
  void add(const char* text) { add(text, strlen(text)); }

  /* One call, so that the line is not interleaved with another thread's
   * output; a line this short goes whole to a pipe or a terminal, and
   * should the write fail there is nothing left to tell it to. */
  void write_out() const {
#if defined(_WIN32)
    for (int i = 0; i < count; ++i)
      _write(2, base[i], static_cast<unsigned>(length[i]));
#else
    (void)!writev(2, piece, count);
#endif
  }
};

/* value in hexadecimal with "0x" before it, as printf's %p gives it, into
 * the end of buffer; returns where the text starts. */
char* hex(uintptr_t value, char* end) {
  char* at = end;
  do {
    *--at = "0123456789abcdef"[value % 16];
    value /= 16;
  } while (value != 0);
  *--at = 'x';
  *--at = '0';
  return at;
}

char* decimal(int32_t value, char* end) {
  char* at = end;
  /* In unsigned arithmetic, so that INT32_MIN has a magnitude. */
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value)
                                 : static_cast<uint32_t>(value);
  do {
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--at = '-';
  return at;
}

} // namespace

void lnkl_violation(lnkl_call call, const char* rule, const list_node* node) {
  char address[2 + 2 * sizeof(uintptr_t)];
  char position[12];
  char offset[2 + 2 * sizeof(uintptr_t)];
  char* const address_end = address + sizeof address;
  char* const position_end = position + sizeof position;
  char* const offset_end = offset + sizeof offset;
  line out;
  out.add("linked_list: ");
  out.add(call.name);
  out.add(": ");
  out.add(rule);
  /* The address and the stored position find the node in a debugger; a
   * NULL node has neither. */
  if (node != nullptr) {
    const char* at = hex(reinterpret_cast<uintptr_t>(node), address_end);
    out.add(" (node ");
    out.add(at, static_cast<size_t>(address_end - at));
    at = decimal(node->position, position_end);
    out.add(", position ");
    out.add(at, static_cast<size_t>(position_end - at));
    out.add(")");
  }
#if !defined(_WIN32)
  /* Where the call came from, as addr2line takes it: the module, and the
   * return address's offset into it. */
  Dl_info module;
  if (call.from != nullptr && dladdr(call.from, &module) != 0) {
    const char* at = hex(reinterpret_cast<uintptr_t>(call.from) -
                             reinterpret_cast<uintptr_t>(module.dli_fbase),
                         offset_end);
    out.add(" from ");
    out.add(module.dli_fname);
    out.add("+");
    out.add(at, static_cast<size_t>(offset_end - at));
  }
#else
  (void)offset_end;
#endif
  out.add("\n");
  out.write_out();
  abort();
}
