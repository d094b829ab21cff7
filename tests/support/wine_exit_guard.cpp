/* SPDX-License-Identifier: MIT */
/*
 * Linked into every Windows test program. Under 32-bit Wine 8, a process
 * that ends while one of its threads is still inside Wine's thread start-up
 * can die of a fault in Wine's own signal handler, after every test has
 * passed: GoogleTest starts such a thread in every program (its ThreadLocal
 * watcher), and on a loaded machine main can return before the thread has
 * run. So at exit, and only under Wine, the program waits until every
 * thread it has has finished starting, for a few seconds at most. A thread
 * has finished starting once Wine has delivered DLL_THREAD_ATTACH to the
 * program's TLS callback, which counts them; a snapshot of the process's
 * threads says how many there are. On Windows itself nothing waits.
 */
#include <windows.h>

#include <tlhelp32.h>

#include <stdlib.h>

namespace {

volatile LONG started = 0; /* threads past DLL_THREAD_ATTACH */
volatile LONG ended = 0;   /* and past DLL_THREAD_DETACH */

void NTAPI count_threads(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH) InterlockedIncrement(&started);
  if (reason == DLL_THREAD_DETACH) InterlockedIncrement(&ended);
}

bool under_wine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr &&
         GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

/* The threads of this process but the calling one. */
LONG other_threads() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  const DWORD process = GetCurrentProcessId();
  const DWORD self = GetCurrentThreadId();
  LONG count = 0;
  THREADENTRY32 entry;
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more;
       more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == process && entry.th32ThreadID != self)
      ++count;
  CloseHandle(snapshot);
  return count;
}

void wait_for_started_threads() {
  for (int waited = 0; waited < 5000; ++waited) {
    if (started - ended >= other_threads()) return;
    Sleep(1);
  }
}

struct Guard {
  Guard() {
    if (under_wine()) atexit(wait_for_started_threads);
  }
} guard;

} // namespace

/* The callback in the image's TLS directory, which the MinGW runtime
 * builds from the .CRT$XL? sections. */
#if defined(__GNUC__)
__attribute__((section(".CRT$XLB"), used))
#endif
const PIMAGE_TLS_CALLBACK wine_exit_guard_callback = count_threads;
