#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the library's manual pages from Doxygen's XML of the public headers.

    manual.py <xml dir> <linked_list.h> <linked_list.hpp> <example.c>
              <version> <date> <out dir>

Into <out dir>/man3: linked_list.3, the overview (the header's own opening
comment, its types and macros, and an example program); one page per group
of functions, named after the first function of the group, with a link
under every other function's name, so that `man list_sort_with_data` opens
the page that documents it; and linked_list.hpp.3 for the C++ layer.

Every word of documentation comes from Doxygen's XML, so the pages say what
Doxygen read. The headers themselves give only what the XML cannot show as
written: the declarations, cut from the code that follows each documented
entity's comment. The pages are mdoc(7), checked with mandoc -Tlint. A
part of the XML that this does not render (a @note, a @see, emphasis) is an
error, and so is a C function whose comment leaves out a parameter or its
result.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


# ---- Doxygen's XML -----------------------------------------------------------------

# Inline parts of a paragraph, and what each becomes in the text.
INLINE = {"computeroutput": "`{}`", "ref": "{}"}


def fail(where, what):
    sys.exit(f"manual.py: {where}: {what}")


def inline(element, where):
    """An element's text, code spans in backticks; any block in it fails."""
    out = [element.text or ""]
    for child in element:
        if child.tag not in INLINE:
            fail(where, f"<{child.tag}> is not rendered in a manual page")
        out.append(INLINE[child.tag].format(inline(child, where)))
        out.append(child.tail or "")
    return "".join(out)


class Doc:
    """One entity's documentation: its brief, its body paragraphs (each a
    list of lines, "- " lines a list), and its tagged parts."""

    def __init__(self, node=None, where=""):
        self.brief = ""
        self.body = []       # paragraphs, each a list of lines
        self.params = []     # [name, text]
        self.tparams = []
        self.returns = ""
        self.throws = []     # [exception, text]
        self.pars = []       # (title, paragraphs)
        if node is not None:
            self._read(node, where)

    def _read(self, node, where):
        brief = node.find("briefdescription")
        if brief is not None:
            self.brief = " ".join(inline(p, where) for p in brief
                                  if p.tag == "para" or fail(
                                      where, f"<{p.tag}> in a brief")).strip()
        detail = node.find("detaileddescription")
        if detail is not None:
            for para in detail:
                if para.tag != "para":
                    fail(where, f"<{para.tag}> is not rendered in a manual page")
                self._para(para, self.body, where)

    def _para(self, para, paragraphs, where):
        """A <para>: its words as one paragraph, each block in it where
        it belongs."""
        words = [para.text or ""]

        def close():
            text = " ".join("".join(words).split())
            if text:
                paragraphs.append([text])
            words.clear()

        for child in para:
            if child.tag in INLINE:
                words.append(INLINE[child.tag].format(inline(child, where)))
            elif child.tag == "itemizedlist":
                close()
                paragraphs.append(["- " + " ".join(
                    " ".join(inline(p, where) for p in item).split())
                    for item in child])
            elif child.tag == "parameterlist":
                close()
                self._parameters(child, where)
            elif child.tag == "simplesect":
                close()
                self._section(child, where)
            else:
                fail(where, f"<{child.tag}> is not rendered in a manual page")
            words.append(child.tail or "")
        close()

    def _parameters(self, node, where):
        kinds = {"param": self.params, "templateparam": self.tparams,
                 "exception": self.throws}
        if node.get("kind") not in kinds:
            fail(where, f"a {node.get('kind')} list is not rendered")
        for item in node.findall("parameteritem"):
            names = [inline(n, where) for n in item.iter("parametername")]
            text = " ".join(" ".join(inline(p, where) for p in
                            item.find("parameterdescription")).split())
            kinds[node.get("kind")].append([", ".join(names), text])

    def _section(self, node, where):
        kind = node.get("kind")
        if kind == "return":
            self.returns = " ".join(" ".join(
                inline(p, where) for p in node if p.tag == "para").split())
        elif kind == "par":
            title = node.find("title")
            paragraphs = []
            for para in node.findall("para"):
                self._para(para, paragraphs, where)
            self.pars.append((inline(title, where).strip(), paragraphs))
        else:
            fail(where, f"a @{kind} is not rendered in a manual page")


