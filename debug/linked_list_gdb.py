# SPDX-License-Identifier: MIT
"""gdb pretty-printers for linked_list: a list_node pointer shows its whole
list from the head, a list_node its position, item and neighbours, a
linked_list::list its list, and an iterator the node it stands on.

gdb loads them by itself for liblinked_list.so (the auto-load script
installed beside gdb's own); otherwise, or for a static build:

    (gdb) source /usr/share/linked_list/debug/linked_list_gdb.py

They read nothing but the nodes, stop at gdb's `print elements` limit, and
show a marker naming the node and what is wrong with it where a list is
broken (see linked_list_walk).
"""
import os
import sys

import gdb

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import linked_list_walk as walk  # noqa: E402  (found beside this file)


def _limit():
    """gdb's `print elements`: None when unlimited."""
    limit = gdb.parameter("print elements")
    return None if limit in (None, 0) else int(limit)


def _node_type():
    return gdb.lookup_type("list_node").pointer()


def _read(address):
    try:
        node = gdb.Value(address).cast(_node_type()).dereference()
        node.fetch_lazy()
        return (int(node["prev_node"]), int(node["next_node"]),
                int(node["position"]), int(node["item"]))
    except gdb.MemoryError as error:
        raise walk.Unreadable() from error


def _read_bytes(address, count):
    try:
        return bytes(gdb.selected_inferior().read_memory(address, count))
    except gdb.MemoryError as error:
        raise walk.Unreadable() from error


def _text(address):
    return walk.read_text(_read_bytes, address)


class _ListPrinter:
    """A whole list, from its head, as children [1], [2], ..."""

    def __init__(self, what, head, known=None, broken=None):
        self.what, self.head, self.known = what, head, known
        self.broken = broken
        self._walk = None

    def walked(self):
        if self._walk is None and self.head is not None:
            self._walk = walk.Walk(_read, _text, self.head, _limit())
        return self._walk

    def to_string(self):
        if self.head is None:
            return "%s, broken" % self.what if self.broken else self.what
        return self.walked().summary(self.what, self.known)

    def children(self):
        if self.broken:
            yield "[!]", self.broken
        if self.head is None:
            return
        w = self.walked()
        for position, text, _ in w.entries:
            if text is None:  # a NULL item, shown as the null pointer it is
                yield "[%d]" % position, gdb.Value(0).cast(
                    gdb.lookup_type("char").pointer())
            else:
                yield "[%d]" % position, gdb.Value(text)
        if w.broken is not None:
            yield "[!]", w.broken


class NodePointerPrinter(_ListPrinter):
    """list_node*: the list it belongs to, and which node it is."""

    def __init__(self, value):
        address = int(value)
        if address == 0:
            super().__init__("NULL list_node*", None)
            return
        head, broken = walk.head_of(_read, address)
        if head is None:
            super().__init__("linked_list", None, broken=broken)
            return
        where = "the head"
        if address != head:
            where = "position %d" % _read(address)[2]
        super().__init__("linked_list", head)
        self.at = where

    def to_string(self):
        line = super().to_string()
        at = getattr(self, "at", None)
        return line if at is None else "%s, at %s" % (line, at)


class NodePrinter:
    """list_node: its position, item and neighbours' positions."""

    def __init__(self, value):
        self.value = value

    def to_string(self):
        address = self.value.address
        if address is None:  # a copy held by gdb alone: nothing to walk
            return "list_node at position %d" % int(self.value["position"])
        return walk.node_line(_read, _text, int(address))


class ListPrinter(_ListPrinter):
    """linked_list::list: its list; the size from the object's record of its
    last node when the walk stops at the limit."""

    def __init__(self, value):
        head = int(value["head_"])
        if head == 0:
            super().__init__("linked_list::list with 0 data nodes (moved "
                             "from: no head)", None)
            return
        known = None
        last = int(value["last_"])
        try:
            fields = _read(last)
            if fields[1] == 0:
                known = fields[2]
        except walk.Unreadable:
            pass
        super().__init__("linked_list::list", head, known)


class IteratorPrinter:
    """linked_list::list's iterators: the node they stand on, or the end."""

    def __init__(self, value):
        self.value = value

    def to_string(self):
        return walk.iterator_line(_read, _text, int(self.value["node_"]))


def _lookup(value):
    kind = value.type.strip_typedefs()
    if kind.code == gdb.TYPE_CODE_PTR:
        target = kind.target().strip_typedefs()
        if target.code == gdb.TYPE_CODE_STRUCT and target.tag == "list_node":
            return NodePointerPrinter(value)
        return None
    if kind.code != gdb.TYPE_CODE_STRUCT or kind.tag is None:
        return None
    if kind.tag == "list_node":
        return NodePrinter(value)
    if kind.tag == "linked_list::list":
        return ListPrinter(value)
    if kind.tag.startswith("linked_list::detail::basic_iterator<"):
        return IteratorPrinter(value)
    return None


def register(objfile=None):
    """Adds the printers for objfile (the library, when auto-loaded), or for
    every program gdb debugs."""
    target = objfile if objfile is not None else gdb
    if _lookup not in target.pretty_printers:
        target.pretty_printers.append(_lookup)


if __name__ == "__main__":
    register()
