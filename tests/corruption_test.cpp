/* SPDX-License-Identifier: MIT */
/*
 * A broken list stops the checked and the hardened builds. Thirteen
 * corruptions of one field of an eight-node list, each before each of ten
 * calls, every cell run in a process of its own with two seconds to live:
 * a cell either stops with the library's one line, naming the call made,
 * or returns what the call gives on the list before it was broken. Only
 * the cells named below may return, and no cell may hang or crash.
 *
 * Run as a program, it prints the table of what each cell did, which is
 * how the plain build's hangs, crashes and wrong answers were counted.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "linked_list.h"
#include "list_check.h"
#include "list_internal.h"

namespace {

/* Eight data nodes out of order, so that the sorts move them, and another
 * list of eight whose nodes a broken link may point at. */
struct Fixture {
  Fixture() {
    for (const char* t : {"D", "F", "B", "H", "A", "G", "C", "E"})
      items.push_back(text(t));
    for (const char* t : {"p", "q", "r", "s", "t", "u", "v", "w"})
      others.push_back(text(t));
    n[0] = list_of(items);
    o[0] = list_of(others);
    for (int i = 1; i <= 8; ++i) {
      n[i] = n[i - 1]->next_node;
      o[i] = o[i - 1]->next_node;
    }
    x = text("x");
  }

  /* A node as the table names it. */
  std::string name(const list_node* node) const {
    if (node == nullptr) return "none";
    for (int i = 0; i <= 8; ++i) {
      if (node == n[i]) return "n" + std::to_string(i);
      if (node == o[i]) return "o" + std::to_string(i);
    }
    return node->item == x ? "new" : "?";
  }

  /* The list from its head, if it is whole: each node linked both ways and
   * numbered in turn, within a bound that a loop cannot pass. */
  std::string state() const {
    std::string seen;
    const list_node* at = n[0];
    for (int steps = 0; steps < 24; ++steps) {
      const list_node* next = at->next_node;
      if (next == nullptr) return seen;
      if (next->prev_node != at || next->position != at->position + 1)
        return "broken";
      seen += name(next) + " ";
      at = next;
    }
    return "broken";
  }

  Texts text;
  std::vector<char*> items, others;
  list_node* n[9]; /* the head and the eight data nodes, in order */
  list_node* o[9]; /* the other list's */
  char* x;         /* the item a call inserts */
};

struct Corruption {
  const char* name;
  void (*apply)(Fixture&);
};

/* One field of the fourth node, or the last node's link back to the first,
 * which makes the chain a ring. */
const Corruption corruptions[] = {
    {"next to an earlier node", [](Fixture& f) { f.n[4]->next_node = f.n[2]; }},
    {"next to a later node", [](Fixture& f) { f.n[4]->next_node = f.n[6]; }},
    {"next to another list's node",
     [](Fixture& f) { f.n[4]->next_node = f.o[5]; }},
    {"next to NULL", [](Fixture& f) { f.n[4]->next_node = nullptr; }},
    {"next to itself", [](Fixture& f) { f.n[4]->next_node = f.n[4]; }},
    {"prev to an earlier node", [](Fixture& f) { f.n[4]->prev_node = f.n[2]; }},
    {"prev to a later node", [](Fixture& f) { f.n[4]->prev_node = f.n[6]; }},
    {"prev to another list's node",
     [](Fixture& f) { f.n[4]->prev_node = f.o[3]; }},
    {"prev to NULL", [](Fixture& f) { f.n[4]->prev_node = nullptr; }},
    {"prev to itself", [](Fixture& f) { f.n[4]->prev_node = f.n[4]; }},
    {"position one up", [](Fixture& f) { f.n[4]->position = 5; }},
    {"position one down", [](Fixture& f) { f.n[4]->position = 3; }},
    {"a cycle", [](Fixture& f) { f.n[8]->next_node = f.n[1]; }},
};

/* Each call is made where its walk, or its change, crosses the fourth
 * node; the answer is what it returns, as the table names it. */
struct Call {
  const char* name;
  std::string (*run)(Fixture&);
};