def xml(directory, name):
    return ET.parse(Path(directory) / f"{name}.xml").getroot().find(
        "compounddef")


def line_of(node):
    return int(node.find("location").get("line"))


def documented(node):
    return any("".join(node.find(part).itertext()).strip()
               for part in ("briefdescription", "detaileddescription")
               if node.find(part) is not None)


def code_after_comments(source):
    """[(first line, last line, code)] for the code between documentation
    comments, a trailing ///< or /**< comment kept in the code it follows:
    what the headers show of each entity is the code after its comment."""
    chunks = []
    line = 1
    start, code = None, []
    for piece in re.split(r"(/\*\*<?.*?\*/|///<[^\n]*)", source, flags=re.S):
        if piece.startswith("/**") and not piece.startswith("/**<"):
            if start is not None:
                chunks.append((start, line, "".join(code)))
            line += piece.count("\n")
            start, code = line, []
            continue
        if start is not None:
            code.append(piece)
        line += piece.count("\n")
    if start is not None:
        chunks.append((start, line, "".join(code)))
    return chunks


def code_at(chunks, line):
    """The code after the comment that documents what stands at line."""
    found = None
    for first, last, code in chunks:
        if first <= line <= last:
            found = first, code
    if found is None:
        sys.exit(f"manual.py: no documented code at line {line}")
    return found


# ---- mdoc ---------------------------------------------------------------------

def escape(text):
    text = text.replace("\\", "\\e")
    return text


class Writer:
    """mdoc text, with `code` spans turned into the macros that name them."""

    def __init__(self, functions=(), types=(), macros=(), params=()):
        self.lines = []
        self.functions = set(functions)
        self.types = set(types)
        self.macros = set(macros)
        self.params = set(params)

    def macro(self, *words):
        self.lines.append("." + " ".join(words))

    def span(self, code):
        bare = code.rstrip("()")
        if bare in self.functions:
            return ["Fn", bare]
        if code in self.params:
            return ["Fa", code]
        if code in self.macros or code == "NULL":
            return ["Dv", code]
        if code in self.types:
            return ["Vt", code]
        return ["Li", quote(code)]

    def text(self, text):
        """A paragraph's words, sentences on lines of their own."""
        text = " ".join(text.split())
        parts = re.split(r"`([^`]+)`", text)
        line = ""
        for i, part in enumerate(parts):
            if i % 2 == 0:
                if not part:
                    continue
                punct = re.match(r"^([.,;:)]+)(\s|$)", part)
                if punct and self.lines and self.lines[-1].startswith(".") \
                        and not line:
                    self.lines[-1] += " " + " ".join(punct.group(1))
                    part = part[punct.end():]
                for sentence in re.split(r"(?<=[.?!]) (?=[A-Z\"(])", part):
                    line = (line + " " + sentence).strip() if line else \
                        sentence.strip()
                    if re.search(r"[.?!]$", line):
                        self._words(line)
                        line = ""
                if line:
                    self._words(line)
                    line = ""
            else:
                words = self.span(part)
                if self.lines and self.lines[-1].endswith(" (") or \
                        self.lines and self.lines[-1] == "(":
                    self.lines[-1] = self.lines[-1][:-1].rstrip()
                    if not self.lines[-1]:
                        self.lines.pop()
                    words.insert(1, "(")
                self.lines.append("." + " ".join(words))
        if line:
            self._words(line)

    def _words(self, line):
        line = escape(line.strip())
        if not line:
            return
        if line[0] in ".'":
            line = "\\&" + line
        self.lines.append(line)

    def paragraph(self, text):
        """A new paragraph, but right after a heading, which begins one."""
        if not re.match(r"\.(Sh|Ss) ", self.lines[-1]):
            self.macro("Pp")
        self.text(text)

    def items(self, paragraphs):
        """Paragraphs, where one made of "- " lines is a bullet list."""
        for lines in paragraphs:
            if lines and lines[0].startswith("- "):
                self.macro("Bl", "-bullet")
                for item in lines:
                    self.macro("It")
                    self.text(item[2:])
                self.macro("El")
            else:
                self.paragraph(" ".join(lines))

    def literal(self, code):
        self.macro("Bd", "-literal", "-offset", "indent")
        code = code.replace("/**<", "/*").replace("///<", "//")
        for line in code.rstrip().split("\n"):
            line = line.rstrip()
            self.lines.append("\\&" + escape(line) if line else "")
        self.macro("Ed")

    def listed(self, name, entries):
        """One macro per entry, commas between them: .Nm a , .Nm b."""
        for i, entry in enumerate(entries):
            self.macro(name, *entry, *([","] if i + 1 < len(entries) else []))

    def page(self):
        return "\n".join(self.lines) + "\n"


