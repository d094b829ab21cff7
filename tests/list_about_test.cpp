/* SPDX-License-Identifier: MIT */
/*
 * list_about's contract, against a recording double of the two platform
 * services it calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linked_list.h"
#include "ui_services.h"

namespace {

struct Box {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

HWND active_window = nullptr;
int box_result = 0;
std::vector<std::string> calls;
std::vector<Box> boxes;

} // namespace

HWND GetActiveWindow(void) {
  calls.emplace_back("GetActiveWindow");
  return active_window;
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  calls.emplace_back("MessageBoxA");
  boxes.push_back({owner, text, caption, type});
  return box_result;
}

namespace {

TEST(ListAbout, ShowsTheNoticeOwnedByTheActiveWindow) {
  int window;
  for (HWND owner : {static_cast<HWND>(&window), static_cast<HWND>(nullptr)}) {
    active_window = owner;
    box_result = IDOK;
    calls.clear();
    boxes.clear();
    EXPECT_EQ(list_about(), IDOK);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"GetActiveWindow", "MessageBoxA"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, "Double Linked List Library Version 1.00");
    EXPECT_EQ(boxes[0].caption, "Version");
    EXPECT_EQ(boxes[0].type, 0u);
  }
}

TEST(ListAbout, HandsBackTheBoxsResultUnchanged) {
  for (int result : {0, 1, 2, 7, -1}) {
    box_result = result;
    EXPECT_EQ(list_about(), result);
  }
}

} // namespace
