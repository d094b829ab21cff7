/* SPDX-License-Identifier: MIT */
/*
 * A comparison of a form linked_list::list does not take must not compile,
 * and the compiler must say which forms it takes. Compiled once per form
 * by cxx_list_rejects_test.cmake, with REJECTED naming the form; every
 * compile must fail with that message.
 */
#include "linked_list.hpp"

#include <string>
#if __cplusplus >= 202002L
#include <compare>
#endif

namespace {

struct Cheer {};

[[maybe_unused]] void sort_with_a_rejected_form(linked_list::list& l) {
#if REJECTED == 1
  l.sort([](const char*, const char*) { return 0.5f; }); /* float */
#elif REJECTED == 2
  l.sort([](const char*, const char*) { return 0.5; }); /* double */
#elif REJECTED == 3
  l.sort([](const char*, const char*) { return 1u; }); /* unsigned */
#elif REJECTED == 4
  l.sort([](const char*, const char*) { return std::string(); }); /* a class */
#elif REJECTED == 5
  l.sort([](const char*, const char*) { return Cheer{}; }); /* another */
#elif REJECTED == 6 && __cplusplus >= 202002L
  /* A partial order: some items would be unordered. */
  l.sort([](const char*, const char*) { return std::partial_ordering::less; });
#elif REJECTED == 7
  l.insert_sorted(nullptr, [](const char*, const char*) { return 0.5; });
#endif
}

} // namespace