def quote(text):
    return '"' + text.replace('"', '\\(dq') + '"'


# ---- The C header ---------------------------------------------------------------

FUNCTION = re.compile(
    r"LINKED_LIST_API\s+(?P<ret>.*?)\s*LINKED_LIST_CALL\s+(?P<name>list_\w+)"
    r"\s*\((?P<params>.*?)\)\s*;", re.S)


def c_type(text):
    """A C type as mdoc sets it: "list_node *", not "list_node*"."""
    text = " ".join(text.split())
    return re.sub(r"\s*\*\s*", " *", text).strip()


def compounds(directory, kinds):
    index = ET.parse(Path(directory) / "index.xml").getroot()
    return [c.get("refid") for c in index.findall("compound")
            if c.get("kind") in kinds]


def file_doc(directory, name):
    """The opening comment of the header called name."""
    for refid in compounds(directory, {"file"}):
        node = xml(directory, refid)
        if node.find("compoundname").text == name:
            return Doc(node, name)
    sys.exit(f"manual.py: Doxygen's XML has no {name}")


def parse_c(directory, path):
    """The header's opening comment and its groups, each with its functions
    and its other entities in the header's order."""
    source = Path(path).read_text()
    name = Path(path).name
    chunks = code_after_comments(source)
    header = {"file": file_doc(directory, name), "groups": []}
    for refid in compounds(directory, {"group"}):
        node = xml(directory, refid)
        entities = [(line_of(m), m) for m in node.iter("memberdef")] + [
            (line_of(c), c) for c in (xml(directory, i.get("refid"))
                                      for i in node.findall("innerclass"))]
        entities.sort(key=lambda e: e[0])
        group = {"id": node.find("compoundname").text,
                 "title": node.find("title").text,
                 "doc": Doc(node, f"group {refid}"), "functions": [],
                 "others": [], "line": entities[0][0] if entities else 0}
        header["groups"].append(group)
        for line, entity in entities:
            where = f"{name}:{line}"
            doc = Doc(entity, where)
            kind = entity.get("kind")
            if kind == "function":
                params = [(c_type(inline(p.find("type"), where)),
                           p.find("declname").text)
                          for p in entity.findall("param")
                          if p.find("declname") is not None]
                function = {"kind": "function",
                            "name": entity.find("name").text,
                            "returns": c_type(inline(entity.find("type"),
                                                     where)),
                            "params": params, "doc": doc}
                check(function)
                group["functions"].append(function)
                continue
            _, code = code_at(chunks, line)
            if kind == "struct":
                struct = re.search(r"struct (\w+) \{.*?\};", code, re.S)
                other = {"kind": "struct", "name": struct.group(1),
                         "code": struct.group(0), "doc": doc}
            elif kind == "typedef":
                typedef = re.search(r"typedef\s+(.*?);", code, re.S)
                other = {"kind": "typedef", "name": entity.find("name").text,
                         "code": " ".join(typedef.group(0).replace(
                             "LINKED_LIST_CALL", "").split()).replace(
                                 "( *", "(*"),
                         "doc": doc}
            elif kind == "define":
                other = {"kind": "macro", "name": entity.find("name").text,
                         "doc": doc}
            else:
                fail(where, f"a {kind} is not rendered in a manual page")
            group["others"].append(other)
    header["groups"].sort(key=lambda g: g["line"])
    return header