const Call calls[] = {
    {"list_append",
     [](Fixture& f) { return f.name(list_append(f.n[8], f.x)); }},
    {"list_insert_before",
     [](Fixture& f) {
       const list_node* fresh = list_insert_before(f.n[2], f.x);
       return f.name(fresh) +
              (fresh != nullptr ? "@" + std::to_string(fresh->position) : "");
     }},
    {"list_insert_at",
     [](Fixture& f) { return f.name(list_insert_at(f.n[0], f.x, 6)); }},
    {"list_remove",
     [](Fixture& f) {
       list_remove(f.n[2]);
       return std::string();
     }},
    {"list_sort",
     [](Fixture& f) { return f.name(list_sort(f.n[8], by_text)); }},
    {"list_sort_buffered",
     [](Fixture& f) { return f.name(list_sort_buffered(f.n[8], by_text)); }},
    {"list_count",
     [](Fixture& f) { return std::to_string(list_count(f.n[8])); }},
    {"list_seek", [](Fixture& f) { return f.name(list_seek(f.n[0], 7)); }},
    {"list_find_item",
     [](Fixture& f) { return f.name(list_find_item(f.n[8], f.n[7]->item)); }},
    {"list_move", [](Fixture& f) { return f.name(list_move(f.n[0], f.n[6])); }},
};

/* The cells that may return, and why. */
const std::map<std::string, std::set<std::string>> may_return = {
    /* Appending meets only the last node and its neighbours, all whole but
     * in the ring, whose last node has a successor. */
    {"list_append",
     {"next to an earlier node", "next to a later node",
      "next to another list's node", "next to NULL", "next to itself",
      "prev to an earlier node", "prev to a later node",
      "prev to another list's node", "prev to NULL", "prev to itself",
      "position one up", "position one down"}},
    /* A renumbering writes every number it passes, a stray one included.
     * A next link set to NULL ends the list where it stands, which no
     * check of one node can tell from its true end. */
    {"list_insert_before",
     {"position one up", "position one down", "next to NULL"}},
    {"list_remove", {"position one up", "position one down", "next to NULL"}},
    {"list_insert_at", {"next to NULL"}},
    /* The ring closes after the node they are after. */
    {"list_seek", {"next to NULL", "a cycle"}},
    {"list_find_item", {"a cycle"}},
    {"list_move", {"a cycle"}},
};

enum class Outcome {
  right,
  broken_behind_right,
  wrong,
  stopped,
  hung,
  crashed
};

const char* outcome_name(Outcome outcome) {
  switch (outcome) {
  case Outcome::right:
    return "right";
  case Outcome::broken_behind_right:
    return "right, the list broken";
  case Outcome::wrong:
    return "wrong";
  case Outcome::stopped:
    return "stopped";
  case Outcome::hung:
    return "hung";
  case Outcome::crashed:
    return "crashed";
  }
  return "?";
}

struct Result {
  Outcome outcome;
  std::string error; /* what the process wrote on standard error */
};

/* The child's exit codes for the three ways a call can return. */
constexpr int exit_right = 10, exit_broken = 11, exit_wrong = 12;

/* Runs body in a child process with two seconds to live, its standard
 * error caught, and says how it ended. */
Result in_child(const std::function<int()>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) abort();
  fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) abort();
  if (child == 0) {
    close(pipe_ends[0]);
    dup2(pipe_ends[1], 2);
    alarm(2);
    exit(body());
  }
  close(pipe_ends[1]);
  std::string error;
  char chunk[256];
  ssize_t got;
  while ((got = read(pipe_ends[0], chunk, sizeof chunk)) > 0)
    error.append(chunk, static_cast<size_t>(got));
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) {
    switch (WEXITSTATUS(status)) {
    case exit_right:
      return {Outcome::right, error};
    case exit_broken:
      return {Outcome::broken_behind_right, error};
    case exit_wrong:
      return {Outcome::wrong, error};
    default:
      return {Outcome::crashed, error}; /* a sanitizer's report, say */
    }
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
    return {Outcome::hung, error};
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT &&
      error.rfind("linked_list: ", 0) == 0)
    return {Outcome::stopped, error};
  return {Outcome::crashed, error};
}

/* Runs call after corruption on f, in a child process. The child first
 * makes the same call on a whole list of its own, for the right answer:
 * what it returns and, if the list is whole afterwards, what it holds. */
Result run_cell(Fixture& f, const Call& call, const Corruption& corruption) {
  return in_child([&] {
    Fixture whole;
    const std::string right_answer = call.run(whole);
    const std::string right_after = whole.state();
    corruption.apply(f);
    const std::string answer = call.run(f);
    const std::string after = f.state();
    if (answer != right_answer) return exit_wrong;
    if (after == right_after) return exit_right;
    return after == "broken" ? exit_broken : exit_wrong;
  });
}

/* The library's line for any node of the two lists and any rule a broken
 * list can break, as a pattern of the whole of it. */
