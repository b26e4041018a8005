"""A small C++ scanner shared by the source checks of this folder (standard library only).

It is not a parser: it strips comments, string and character literals and preprocessor lines,
splits the rest into tokens and follows the braces, so that it knows for every declaration whether it
sits at namespace scope, at class scope or inside a function body (or an initializer). Function
bodies and initializers are skipped whole, which is all the checks need: they look at class
definitions, their bases and the declarations at class scope.

scan_file(path) returns the class, struct, union and enum definitions of one file as ClassDef records.
"""
import functools
import os
import re
from dataclasses import dataclass, field

TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<line_comment>//[^\n]*)
  | (?P<block_comment>/\*.*?\*/)
  | (?P<raw_string>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|'[0-9A-Za-z])*)
  | (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>::|->|.)
""", re.VERBOSE | re.DOTALL)

CLASS_KEYS = {"class", "struct", "union"}
ACCESS = {"public", "protected", "private"}
BODY = "{...}"  # stands for a skipped brace group (function body, initializer, enum body)


@dataclass
class Token:
    text: str
    line: int


@dataclass
class ClassDef:
    kind: str                 # class, struct, union or enum
    name: list                # the name as written, split at '::' (["Outer", "Inner"] for Outer::Inner)
    namespaces: list          # the enclosing namespaces; an anonymous one is "(anonymous namespace)"
    outer: list               # the names of the enclosing classes
    bases: list               # last name component of each base class
    line: int
    specialization: bool      # 'struct hash<X> {': a template specialisation
    members: list = field(default_factory=list)  # the declarations at class scope, as token lists

    @property
    def class_path(self):
        return self.outer + self.name

    @property
    def anonymous(self):
        return "(anonymous namespace)" in self.namespaces


def strip_preprocessor(text):
    """Blanks out preprocessor lines (with their continuations) and the #else/#elif branches of
    conditionals, keeping the line count: only the first branch is read, so a brace opened in both
    branches of an #if is counted once."""
    out = []
    continued = False
    branches = []  # per open conditional: True once past its first branch
    for line in text.split("\n"):
        directive = line.lstrip()
        if continued or directive.startswith("#"):
            if not continued:
                word = directive[1:].lstrip().split(" ", 1)[0].split("(", 1)[0]
                if word.startswith("if"):
                    branches.append(False)
                elif word in ("else", "elif", "elifdef", "elifndef") and branches:
                    branches[-1] = True
                elif word == "endif" and branches:
                    branches.pop()
            continued = line.endswith("\\")
            out.append("")
        else:
            out.append("" if any(branches) else line)
    return "\n".join(out)


def tokenize(text):
    tokens = []
    line = 1
    for m in TOKEN.finditer(strip_preprocessor(text)):
        kind = m.lastgroup if m.lastgroup != "delim" else "raw_string"
        piece = m.group(0)
        if kind in ("string", "raw_string"):
            tokens.append(Token('""', line))
        elif kind == "char":
            tokens.append(Token("''", line))
        elif kind not in ("ws", "line_comment", "block_comment"):
            tokens.append(Token(piece, line))
        line += piece.count("\n")
    return tokens


def matching(tokens, i, open_, close):
    """Index of the token that closes the group opened at tokens[i]."""
    depth = 0
    for j in range(i, len(tokens)):
        if tokens[j].text == open_:
            depth += 1
        elif tokens[j].text == close:
            depth -= 1
            if depth == 0:
                return j
    return len(tokens) - 1


def split_top(toks, sep):
    """Splits a token list at `sep` outside (), [], <> and {}."""
    parts, cur, depth = [], [], 0
    for t in toks:
        x = t.text
        if x in "([<{":
            depth += 1
        elif x in ")]>}":
            depth = max(0, depth - 1)
        if x == sep and depth == 0:
            parts.append(cur)
            cur = []
        else:
            cur.append(t)
    parts.append(cur)
    return parts


def strip_template_args(toks):
    """The tokens without anything inside <...>."""
    out, depth = [], 0
    for t in toks:
        if t.text == "<":
            depth += 1
        elif t.text == ">":
            depth = max(0, depth - 1)
        elif depth == 0:
            out.append(t)
    return out


def skip_prefix(toks):
    """Drops leading 'template <...>' clauses, their 'requires' constraints, attributes and 'export'."""
    i = 0
    while i < len(toks):
        x = toks[i].text
        if x == "template" and i + 1 < len(toks) and toks[i + 1].text == "<":
            i = matching(toks, i + 1, "<", ">") + 1
        elif x == "[" and i + 1 < len(toks) and toks[i + 1].text == "[":
            i = matching(toks, i, "[", "]") + 1
        elif x == "export":
            i += 1
        elif x == "requires":
            # 'template <class E> requires Named<E> class X {': the constraint ends at the class key.
            keys = [k for k in range(i + 1, len(toks)) if toks[k].text in CLASS_KEYS | {"enum"}]
            if not keys:
                break
            i = keys[0]
        else:
            break
    return toks[i:]


def skip_attributes(toks):
    """Drops '[[...]]' and 'alignas(...)' anywhere in a class head."""
    out, i = [], 0
    while i < len(toks):
        x = toks[i].text
        if x == "[" and i + 1 < len(toks) and toks[i + 1].text == "[":
            i = matching(toks, i, "[", "]") + 1
        elif x in ("alignas", "__attribute__", "__declspec") and i + 1 < len(toks) and toks[i + 1].text == "(":
            i = matching(toks, i + 1, "(", ")") + 1
        else:
            out.append(toks[i])
            i += 1
    return out


def parse_class_head(stmt):
    """For the tokens before a '{': (kind, name parts, bases, line, specialization) if they open a
    class, struct, union or enum definition, else None."""
    toks = skip_prefix(stmt)
    if not toks or toks[0].text not in CLASS_KEYS | {"enum"}:
        return None
    kind = toks[0].text
    rest = skip_attributes(toks[1:])
    if kind == "enum" and rest and rest[0].text in ("class", "struct"):
        rest = rest[1:]
    # The head ends at the base clause (a single ':'; '::' is one token).
    head, bases = rest, []
    depth = 0
    for k, t in enumerate(rest):
        if t.text == "<":
            depth += 1
        elif t.text == ">":
            depth = max(0, depth - 1)
        elif t.text == ":" and depth == 0:
            head, bases = rest[:k], rest[k + 1:]
            break
    if any(t.text in ("(", ")", "=", ";", BODY) for t in strip_template_args(head)):
        return None  # 'class X* make() {', 'struct X x = {', ...
    specialization = any(t.text == "<" for t in head)
    names = [t for t in strip_template_args(head) if t.text != "final"]
    # A macro before the name ('class QUIL_API Foo') leaves more identifiers: the name is the last
    # qualified id of the head.
    parts = []
    for idx in range(len(names) - 1, -1, -1):
        x = names[idx].text
        if x == "::":
            continue
        if not re.match(r"[A-Za-z_]", x):
            return None
        parts.insert(0, x)
        if idx == 0 or names[idx - 1].text != "::":
            break
    base_names = []
    if kind != "enum":
        for base in split_top(bases, ","):
            ids = [t.text for t in strip_template_args(base) if re.match(r"[A-Za-z_]", t.text)]
            ids = [x for x in ids if x not in ACCESS | {"virtual"}]
            if ids:
                base_names.append(ids[-1])
    line = head[-1].line if head else toks[0].line
    return kind, parts, base_names, line, specialization


def namespace_head(stmt):
    """The names a 'namespace A::B {' (or 'inline namespace', 'namespace {', 'extern "C" {') opens,
    or None if the tokens do not open a namespace."""
    toks = [t.text for t in skip_prefix(stmt)]
    if toks and toks[0] == "inline":
        toks = toks[1:]
    if toks == ["extern", '""']:
        return []
    if not toks or toks[0] != "namespace":
        return None
    names = [x for x in toks[1:] if x not in ("::", "inline")]
    if any(not re.match(r"[A-Za-z_]\w*$", x) for x in names):
        return None
    return names or ["(anonymous namespace)"]


def ends_statement(tokens, j):
    """After a skipped brace group at namespace or class scope: does the statement end here (it was a
    function body) or go on (an initializer: 'x_{};', 'x = Foo{}.y;', 'A() : a_{1}, b_{} {}')?"""
    if j >= len(tokens):
        return True
    x = tokens[j].text
    if x in ("~", "}", "::"):
        return True
    if x == "[" and j + 1 < len(tokens) and tokens[j + 1].text == "[":
        return True
    return bool(re.match(r"[A-Za-z_]", x))


def scan_tokens(tokens):
    """All class/struct/union/enum definitions of a token list, with the declarations at their scope."""
    found = []
    # Each scope: ("namespace", names) or ("class", ClassDef)
    stack = [("namespace", [])]
    stmt = []
    i = 0

    def namespaces():
        out = []
        for kind, v in stack:
            if kind == "namespace":
                out += v
        return out

    def outer_classes():
        out = []
        for kind, v in stack:
            if kind == "class":
                out += v.name
        return out

    def end_statement():
        nonlocal stmt
        if stmt and stack[-1][0] == "class":
            stack[-1][1].members.append(stmt)
        stmt = []

    while i < len(tokens):
        t = tokens[i]
        x = t.text
        scope = stack[-1][0]
        if x == "{":
            ns = namespace_head(stmt) if scope == "namespace" else None
            head = parse_class_head(stmt)
            if ns is not None:
                stack.append(("namespace", ns))
                stmt = []
                i += 1
                continue
            if head and head[0] != "enum" and head[1]:
                kind, parts, bases, line, spec = head
                cd = ClassDef(kind, parts, namespaces(), outer_classes(), bases, line, spec)
                found.append(cd)
                stack.append(("class", cd))
                stmt = []
                i += 1
                continue
            if head and head[0] == "enum" and head[1]:
                kind, parts, bases, line, spec = head
                found.append(ClassDef(kind, parts, namespaces(), outer_classes(), [], line, spec))
            # A function body, an initializer, an enum or anonymous class body: skipped whole.
            j = matching(tokens, i, "{", "}")
            stmt.append(Token(BODY, t.line))
            i = j + 1
            if not (head and head[0] != "enum") and ends_statement(tokens, i):
                end_statement()
            continue
        if x == "}":
            end_statement()
            if len(stack) > 1:
                kind, _ = stack.pop()
                if kind == "class":
                    stmt = [Token("(class body)", t.line)]  # 'struct X {...} x;' declares no pointer we track
            i += 1
            continue
        if x == ";":
            end_statement()
            i += 1
            continue
        if x == ":" and scope == "class" and len(stmt) == 1 and stmt[0].text in ACCESS:
            stmt = []
            i += 1
            continue
        stmt.append(t)
        i += 1
    return found


@functools.lru_cache(maxsize=None)
def scan_file(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return scan_tokens(tokenize(f.read()))


def source_files(root):
    """The .h and .cpp files under root, in a stable order."""
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)
