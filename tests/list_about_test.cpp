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

// Stands in for the two platform services by defining them here, so that list_about can run
// without a real window. The doubles log their order in calls, keep each box's arguments in boxes,
// and answer from active_window and box_result. A test sets those answers, calls list_about and
// then reads the log.
struct Box {
  void* owner;
  std::string text;
  std::string caption;
  unsigned int style;
};

void* active_window = nullptr;
int box_result = 0;
std::vector<std::string> calls;
std::vector<Box> boxes;

} // namespace

void* lnkl_active_window(void) {
  calls.emplace_back("active_window");
  return active_window;
}

int lnkl_message_box(void* owner, const char* text, const char* caption,
                     unsigned int style) {
  calls.emplace_back("message_box");
  boxes.push_back({owner, text, caption, style});
  return box_result;
}

namespace {

TEST(ListAbout, ShowsTheNoticeOwnedByTheActiveWindow) {
  int window;
  // The null round stands for no active window: the box must still be shown, with a null owner.
  for (void* owner :
       {static_cast<void*>(&window), static_cast<void*>(nullptr)}) {
    active_window = owner;
    box_result = LNKL_IDOK;
    calls.clear();
    boxes.clear();
    EXPECT_EQ(list_about(), LNKL_IDOK);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"active_window", "message_box"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, "Double Linked List Library Version 1.00");
    EXPECT_EQ(boxes[0].caption, "Version");
    EXPECT_EQ(boxes[0].style, 0u); /* MB_OK: one OK button, no icon */
  }
}

TEST(ListAbout, HandsBackTheBoxsResultUnchanged) {
  // 0 and -1 are included so that a result other than a button's is passed on too.
  for (int result : {0, 1, 2, 7, -1}) {
    box_result = result;
    EXPECT_EQ(list_about(), result);
  }
}

} // namespace