def check(function):
    """Every parameter and every result documented."""
    doc = function["doc"]
    named = [p[0] for p in doc.params]
    wanted = [p[1] for p in function["params"]]
    if named != wanted:
        sys.exit(f"{function['name']}: parameters documented {named}, "
                 f"declared {wanted}")
    if function["returns"] != "void" and not doc.returns:
        sys.exit(f"{function['name']}: its result is not documented")
    if not doc.brief:
        sys.exit(f"{function['name']}: no brief")


def lower_first(text):
    text = text.strip()
    return text[:1].lower() + text[1:] if text[:2] != "NULL" else text


def description(text):
    """A brief as a name line's description: no full stop, lower case."""
    return lower_first(" ".join(text.split()).rstrip("."))


def page_start(w, title, section, date, version):
    w.lines.append(".\\\" Generated from the headers of linked_list "
                   f"{version}; edit those, not this.")
    w.macro("Dd", date)
    w.macro("Dt", title.upper(), section)
    w.macro("Os", "linked_list", version)


def library_section(w):
    w.macro("Sh", "LIBRARY")
    w.text("The linked_list library (liblinked_list, -llinked_list).")


def group_page(header, group, names, date, version):
    functions = group["functions"]
    everything = names["functions"]
    w = Writer(everything, names["types"], names["macros"],
               [p[1] for f in functions for p in f["params"]])
    page_start(w, functions[0]["name"], "3", date, version)
    w.macro("Sh", "NAME")
    w.listed("Nm", [[f["name"]] for f in functions])
    w.macro("Nd", description(group["doc"].brief))
    library_section(w)
    w.macro("Sh", "SYNOPSIS")
    w.macro("In", "linked_list.h")
    for f in functions:
        w.macro("Ft", quote(f["returns"]))
        w.macro("Fn", f["name"], *([quote(f"{t}{'' if t.endswith('*') else ' '}{n}")
                                    for t, n in f["params"]] or ["void"]))
    w.macro("Sh", "DESCRIPTION")
    for i, f in enumerate(functions):
        doc = f["doc"]
        if i:
            w.macro("Pp")
        w.macro("Fn", f["name"])
        w.text(lower_first(doc.brief))
        for paragraph in doc.body:
            w.paragraph(" ".join(paragraph))
        if doc.params:
            w.macro("Bl", "-tag", "-width", "Ds")
            for name, text in doc.params:
                w.macro("It", "Fa", name)
                w.text(text)
            w.macro("El")
        for title, paragraphs in doc.pars:
            w.macro("Pp")
            w.text(f"{title}:")
            for lines in paragraphs:
                w.text(" ".join(lines))
    returning = [f for f in functions if f["doc"].returns]
    if returning:
        w.macro("Sh", "RETURN VALUES")
        for i, f in enumerate(returning):
            if i:
                w.macro("Pp")
            w.macro("Fn", f["name"])
            w.text("returns " + lower_first(f["doc"].returns))
    see_also(w, header, exclude=functions[0]["name"])
    return w.page()


def see_also(w, header, exclude):
    w.macro("Sh", "SEE ALSO")
    pages = [("linked_list", "3")] + [
        (g["functions"][0]["name"], "3") for g in header["groups"]
        if g["functions"]] + [("linked_list.hpp", "3"), ("list_demo", "1")]
    pages = sorted((p for p in pages if p[0] != exclude),
                   key=lambda p: (p[1], p[0]))
    w.listed("Xr", pages)


