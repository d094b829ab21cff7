/* SPDX-License-Identifier: MIT */
/*
 * Sorting texts in byte order, as strcmp orders them, with no comparison
 * function: the radix sort of strings by key prefixes, as string radix
 * sorts since McIlroy, Bostic and McIlroy's "Engineering Radix Sort" go
 * about it.
 *
 * A text's first eight bytes, read as a big-endian integer with zeros after
 * the text's end, compare as strcmp compares those bytes: one walk gathers
 * each node's key and address into a buffer, the buffer is sorted by key
 * with a least-significant-digit radix sort, which is stable, and only
 * where a run of entries share a key and their texts go on past it does
 * the sort read their next eight bytes and sort the run by those. A run
 * too short for a radix pass is sorted by insertion, comparing whole texts;
 * one more than max_depth keys deep, by the array merge sort. Input already
 * in order, or falling (equal texts allowed), is recognised first. One more
 * pass relinks and numbers the nodes in the buffer's order.
 *
 * No byte after a text's end is read. The links are not touched until the
 * buffer is sorted, so when the buffer cannot be had the list is as it was
 * and the in-place merges sort it instead, by strcmp: the call cannot fail.
 */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "list_array_sort.h"
#include "list_internal.h"
#include "list_merge_sort.h"

namespace {

struct entry {
  uint64_t key; /* eight bytes of the text, from the depth being sorted */
  list_node* node;
};

/* The eight bytes of text, big-endian, and zeros from its end on: no byte
 * after the end is read. */
inline uint64_t key_of(const char* text) {
  uint64_t key = 0;
  for (int shift = 56; shift >= 0; shift -= 8) {
    const auto byte = static_cast<unsigned char>(*text++);
    if (byte == 0) break;
    key |= uint64_t{byte} << shift;
  }
  return key;
}

/* Whether a key's text goes on past it: its last byte is not the end. */
inline bool goes_on(uint64_t key) { return (key & 0xff) != 0; }

/* Two entries whose keys were read depth bytes into their texts, in
 * strcmp's order of the whole texts (their first depth bytes are equal). */
struct by_text {
  size_t depth;
  int32_t operator()(const entry& a, const entry& b) const {
    if (a.key != b.key) return a.key < b.key ? -1 : 1;
    if (!goes_on(a.key)) return 0;
    const int order =
        strcmp(a.node->item + depth + 8, b.node->item + depth + 8);
    return (order > 0) - (order < 0);
  }
};

/* Below this many entries a run is sorted by insertion: a radix pass
 * costs its 256 buckets whatever it sorts. */
constexpr size_t radix_least = 64;
/* How many keys deep the runs are taken by radix before the array merge
 * sort, which compares whole texts, takes over: 256 bytes of a prefix
 * shared by enough texts to need it is rare, and the bound keeps the stack
 * of runs in progress fixed. */
constexpr int max_depth = 32;

/* The n entries at from sorted by key, stably: a radix pass per byte of
 * the key, least significant first, scattering back and forth between
 * from and to, but for the bytes all the keys share. Returns which of the
 * two holds them. */
entry* radix_sort(entry* from, entry* to, size_t n) {
  uint32_t counts[8][256] = {};
  for (size_t i = 0; i < n; ++i) {
    const uint64_t key = from[i].key;
    for (int digit = 0; digit < 8; ++digit)
      ++counts[digit][(key >> (8 * digit)) & 0xff];
  }
  for (int digit = 0; digit < 8; ++digit) {
    uint32_t* const count = counts[digit];
    if (count[(from[0].key >> (8 * digit)) & 0xff] == n) continue;
    uint32_t start = 0;
    for (int bucket = 0; bucket < 256; ++bucket) {
      const uint32_t here = count[bucket];
      count[bucket] = start;
      start += here;
    }
    for (size_t i = 0; i < n; ++i)
      to[count[(from[i].key >> (8 * digit)) & 0xff]++] = from[i];
    entry* const sorted = to;
    to = from;
    from = sorted;
  }
  return from;
}

/* How many bytes from depth on, up to most, the texts of the n entries at
 * run all share, none of them their end. A run of equal keys is often the
 * start of a prefix all its texts share: found in one read of each text,
 * the sort jumps past it, where key by key it would read every text again
 * at each eight bytes. */
size_t shared_bytes(const entry* run, size_t n, size_t depth, size_t most) {
  const char* const first = run[0].node->item + depth;
  size_t shared = most;
  for (size_t k = 1; k < n && shared >= 8; ++k) {
    const char* text = run[k].node->item + depth;
    size_t same = 0;
    while (same < shared && text[same] == first[same] && text[same] != 0)
      ++same;
    shared = same;
  }
  return shared;
}

/* The keys of the entries [begin, end) read depth bytes into their texts.
 * Each is two loads that wait on memory, the node and then its text, on
 * a list scattered through memory: the nodes are asked for well ahead and
 * the texts a little ahead, so that the waits overlap. */
void refresh_keys(entry* buffer, size_t begin, size_t end, size_t depth) {
  constexpr size_t node_ahead = 16, text_ahead = 8;
  for (size_t k = begin; k < end; ++k) {
    if (end - k > node_ahead) LNKL_PREFETCH(buffer[k + node_ahead].node);
    if (end - k > text_ahead)
      LNKL_PREFETCH(buffer[k + text_ahead].node->item + depth);
    buffer[k].key = key_of(buffer[k].node->item + depth);
  }
}

/* Where the sort of a run stands: the next entry to look at for runs of
 * equal keys, where the run ends, and how deep its keys were read. */
struct level {
  size_t next, end, depth;
};

/* Sorts the n entries at buffer, with as many spare after them, whose keys
 * are their texts' first eight bytes. */
void sort_texts(entry* buffer, size_t n) {
  entry* const spare = buffer + n;
  level levels[max_depth];
  int top = -1;
  size_t begin = 0, end = n, depth = 0;
  for (;;) {
    /* Sort [begin, end), whose keys were read depth bytes in. */
    if (end - begin < radix_least || top + 1 == max_depth) {
      /* Whole texts are compared: the run is done. */
      entry* sorted = sort_entries(by_text{depth}, buffer + begin,
                                   spare + begin, end - begin);
      if (sorted != buffer + begin)
        memcpy(buffer + begin, sorted, (end - begin) * sizeof *sorted);
    } else {
      const entry* sorted =
          radix_sort(buffer + begin, spare + begin, end - begin);
      if (sorted != buffer + begin)
        memcpy(buffer + begin, sorted, (end - begin) * sizeof *sorted);
      levels[++top] = level{begin, end, depth};
    }
    /* The next run of equal keys whose texts go on, at the deepest level
     * that has one; its keys are read eight bytes deeper. */
    for (;;) {
      if (top < 0) return;
      level& at = levels[top];
      size_t i = at.next;
      while (i < at.end) {
        size_t j = i + 1;
        while (j < at.end && buffer[j].key == buffer[i].key) ++j;
        if (j - i > 1 && goes_on(buffer[i].key)) break;
        i = j;
      }
      if (i == at.end) {
        --top;
        continue;
      }
      begin = i;
      end = i + 1;
      while (end < at.end && buffer[end].key == buffer[i].key) ++end;
      at.next = end;
      depth = at.depth + 8;
      if (end - begin >= radix_least)
        depth += shared_bytes(buffer + begin, end - begin, depth, 256) / 8 * 8;
      refresh_keys(buffer, begin, end, depth);
      break;
    }
  }
}

/* Byte order for the in-place merges. */
struct compare_bytes {
  int32_t operator()(const char* left, const char* right) const {
    const int order = strcmp(left, right);
    return (order > 0) - (order < 0);
  }
};

list_node* fall_back(list_node* head, list_node** last, lnkl_call call) {
  sort_in_place(head, compare_bytes{}, call);
  if (last != nullptr) *last = lnkl_last(head, call);
  return head;
}

/* The sort. With last not NULL, *last is, on entry, the list's last node
 * or NULL, and gets the sorted list's last node. */
list_node* sort_text(list_node* node, list_node** last, lnkl_call call) {
  list_node* head = lnkl_head(node, call);
  list_node* first = head->next_node;
  /* Fewer than two nodes need no buffer: the merges mend them as list_sort
   * does. */
  if (first == nullptr || first->next_node == nullptr)
    return fall_back(head, last, call);
  LNKL_STEP_BACK(first, call);

  /* A list whose last node is known is gathered from both ends at once: on
   * a list scattered through memory each walk is a chain of loads that
   * wait on each other, and two chains overlap their waits. The last
   * node's position says how many entries to expect; the two walks stop
   * where they meet, whatever the numbers say. */
  list_node* const end = last != nullptr ? *last : nullptr;
  size_t capacity = first_capacity;
  if (end != nullptr && end->position > 1)
    capacity = static_cast<size_t>(end->position);
  auto* buffer = grow(static_cast<entry*>(nullptr), capacity);
  if (buffer == nullptr) return fall_back(head, last, call);
  size_t n = 0;
  if (end != nullptr) {
    LNKL_REQUIRE(end->next_node == nullptr, end, call, LNKL_NOT_LAST);
    size_t low = 0, high = capacity;
    list_node* front = first;
    list_node* back = end;
    for (;;) {
      if (high - low < 2) { /* more nodes than the numbers said: more room */
        if ((buffer = grow(buffer, capacity *= 2)) == nullptr)
          return fall_back(head, last, call);
        memmove(buffer + high + capacity / 2, buffer + high,
                (capacity / 2 - high) * sizeof *buffer);
        high += capacity / 2;
      }
      buffer[low++] = entry{key_of(front->item), front};
      if (front == back) break;
      buffer[--high] = entry{key_of(back->item), back};
      /* The link where the walks meet is checked too, from the front. */
      list_node* next = front->next_node;
      LNKL_ENSURE_STEP(front, next->prev_node, next->position, low + 1, call);
      if (next == back) break;
      list_node* prev = back->prev_node;
      LNKL_ENSURE_STEP(back, prev->next_node, prev->position,
                       static_cast<uint32_t>(back->position) - 1u, call);
      front = next;
      back = prev;
    }
    memmove(buffer + low, buffer + high, (capacity - high) * sizeof *buffer);
    n = low + (capacity - high);
  } else {
    for (list_node* at = first;; at = at->next_node) {
      if (n == capacity && (buffer = grow(buffer, capacity *= 2)) == nullptr)
        return fall_back(head, last, call);
      buffer[n++] = entry{key_of(at->item), at};
      const list_node* next = at->next_node;
      if (next == nullptr) break;
      LNKL_ENSURE_STEP(at, next->prev_node, next->position, n + 1, call);
    }
  }
  /* The second half is the sort's spare room. */
  if (capacity < 2 * n && (buffer = grow(buffer, 2 * n)) == nullptr)
    return fall_back(head, last, call);

  /* Input already in order, or in falling order, costs n - 1 comparisons
   * and no sort. Falling input is reversed whole, and then each run of
   * equal texts in it, which the reversal turned round, is turned back,
   * so that the sort stays stable: in a long reversed list a few texts
   * are equal more often than not. */
  const by_text order{0};
  size_t ordered = 1;
  while (ordered < n && order(buffer[ordered - 1], buffer[ordered]) <= 0)
    ++ordered;
  if (ordered < n) {
    size_t falling = ordered == 1 ? 2 : 0;
    bool ties = false;
    for (; falling != 0 && falling < n; ++falling) {
      const int32_t step = order(buffer[falling - 1], buffer[falling]);
      if (step < 0) break;
      ties = ties || step == 0;
    }
    if (falling == n) {
      reverse_entries(buffer, buffer + n);
      for (size_t run = 0; ties && run < n;) {
        size_t end = run + 1;
        while (end < n && order(buffer[end - 1], buffer[end]) == 0) ++end;
        reverse_entries(buffer + run, buffer + end);
        run = end;
      }
    } else {
      sort_texts(buffer, n);
    }
  }
  list_node* back = relink(head, buffer, n);
  if (last != nullptr) *last = back;
  lnkl_buffer_free(buffer);
  return head;
}

} // namespace

list_node* list_sort_text(list_node* node) {
  return sort_text(node, nullptr, LNKL_CALL("list_sort_text"));
}

list_node* list_sort_text_with_last(list_node* node, list_node** last) {
  const lnkl_call call = LNKL_CALL("list_sort_text_with_last");
  LNKL_REQUIRE(last != nullptr, node, call, LNKL_NO_LAST);
  return sort_text(node, last, call);
}