std::string stop_line(const Fixture& f, const char* call) {
  std::string nodes;
  for (const list_node* const* list : {f.n, f.o}) {
    for (int i = 0; i <= 8; ++i) {
      char address[32];
      snprintf(address, sizeof address, "%p",
               static_cast<const void*>(list[i]));
      nodes += (nodes.empty() ? "" : "|") + std::string(address);
    }
  }
  std::string pattern = violation_line(call, "RULE", nullptr);
  const std::string rules =
      "(a node's neighbour does not link back to it|a node's position does "
      "not follow its neighbour's|a node without a predecessor holds a "
      "position but 0|node is not the last node of its list"
      ") \\(node (" +
      nodes + "), position -?[0-9]+\\)";
  return pattern.replace(pattern.find("RULE"), 4, rules);
}

TEST(Corruption, EachCellStopsOrAnswersAsTheWholeListWould) {
  std::map<Outcome, int> counts;
  for (const Call& call : calls) {
    for (const Corruption& corruption : corruptions) {
      SCOPED_TRACE(testing::Message()
                   << call.name << " after " << corruption.name);
      Fixture f;
      const Result result = run_cell(f, call, corruption);
      ++counts[result.outcome];
      printf("%-20s %-28s %s\n", call.name, corruption.name,
             outcome_name(result.outcome));
      const auto allowed = may_return.find(call.name);
      const bool may =
          allowed != may_return.end() && allowed->second.count(corruption.name);
      if (result.outcome == Outcome::stopped || !may) {
        EXPECT_EQ(result.outcome, Outcome::stopped) << result.error;
        EXPECT_TRUE(
            std::regex_match(result.error, std::regex(stop_line(f, call.name))))
            << result.error;
      } else if (strcmp(corruption.name, "next to NULL") == 0) {
        EXPECT_NE(result.outcome, Outcome::hung);
        EXPECT_NE(result.outcome, Outcome::crashed) << result.error;
      } else {
        EXPECT_TRUE(result.outcome == Outcome::right ||
                    result.outcome == Outcome::broken_behind_right)
            << outcome_name(result.outcome) << "\n"
            << result.error;
      }
      list_destroy(f.n[0]);
      list_destroy(f.o[0]);
    }
  }
  for (const auto& [outcome, count] : counts)
    printf("%s: %d\n", outcome_name(outcome), count);
}

#ifdef LINKED_LIST_CHECKED
constexpr bool checked = true;
#else
constexpr bool checked = false;
#endif

/* Every position from the fourth node on, the head's included, moved up by
 * five: each step of a walk agrees with the next, and only the head's
 * number is wrong. */
void numbered_from_five(Fixture& f) {
  for (list_node* at = f.n[0]; at != nullptr; at = at->next_node)
    at->position += 5;
}

int32_t is_data(const char* item, void* data) { return item == data; }

/* The checks no cell of the table above reaches, each broken by the one
 * field it looks at, with the whole line expected: the call, the rule and
 * the node. Where the checked build's own walk or precondition meets the
 * broken field first, it names what that meets. */
struct Trip {
  const char* call;
  void (*corrupt)(Fixture&);
  void (*run)(Fixture&);
  const char* rule;
  int at; /* n[at], or o[at - 10] */
};

const char* const broken = "a node's neighbour does not link back to it";
const char* const not_a_head =
    "a node without a predecessor holds a position but 0";

const Trip trips[] = {
    {"list_seek", numbered_from_five, [](Fixture& f) { list_seek(f.n[8], 0); },
     not_a_head, 0},
    {"list_reverse", numbered_from_five,
     [](Fixture& f) { list_reverse(f.n[8]); }, not_a_head, 0},
    /* The other list's first node, which the splice checks against the
     * other list's head. */
    {"list_splice", [](Fixture& f) { f.o[1]->prev_node = f.n[3]; },
     [](Fixture& f) { list_splice(f.n[8], f.o[0]); }, broken, 11},
    {"list_splice", [](Fixture& f) { f.o[1]->prev_node = nullptr; },
     [](Fixture& f) { list_splice(f.n[8], f.o[0]); }, broken, 11},
    /* A picked node's successor, whose back link the removal rewrites. */
    {"list_remove_if", [](Fixture& f) { f.n[4]->prev_node = f.n[2]; },
     [](Fixture& f) { list_remove_if(f.n[0], is_data, f.n[3]->item); }, broken,
     3},
    /* Either end of a run moved, or removed, that lost its back link. */
    {"list_move_range", [](Fixture& f) { f.n[3]->prev_node = nullptr; },
     [](Fixture& f) { list_move_range(f.n[8], f.n[3], f.n[5]); },
     checked ? "the head cannot be moved" : broken, 3},
    {"list_move_range", [](Fixture& f) { f.n[5]->prev_node = nullptr; },
     [](Fixture& f) { list_move_range(f.n[8], f.n[3], f.n[5]); }, broken,
     checked ? 4 : 5},
    {"list_move_range", [](Fixture& f) { f.n[5]->prev_node = f.n[2]; },
     [](Fixture& f) { list_move_range(f.n[8], f.n[3], f.n[5]); }, broken,
     checked ? 4 : 5},
    {"list_move_range", [](Fixture& f) { f.n[6]->prev_node = f.n[2]; },
     [](Fixture& f) { list_move_range(f.n[8], f.n[3], f.n[5]); }, broken, 5},
    {"list_remove_range", [](Fixture& f) { f.n[5]->prev_node = nullptr; },
     [](Fixture& f) { list_remove_range(f.n[3], f.n[5]); }, broken,
     checked ? 4 : 5},
    {"list_remove_range", [](Fixture& f) { f.n[5]->prev_node = f.n[2]; },
     [](Fixture& f) { list_remove_range(f.n[3], f.n[5]); }, broken,
     checked ? 4 : 5},
};

