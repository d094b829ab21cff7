# SPDX-License-Identifier: MIT
"""What the debugger printers of linked_list share: a walk of a list that
reads each node once, trusts nothing it reads, and stops at the first thing
wrong with a marker that names the node and the rule it breaks, as the
checked build names a broken precondition. It never hangs: every node is
visited once, and the walk forward stops at the caller's limit.

A debugger gives it a reader: read(address) -> (prev, next, position, item)
for the node at that address (addresses as integers), raising Unreadable
when the memory cannot be read, and text(address) -> str for an item.
"""


class Unreadable(Exception):
    """The debugger could not read the memory at an address."""


TEXT_LIMIT = 200  # bytes of an item shown, as gdb shows 200 of a string
PAGE = 4096


def read_text(read_bytes, address):
    """The item text at address, to its zero byte or TEXT_LIMIT bytes (then
    with "..." after it), read a page at a time so that a text that ends
    just before unreadable memory is read whole: read_bytes(address, count)
    gives bytes or raises Unreadable."""
    taken = b""
    while len(taken) < TEXT_LIMIT:
        count = min(TEXT_LIMIT - len(taken), PAGE - address % PAGE)
        chunk = read_bytes(address, count)
        end = chunk.find(b"\0")
        if end >= 0:
            return (taken + chunk[:end]).decode("latin-1")
        taken += chunk
        address += count
    return taken.decode("latin-1") + "..."


def quoted(text):
    """text in double quotes, with quotes, backslashes and control bytes
    escaped as C writes them."""
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif ord(c) < 32 or ord(c) == 127:
            out.append("\\%03o" % ord(c))
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def marker(rule, address, position=None):
    """A broken rule, as the printers show it in place of a node."""
    where = "node 0x%x" % address
    if position is not None:
        where += ", position %d" % position
    return "<linked_list: %s (%s)>" % (rule, where)


def head_of(read, address):
    """The head of the list the node at address belongs to, found by
    following prev_node back: (head, None), or (None, marker) when the way
    back loops or cannot be read."""
    seen = set()
    while True:
        if address in seen:
            return None, marker("prev_node leads back to a node already passed",
                                address)
        seen.add(address)
        try:
            prev = read(address)[0]
        except Unreadable:
            return None, marker("the node cannot be read", address)
        if prev == 0:
            return address, None
        address = prev


class Walk:
    """The data nodes of the list whose head is at head, in chain order, as
    far as limit (None: no limit) or the first broken rule: entries is a list
    of (position, text, address), text None for a NULL item (which the
    library stores like any other), broken the marker that stopped the walk
    or None, and complete whether the chain's end was reached."""

    def __init__(self, read, text, head, limit):
        self.entries = []
        self.broken = None
        self.complete = False
        try:
            fields = read(head)
        except Unreadable:
            self.broken = marker("the node cannot be read", head)
            return
        if fields[2] != 0:
            self.broken = marker("the head holds position %d, not 0" % fields[2],
                                 head)
            return
        seen = {head}
        before, address, due = head, fields[1], 1
        while address != 0:
            if limit is not None and len(self.entries) >= limit:
                return
            if address in seen:
                self.broken = marker(
                    "next_node leads back to a node already shown", before,
                    due - 1)
                return
            seen.add(address)
            try:
                prev, following, position, item = read(address)
            except Unreadable:
                self.broken = marker("the node cannot be read", address)
                return
            if prev != before:
                self.broken = marker(
                    "prev_node does not point back to the node before it",
                    address, position)
                return
            if position != due:
                self.broken = marker(
                    "position %d where %d was due" % (position, due), address)
                return
            try:
                shown = None if item == 0 else text(item)
            except Unreadable:
                self.broken = marker("the item cannot be read", address,
                                     position)
                return
            self.entries.append((position, shown, address))
            before, address, due = address, following, due + 1
        self.complete = True

    def summary(self, what, known=None):
        """The line that heads the list: what it is and how many data nodes
        it has, as far as the walk can tell (known: a count recorded
        elsewhere, used when the walk stopped at its limit)."""
        n = len(self.entries)
        if self.broken is not None:
            return "%s, broken after %d data node%s" % (
                what, n, "" if n == 1 else "s")
        if self.complete:
            return "%s with %d data node%s" % (what, n, "" if n == 1 else "s")
        if known is not None:
            return "%s with %d data nodes" % (what, known)
        return "%s with more than %d data nodes" % (what, n)


def node_line(read, text, address):
    """What a list_node shows by itself: its position, its item and its
    neighbours' positions, read through read and text as Walk does."""
    try:
        prev, following, position, item = read(address)
    except Unreadable:
        return "<linked_list: the node cannot be read>"

    def neighbour(other):
        if other == 0:
            return "none"
        try:
            return "position %d" % read(other)[2]
        except Unreadable:
            return "<unreadable node 0x%x>" % other

    if prev == 0:
        return "list_node, the head (next: %s)" % neighbour(following)
    return "list_node at position %d = %s (prev: %s, next: %s)" % (
        position, item_shown(text, item), neighbour(prev),
        neighbour(following))


def iterator_line(read, text, node):
    """What an iterator of linked_list::list shows: the node it stands on,
    or the end (node 0)."""
    if node == 0:
        return "linked_list::list iterator at end()"
    try:
        position, item = read(node)[2:]
    except Unreadable:
        return "linked_list::list iterator on <unreadable node 0x%x>" % node
    return "linked_list::list iterator at position %d = %s" % (
        position, item_shown(text, item))


def item_shown(text, item):
    """An item as a node shows it: quoted, or why it cannot be."""
    if item == 0:
        return "NULL"
    try:
        return quoted(text(item))
    except Unreadable:
        return "<unreadable item 0x%x>" % item