def overview_page(header, names, example, date, version):
    w = Writer(names["functions"], names["types"], names["macros"])
    doc = header["file"]
    page_start(w, "linked_list", "3", date, version)
    w.macro("Sh", "NAME")
    w.macro("Nm", "linked_list")
    w.macro("Nd", description(doc.brief))
    library_section(w)
    w.macro("Sh", "SYNOPSIS")
    w.macro("In", "linked_list.h")
    w.macro("Sh", "DESCRIPTION")
    for paragraph in doc.body:
        w.paragraph(" ".join(paragraph))
    for title, paragraphs in doc.pars:
        w.macro("Ss", title)
        w.items(paragraphs)
    for group in header["groups"]:
        if group["functions"]:
            continue
        w.macro("Ss", group["title"])
        w.text(group["doc"].brief)
        w.macro("Bl", "-tag", "-width", "Ds")
        for entity in group["others"]:
            d = entity["doc"]
            if entity["kind"] == "macro":
                w.macro("It", "Dv", entity["name"])
            else:
                w.macro("It", "Vt", ("struct " if entity["kind"] == "struct"
                                     else "") + entity["name"])
            if entity["kind"] in ("struct", "typedef"):
                w.literal(entity["code"])
            w.text(d.brief)
            for paragraph in d.body:
                w.paragraph(" ".join(paragraph))
        w.macro("El")
    w.macro("Ss", "Functions")
    w.text("Each group has a page of its own, which every function's name "
           "opens:")
    w.macro("Bl", "-tag", "-width", "Ds")
    for group in header["groups"]:
        if not group["functions"]:
            continue
        w.macro("It", group["title"])
        w.listed("Xr", [[f["name"], "3"] for f in group["functions"]])
    w.macro("El")
    w.macro("Sh", "EXAMPLES")
    w.text("A program that reads lines, sorts them stably and byte-wise, and "
           "prints them with their positions:")
    program = Path(example).read_text()
    w.literal(re.sub(r"^/\* SPDX-License-Identifier: MIT \*/\n", "", program))
    see_also(w, header, exclude="linked_list")
    return w.page()


# ---- The C++ header ---------------------------------------------------------------

def signature(code):
    """A member's declaration, without its body or its enable_if."""
    text = code.strip()
    depth = 0
    for i, c in enumerate(text):
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth -= 1
        elif depth == 0 and c in "{;":
            text = text[:i]
            break
    text = re.sub(r"\s*:\s*(head_|list\(\)|node_).*$", "", text, flags=re.S)
    while True:
        start = text.find(", class = std::enable_if_t<")
        if start < 0:
            break
        depth, i = 0, start + len(", class = std::enable_if_t")
        while i < len(text):
            depth += {"<": 1, ">": -1}.get(text[i], 0)
            i += 1
            if depth == 0:
                break
        text = text[:start] + text[i:]
    return " ".join(text.split())


def cxx_entities(directory, name):
    """Every documented entity of the C++ header that a user sees, in the
    header's order: (line, node, the @name section it opens or None)."""
    found = {}
    sections = {}
    for refid in compounds(directory, {"class", "struct", "namespace"}):
        node = xml(directory, refid)
        location = node.find("location")
        if location is not None and location.get("file") == name \
                and documented(node):
            found[refid] = (line_of(node), node)
        for section in node.findall("sectiondef"):
            for member in section.findall("memberdef"):
                if member.find("location").get("file") != name or \
                        member.get("prot") == "private" or \
                        not documented(member):
                    continue
                found[member.get("id")] = (line_of(member), member)
                if section.get("kind") == "user-defined":
                    sections.setdefault(id(section), (section, []))[1].append(
                        line_of(member))
    opens = {min(lines): section for section, lines in sections.values()}
    return [(line, node, opens.get(line))
            for line, node in sorted(found.values(), key=lambda e: e[0])]