TEST(Corruption, EachCheckStopsAtTheFieldItLooksAt) {
  for (const Trip& trip : trips) {
    Fixture f;
    const list_node* at = trip.at < 10 ? f.n[trip.at] : f.o[trip.at - 10];
    SCOPED_TRACE(testing::Message() << trip.call << " at " << f.name(at));
    /* Broken here, so that the line expected has the number the broken
     * list holds, and the child inherits it. */
    trip.corrupt(f);
    const Result result = in_child([&] {
      trip.run(f);
      return 0;
    });
    EXPECT_EQ(result.outcome, Outcome::stopped) << result.error;
    EXPECT_TRUE(std::regex_match(
        result.error, std::regex(violation_line(trip.call, trip.rule, at))))
        << result.error;
    for (int i = 0; i <= 8; ++i) { /* no walk along the broken links */
      lnkl_node_free(f.n[i]);
      lnkl_node_free(f.o[i]);
    }
  }
}

/* Where the call came from: the return address in the caller, as an offset
 * into its module, which addr2line reads. Not a tail call, so that the
 * return address is this function's own. */
__attribute__((noinline)) int32_t count_here(const list_node* node) {
  const int32_t count = list_count(node);
  asm volatile("" ::: "memory");
  return count + 1;
}

TEST(Corruption, TheLineSaysWhereTheCallCameFrom) {
  Fixture f;
  const Result result = in_child([&] {
    f.n[5]->position = 9;
    return count_here(f.n[8]);
  });
  ASSERT_EQ(result.outcome, Outcome::stopped) << result.error;
  std::smatch found;
  ASSERT_TRUE(std::regex_search(result.error, found,
                                std::regex(" from (.+)\\+0x([0-9a-f]+)\n$")))
      << result.error;
  Dl_info module;
  ASSERT_NE(dladdr(reinterpret_cast<const void*>(&count_here), &module), 0);
  EXPECT_EQ(found[1].str(), module.dli_fname);
  const uintptr_t offset = std::stoull(found[2].str(), nullptr, 16);
  const uintptr_t start = reinterpret_cast<uintptr_t>(&count_here) -
                          reinterpret_cast<uintptr_t>(module.dli_fbase);
  EXPECT_GT(offset, start);
  EXPECT_LT(offset, start + 64) << "not within count_here";
  list_destroy(f.n[0]);
  list_destroy(f.o[0]);
}

/* Without a return address, or with one in no module, the line ends after
 * the node. */
TEST(Corruption, TheLineLeavesOutWhatThePlatformCannotTell) {
  int on_the_stack = 0;
  for (const void* from : {static_cast<const void*>(nullptr),
                           static_cast<const void*>(&on_the_stack)}) {
    const Result result = in_child([&]() -> int {
      lnkl_violation(lnkl_call{"list_count", from}, "a rule", nullptr);
    });
    EXPECT_EQ(result.outcome, Outcome::stopped);
    EXPECT_EQ(result.error, "linked_list: list_count: a rule\n");
  }
}

/* The line reaches standard error whole when the program buffers it fully:
 * it goes to the system in one write, past stdio. */
TEST(Corruption, TheLineIsWrittenPastAFullyBufferedStandardError) {
  Fixture f;
  const Result result = in_child([&] {
    static char buffer[BUFSIZ];
    setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
    f.n[5]->position = 9;
    return static_cast<int>(list_count(f.n[8]));
  });
  EXPECT_EQ(result.outcome, Outcome::stopped);
  EXPECT_TRUE(std::regex_match(
      result.error,
      std::regex(violation_line("list_count",
                                "a node's position does not follow its "
                                "neighbour's",
                                f.n[6]))))
      << result.error;
  list_destroy(f.n[0]);
  list_destroy(f.o[0]);
}

} // namespace
