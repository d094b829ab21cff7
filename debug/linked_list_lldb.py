# SPDX-License-Identifier: MIT
"""lldb summaries and synthetic children for linked_list, showing what the
gdb printers show: a list_node pointer its whole list from the head, a
list_node its position, item and neighbours, a linked_list::list its list,
and an iterator the node it stands on. Load it with

    (lldb) command script import /usr/share/linked_list/debug/linked_list_lldb.py

It reads nothing but the nodes, shows no more children than lldb's
target.max-children-count, and puts a marker naming the node and what is
wrong with it where a list is broken (see linked_list_walk).
"""
import os
import struct
import sys

import lldb

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import linked_list_walk as walk  # noqa: E402  (found beside this file)


class _Memory:
    """Reads nodes and texts of the process valobj belongs to, laid out as
    linked_list.h fixes list_node: three pointers and an int32_t at pointer
    alignment."""

    def __init__(self, valobj):
        self.process = valobj.GetProcess()
        size = valobj.GetTarget().GetAddressByteSize()
        order = "<" if valobj.GetTarget().GetByteOrder() == \
            lldb.eByteOrderLittle else ">"
        pointer = "Q" if size == 8 else "I"
        self.layout = struct.Struct(
            order + pointer * 2 + "i" + ("4x" if size == 8 else "") + pointer)

    def bytes(self, address, count):
        error = lldb.SBError()
        data = self.process.ReadMemory(address, count, error)
        if not error.Success() or data is None:
            raise walk.Unreadable()
        return data

    def node(self, address):
        prev, nxt, position, item = self.layout.unpack(
            self.bytes(address, self.layout.size))
        return prev, nxt, position, item

    def text(self, address):
        return walk.read_text(self.bytes, address)


def _limit():
    """lldb's target.max-children-count: the nodes a summary counts. The
    children walk one more, so that lldb shows its "..." after the ones it
    shows. (The count lldb hands num_children is no display limit: often
    all it could take.)"""
    value = lldb.debugger.GetInternalVariableValue(
        "target.max-children-count", lldb.debugger.GetInstanceName())
    try:
        return int(value.GetStringAtIndex(0))
    except (TypeError, ValueError):
        return 256


class _List:
    """What a list shows: its heading line and its children, walked once."""

    def __init__(self, valobj, what, head, known=None, broken=None, at=None):
        self.valobj, self.what, self.head = valobj, what, head
        self.known, self.broken, self.at = known, broken, at
        self.memory = _Memory(valobj)

    def walk(self, limit):
        if self.head is None:
            return None
        return walk.Walk(self.memory.node, self.memory.text, self.head, limit)

    def summary(self):
        if self.head is None:
            line = "%s, broken" % self.what if self.broken else self.what
        else:
            line = self.walk(_limit()).summary(self.what, self.known)
        return line if self.at is None else "%s, at %s" % (line, self.at)

    def children(self, limit):
        shown = []
        if self.broken:
            shown.append(("[!]", self.broken))
        w = self.walk(limit)
        if w is not None:
            shown += [("[%d]" % p, t) for p, t, _ in w.entries]
            if w.broken is not None:
                shown.append(("[!]", w.broken))
        return shown


def _node_list(valobj):
    memory = _Memory(valobj)
    address = valobj.GetValueAsUnsigned(0)
    if address == 0:
        return _List(valobj, "NULL list_node*", None)
    head, broken = walk.head_of(memory.node, address)
    if head is None:
        return _List(valobj, "linked_list", None, broken=broken)
    at = "the head" if address == head else \
        "position %d" % memory.node(address)[2]
    return _List(valobj, "linked_list", head, at=at)


def _object_list(valobj):
    value = valobj.GetNonSyntheticValue()
    head = value.GetChildMemberWithName("head_").GetValueAsUnsigned(0)
    if head == 0:
        return _List(valobj, "linked_list::list with 0 data nodes (moved "
                     "from: no head)", None)
    known = None
    last = value.GetChildMemberWithName("last_").GetValueAsUnsigned(0)
    try:
        fields = _Memory(valobj).node(last)
        if fields[1] == 0:
            known = fields[2]
    except walk.Unreadable:
        pass
    return _List(valobj, "linked_list::list", head, known)


class _Children:
    """Synthetic children: [1], [2], ... and a [!] marker, each a text."""

    make = None  # the _List of a value

    def __init__(self, valobj, internal_dict):
        self.valobj = valobj
        self.shown = []

    def update(self):
        self.shown = None
        return False

    def _children(self):
        if self.shown is None:
            self.shown = type(self).make(self.valobj).children(_limit() + 1)
        return self.shown

    def num_children(self, max_children=None):
        count = len(self._children())
        return count if max_children is None else min(count, max_children)

    def has_children(self):
        return True

    def get_child_index(self, name):
        for index, (child, _) in enumerate(self._children()):
            if child == name:
                return index
        return -1

    def get_child_at_index(self, index):
        children = self._children()
        if index < 0 or index >= len(children):
            return None
        name, text = children[index]
        target = self.valobj.GetTarget()
        order, size = target.GetByteOrder(), target.GetAddressByteSize()
        if text is None:  # a NULL item, shown as the null pointer it is
            make = lldb.SBData.CreateDataFromUInt64Array if size == 8 else \
                lldb.SBData.CreateDataFromUInt32Array
            return self.valobj.CreateValueFromData(
                name, make(order, size, [0]),
                target.FindFirstType("char").GetPointerType())
        data = lldb.SBData.CreateDataFromCString(order, size, text + "\0")
        kind = target.FindFirstType("char").GetArrayType(data.GetByteSize())
        return self.valobj.CreateValueFromData(name, data, kind)


class NodePointerChildren(_Children):
    make = staticmethod(_node_list)


class ListChildren(_Children):
    make = staticmethod(_object_list)


def node_pointer_summary(valobj, internal_dict):
    return _node_list(valobj.GetNonSyntheticValue()).summary()


def list_summary(valobj, internal_dict):
    return _object_list(valobj.GetNonSyntheticValue()).summary()


def node_summary(valobj, internal_dict):
    memory = _Memory(valobj)
    return walk.node_line(memory.node, memory.text, valobj.GetLoadAddress())


def iterator_summary(valobj, internal_dict):
    memory = _Memory(valobj)
    node = valobj.GetNonSyntheticValue().GetChildMemberWithName(
        "node_").GetValueAsUnsigned(0)
    return walk.iterator_line(memory.node, memory.text, node)


def __lldb_init_module(debugger, internal_dict):
    module = __name__
    pointer = '-x "^(struct )?list_node \\*$"'
    for command in (
            "type summary add -w linked_list -e -F %s.node_pointer_summary %s" %
            (module, pointer),
            "type synthetic add -w linked_list -l %s.NodePointerChildren %s" %
            (module, pointer),
            "type summary add -w linked_list -p -F %s.node_summary list_node" %
            module,
            "type summary add -w linked_list -e -F %s.list_summary "
            "linked_list::list" % module,
            "type synthetic add -w linked_list -l %s.ListChildren "
            "linked_list::list" % module,
            "type summary add -w linked_list -F %s.iterator_summary "
            '-x "^linked_list::detail::basic_iterator<.+>$"' % module,
            "type category enable linked_list"):
        debugger.HandleCommand(command)