def cxx_page(directory, path, names, date, version):
    source = Path(path).read_text()
    name = Path(path).name
    chunks = code_after_comments(source)
    w = Writer(names["functions"], names["types"] | {"linked_list::list"},
               names["macros"])
    page_start(w, "linked_list.hpp", "3", date, version)
    opening = file_doc(directory, name)
    w.macro("Sh", "NAME")
    w.macro("Nm", "linked_list.hpp")
    w.macro("Nd", description(opening.brief))
    w.macro("Sh", "SYNOPSIS")
    w.macro("In", "linked_list.hpp")
    w.macro("Sh", "DESCRIPTION")
    for paragraph in opening.body:
        w.paragraph(" ".join(paragraph))
    for title, paragraphs in opening.pars:
        w.macro("Ss", title)
        w.items(paragraphs)
    entities = cxx_entities(directory, name)
    # The entities that stand in each comment's code: the first shows the
    # code, and the ones after it have trailing ///< comments.
    chunk_of = {line: code_at(chunks, line) for line, _, _ in entities}
    members = {}
    for line, node, _ in entities:
        members.setdefault(chunk_of[line][0], []).append((line, node))
    for line, node, section in entities:
        where = f"{name}:{line}"
        if section is not None:
            w.macro("Ss", inline(section.find("header"), where).strip())
            description_node = section.find("description")
            for para in ([] if description_node is None else description_node):
                w.text(" ".join(inline(para, where).split()))
        first, code = chunk_of[line]
        (owner, _), *trailing = members[first]
        if owner != line:
            continue  # listed by the entity it follows
        doc = Doc(node, where)
        decl = signature(code)
        if not decl or decl.startswith("namespace"):
            continue
        if decl.startswith("template <bool Const> class basic_iterator"):
            w.macro("Ss", "Iterators: list::iterator and list::const_iterator")
        elif decl.startswith("class list"):
            w.macro("Ss", "linked_list::list")
        w.literal(decl)
        w.text(doc.brief)
        types = [(other.find("name").text,
                  Doc(other, f"{name}:{other_line}").brief)
                 for other_line, other in trailing
                 if other.get("kind") == "typedef"]
        if types:
            w.macro("Bl", "-tag", "-width", "Ds")
            for type_name, text in types:
                w.macro("It", "Vt", type_name)
                w.text(text)
            w.macro("El")
        for paragraph in doc.body:
            w.paragraph(" ".join(paragraph))
        for param, desc in doc.tparams + doc.params:
            w.macro("Pp")
            w.macro("Ar", param)
            w.text(desc)
        if doc.returns:
            w.paragraph("Returns " + lower_first(doc.returns))
        for exception, desc in doc.throws:
            w.macro("Pp")
            w.text(f"Throws `{exception}` {lower_first(desc)}")
        for title, paragraphs in doc.pars:
            w.macro("Pp")
            w.text(f"{title}: " + " ".join(" ".join(l) for l in paragraphs))
    w.macro("Sh", "SEE ALSO")
    w.macro("Xr", "linked_list", "3")
    return w.page()


# ---- Writing them ----------------------------------------------------------------

def main(argv):
    if len(argv) != 7:
        sys.exit(__doc__)
    directory, c_header, cxx_header, example, version, date, out = argv
    header = parse_c(directory, c_header)
    names = {
        "functions": [f["name"] for g in header["groups"]
                      for f in g["functions"]],
        "types": {e["name"] for g in header["groups"] for e in g["others"]
                  if e["kind"] != "macro"} | {"int32_t"},
        "macros": {e["name"] for g in header["groups"] for e in g["others"]
                   if e["kind"] == "macro"},
    }
    man3 = Path(out) / "man3"
    man3.mkdir(parents=True, exist_ok=True)
    for old in man3.iterdir():
        old.unlink()

    def write(name, text):
        (man3 / f"{name}.3").write_bytes(text.encode())

    write("linked_list", overview_page(header, names, example, date, version))
    write("linked_list.hpp", cxx_page(directory, cxx_header, names, date,
                                      version))
    for group in header["groups"]:
        if not group["functions"]:
            continue
        first = group["functions"][0]["name"]
        write(first, group_page(header, group, names, date, version))
        for f in group["functions"][1:]:
            os.symlink(f"{first}.3", man3 / f"{f['name']}.3")


if __name__ == "__main__":
    main(sys.argv[1:])
