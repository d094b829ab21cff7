/* SPDX-License-Identifier: MIT */
/*
 * The version notice as Windows shows it: while list_about waits in the
 * test's thread, a second thread finds the box by its caption, reads it,
 * and presses OK.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "linked_list.h"

namespace {

struct Seen {
  bool found = false;
  HWND owner = nullptr;
  std::vector<std::string> texts;   /* of the static controls */
  std::vector<std::string> buttons; /* button captions */
  HWND ok = nullptr;
};

std::string text_of(HWND window) {
  char buffer[256] = "";
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

BOOL CALLBACK look_at_child(HWND child, LPARAM data) {
  Seen& seen = *reinterpret_cast<Seen*>(data);
  char kind[64] = "";
  GetClassNameA(child, kind, sizeof kind);
  if (lstrcmpiA(kind, "Button") == 0) {
    seen.buttons.push_back(text_of(child));
    seen.ok = child;
  } else if (lstrcmpiA(kind, "Static") == 0 && !text_of(child).empty()) {
    seen.texts.push_back(text_of(child));
  }
  return TRUE;
}

DWORD WINAPI find_and_press_ok(void* data) {
  Seen& seen = *static_cast<Seen*>(data);
  HWND box = nullptr;
  for (int tries = 0; tries < 600 && box == nullptr; ++tries) {
    box = FindWindowA(nullptr, "Version");
    if (box == nullptr) Sleep(50);
  }
  if (box == nullptr) return 1;
  seen.found = true;
  seen.owner = GetWindow(box, GW_OWNER);
  EnumChildWindows(box, look_at_child, reinterpret_cast<LPARAM>(&seen));
  /* Pressed as a user would: the button reports its click to the box. */
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(seen.ok), BN_CLICKED),
               reinterpret_cast<LPARAM>(seen.ok));
  return 0;
}

TEST(WindowsNotice, ShowsTheBoxAndReturnsOk) {
  Seen seen;
  HANDLE presser =
      CreateThread(nullptr, 0, find_and_press_ok, &seen, 0, nullptr);
  ASSERT_NE(presser, nullptr);
  EXPECT_EQ(list_about(), IDOK);
  WaitForSingleObject(presser, INFINITE);
  CloseHandle(presser);

  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.owner, nullptr); /* a console program has no active window */
  EXPECT_EQ(seen.texts, std::vector<std::string>{
                            "Double Linked List Library Version 1.00"});
  EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
}

} // namespace
