#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the library's manual pages from the public headers' comments.

    manual.py <linked_list.h> <linked_list.hpp> <example.c> <version>
              <date> <out dir>

Into <out dir>/man3: linked_list.3, the overview (the header's own opening
comment, its types and macros, and an example program); one page per group
of functions, named after the first function of the group, with a link
under every other function's name, so that `man list_sort_with_data` opens
the page that documents it; and linked_list.hpp.3 for the C++ layer.

The pages are mdoc(7), checked with mandoc -Tlint. The header comments are
in Doxygen's form, of which this reads the part the headers use: @file,
@defgroup with @{ and @}, @name, @brief, @param, @tparam, @return,
@throws, @par, @cond and @endcond, `code`, and "- " lists. A C function
whose comment leaves out a parameter or its result is an error.
"""
import os
import re
import sys
from pathlib import Path

TAG = re.compile(r"@(brief|param|tparam|return|throws|par|name|file|defgroup)\b")


class Doc:
    """One comment: its brief, its body paragraphs, and its tagged parts."""

    def __init__(self, text):
        self.brief = ""
        self.body = []       # paragraphs, each a list of lines
        self.params = []     # (name, text)
        self.tparams = []
        self.returns = ""
        self.throws = []     # (exception, text)
        self.pars = []       # (title, paragraphs)
        self.name = None     # @name title
        self.group = None    # (id, title) of @defgroup
        self.is_file = False
        self._parse(text)

    def _parse(self, text):
        target = None  # where continuation lines go
        paragraph = None
        for raw in text.split("\n"):
            line = raw.strip()
            if line in ("@{", "@}"):
                continue
            m = TAG.match(line)
            if not m:
                if not line:
                    target, paragraph = self._close(target)
                    continue
                if target is None:
                    paragraph = []
                    self.body.append(paragraph)
                    target = ("body", paragraph)
                self._add(target, line)
                continue
            tag, rest = m.group(1), line[m.end():].strip()
            if tag == "file":
                self.is_file = True
                target = None
            elif tag == "defgroup":
                gid, _, title = rest.partition(" ")
                self.group = (gid, title.strip())
                target = None
            elif tag == "name":
                self.name = rest
                target = None
            elif tag == "brief":
                self.brief = rest
                target = ("brief", None)
            elif tag in ("param", "tparam"):
                name, _, desc = rest.partition(" ")
                entry = [name, desc.strip()]
                (self.params if tag == "param" else self.tparams).append(entry)
                target = ("entry", entry)
            elif tag == "return":
                self.returns = rest
                target = ("return", None)
            elif tag == "throws":
                name, _, desc = rest.partition(" ")
                entry = [name, desc.strip()]
                self.throws.append(entry)
                target = ("entry", entry)
            elif tag == "par":
                paragraphs = []
                self.pars.append((rest, paragraphs))
                target = ("par", paragraphs)
            # Two tags on one line (@param a One. @param b The other.)
            second = TAG.search(rest)
            if second and tag in ("param",):
                first_text = rest[:second.start()].strip()
                name, _, desc = first_text.partition(" ")
                self.params[-1] = [name, desc.strip()]
                again = Doc("@" + rest[second.start() + 1:])
                self.params.extend(again.params)
                target = ("entry", self.params[-1])

    @staticmethod
    def _close(target):
        """A blank line ends what a tag or a paragraph began."""
        return None, None

    def _add(self, target, line):
        kind, where = target
        if kind == "brief":
            self.brief += " " + line
        elif kind == "return":
            self.returns += " " + line
        elif kind == "entry":
            where[1] = (where[1] + " " + line).strip()
        elif kind == "par":
            if not where:
                where.append([])
            lines = where[-1]
            if line.startswith("- "):
                lines.append(line)  # a list item begins
            elif lines and lines[-1].startswith("- "):
                lines[-1] += " " + line
            else:
                lines.append(line)
        elif kind == "body":
            where.append(line)


def comments(source):
    """(doc, code) for every /** */ comment, code running to the next one;
    what lies between @cond and @endcond is left out."""
    out = []
    skipping = False
    pieces = re.split(r"(/\*\*<?.*?\*/|///<[^\n]*)", source, flags=re.S)
    doc = None
    code = []
    for piece in pieces:
        if piece.startswith("/**") or piece.startswith("///<"):
            text = re.sub(r"^/\*\*<?|\*/$|^///<", "", piece)
            text = "\n".join(re.sub(r"^\s*\* ?", "", l)
                             for l in text.split("\n"))
            if "@cond" in text:
                skipping = True
                continue
            if "@endcond" in text:
                skipping = False
                continue
            if skipping:
                continue
            if piece.startswith("/**<") or piece.startswith("///<"):
                code.append(piece)
                continue
            if doc is not None:
                out.append((doc, "".join(code)))
            doc, code = text.strip(), []
        elif not skipping:
            code.append(piece)
    if doc is not None:
        out.append((doc, "".join(code)))
    return out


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


def split_param(param):
    param = " ".join(param.split())
    m = re.match(r"(.*?)(\w+)$", param)
    return c_type(m.group(1)), m.group(2)


def parse_c(path):
    source = Path(path).read_text()
    header = {"file": None, "groups": [], "entities": []}
    group = None
    for text, code in comments(source):
        doc = Doc(text)
        if doc.is_file:
            header["file"] = doc
            continue
        if doc.group:
            group = {"id": doc.group[0], "title": doc.group[1], "doc": doc,
                     "functions": [], "others": []}
            header["groups"].append(group)
            continue
        if text.strip() == "@}":
            group = None
            continue
        m = FUNCTION.search(code)
        if m and code.strip().startswith("LINKED_LIST_API"):
            params = [p.strip() for p in m.group("params").split(",")]
            params = [] if params == ["void"] else [split_param(p)
                                                    for p in params]
            entity = {"kind": "function", "name": m.group("name"),
                      "returns": c_type(m.group("ret")), "params": params,
                      "doc": doc}
            check(entity)
            group["functions"].append(entity)
            continue
        define = re.search(r"#define (\w+)", code)
        typedef = re.search(r"typedef\s+(.*?);", code, re.S)
        struct = re.search(r"struct (\w+) \{.*?\};", code, re.S)
        if struct and code.strip().startswith("struct"):
            entity = {"kind": "struct", "name": struct.group(1),
                      "code": struct.group(0), "doc": doc}
        elif typedef and code.strip().startswith("typedef"):
            name = re.findall(r"\w+", typedef.group(1).split("(")[1]
                              if "(" in typedef.group(1)
                              else typedef.group(1))[-1]
            entity = {"kind": "typedef", "name": name,
                      "code": " ".join(typedef.group(0).replace(
                          "LINKED_LIST_CALL", "").split()).replace("( *",
                                                                    "(*"),
                      "doc": doc}
        elif define:
            entity = {"kind": "macro", "name": define.group(1), "doc": doc}
        else:
            sys.exit(f"{path}: a comment documents nothing known:\n{text}")
        (group["others"] if group else header["entities"]).append(entity)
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
    for i, f in enumerate(functions):
        w.macro("Nm", f["name"], *([","] if i + 1 < len(functions) else []))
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
    for i, (name, section) in enumerate(pages):
        w.macro("Xr", name, section, *([","] if i + 1 < len(pages) else []))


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
    first = True
    for paragraph in doc.body:
        if not first:
            w.macro("Pp")
        w.text(" ".join(paragraph))
        first = False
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
        for i, f in enumerate(group["functions"]):
            w.macro("Xr", f["name"], "3",
                    *([","] if i + 1 < len(group["functions"]) else []))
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


def cxx_page(path, names, date, version):
    source = Path(path).read_text()
    w = Writer(names["functions"], names["types"] | {"linked_list::list"},
               names["macros"])
    page_start(w, "linked_list.hpp", "3", date, version)
    entries = comments(source)
    file_doc = Doc(entries[0][0])
    w.macro("Sh", "NAME")
    w.macro("Nm", "linked_list.hpp")
    w.macro("Nd", description(file_doc.brief))
    w.macro("Sh", "SYNOPSIS")
    w.macro("In", "linked_list.hpp")
    w.macro("Sh", "DESCRIPTION")
    for i, paragraph in enumerate(file_doc.body):
        if i:
            w.macro("Pp")
        w.text(" ".join(paragraph))
    for title, paragraphs in file_doc.pars:
        w.macro("Ss", title)
        w.items(paragraphs)
    section = None
    for text, code in entries[1:]:
        doc = Doc(text)
        if text.strip() in ("@{", "@}"):
            continue
        if doc.name is not None:
            w.macro("Ss", doc.name)
            for paragraph in doc.body:
                w.text(" ".join(paragraph))
            section = doc.name
            continue
        decl = signature(code)
        if not decl or decl.startswith("namespace"):
            if "class list" in code or "class basic_iterator" in code:
                pass
            continue
        if decl.startswith("template <bool Const> class basic_iterator"):
            w.macro("Ss", "Iterators: list::iterator and list::const_iterator")
        elif decl.startswith("class list"):
            w.macro("Ss", "linked_list::list")
        elif section is None and decl.startswith("using"):
            pass
        w.literal(decl)
        w.text(doc.brief)
        types = re.findall(r"using (\w+) = [^;]*; ///< ([^\n]*)", code)
        if types:
            w.macro("Bl", "-tag", "-width", "Ds")
            for name, text in types:
                w.macro("It", "Vt", name)
                w.text(text)
            w.macro("El")
        for paragraph in doc.body:
            w.paragraph(" ".join(paragraph))
        for name, desc in doc.tparams + doc.params:
            w.macro("Pp")
            w.macro("Ar", name)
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
    if len(argv) != 6:
        sys.exit(__doc__)
    c_header, cxx_header, example, version, date, out = argv
    header = parse_c(c_header)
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
    write("linked_list.hpp", cxx_page(cxx_header, names, date, version))
    for group in header["groups"]:
        if not group["functions"]:
            continue
        first = group["functions"][0]["name"]
        write(first, group_page(header, group, names, date, version))
        for f in group["functions"][1:]:
            os.symlink(f"{first}.3", man3 / f"{f['name']}.3")


if __name__ == "__main__":
    main(sys.argv[1:])
