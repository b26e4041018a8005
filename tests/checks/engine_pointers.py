#!/usr/bin/env python3
"""Fails on a class member that keeps a raw pointer or reference to an engine object.

Usage: engine_pointers.py <source root> [<allow file>]

An engine object is an Engine::Object (Engine::GameObject, Engine::Transform, Engine::Component,
Engine::Behaviour) or any class of src/ or platform/ (and of the source root) that derives from one of
them, directly or through other classes (bases are matched by their last name component). An engine
interface is a class that an engine class derives from without being one itself (IDamageable when a
component implements it): a pointer to it may point into a component. Such an object can be
destroyed in any frame; a raw pointer kept across frames then dangles, and nothing shows it until it
is followed. An Engine::Ref<T> names the object by its world slot and generation and reads as null
once the object is gone, an Engine::RefTo<I> does the same for an interface, so a member keeps one of
them; a raw pointer is fine within one call (parameters, locals, return values), so only declarations
at class scope are checked, including those of the per-world `Statics` structs.

A member is reported when its type holds an engine object or interface by a raw pointer, by a
reference or by a std::reference_wrapper, directly or inside templates at any depth (std::vector<T*>,
std::map<K, T*>, std::optional<std::reference_wrapper<T>>, ...), or when it is a class template of the
scanned roots instantiated with an engine type whose own members keep that parameter by raw pointer or
reference (Cache<Foo> with `T* item_;`). Engine::Ref, Engine::RefTo and CombatLocalRef are the handles and are not
reported. The arguments of Engine::Event<...> and function types (std::function<void(T*)>) are
signatures, not stored pointers, and are not reported. Static constexpr members, using aliases and
member functions are not data members; other static members are, and are reported. Not seen: a pointer
behind a type alias and a member of an anonymous struct or union.

The allow file (default: engine_pointers_allowed.txt beside this script) lists accepted members, one
`Class::member  # reason` a line; Class is the class path as printed in the finding (nested classes
joined with '::'), optionally preceded by its namespaces. An entry that matches no member fails the
check too, so the list does not outlive the code it excuses.

Exit status: 0 when nothing is found, 1 on a finding or an unused allow entry, 2 on bad usage.
"""
import os
import functools
import re
import sys

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxscan  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_ALLOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "engine_pointers_allowed.txt")
ENGINE_ROOTS = {"Object", "GameObject", "Transform", "Component", "Behaviour"}
# The handles: they keep a pointer, but one they check against the world before handing it out
# (CombatLocalRef checks it against the world its holder names).
HANDLES = {"Ref", "RefTo", "CombatLocalRef"}
# Templates that keep their argument by reference.
REFERENCE_TEMPLATES = {"reference_wrapper"}
# Templates whose arguments describe a call, not what the object stores.
SIGNATURE_TEMPLATES = {"Event", "function", "move_only_function"}
NOT_A_MEMBER = {"using", "typedef", "friend", "static_assert", "template", "enum", "namespace", "(class body)"}
IDENT = re.compile(r"[A-Za-z_]\w*$")
QUALIFIERS = {"const", "volatile", "mutable", "static", "inline", "thread_local", "typename"}


def class_defs(roots):
    for root in roots:
        for path in cxxscan.source_files(root):
            for cd in cxxscan.scan_file(path):
                if cd.kind != "enum" and cd.name:
                    yield path, cd


def engine_types(roots):
    """Last name components of the engine classes (the roots and every class deriving from one) and
    of the engine interfaces (the other classes an engine class derives from, at any depth)."""
    bases = {}
    for _, cd in class_defs(roots):
        bases.setdefault(cd.name[-1], set()).update(cd.bases)
    engine = set(ENGINE_ROOTS)
    grown = True
    while grown:
        grown = False
        for name, its_bases in bases.items():
            if name not in engine and its_bases & engine:
                engine.add(name)
                grown = True
    interfaces = set()
    todo = [b for name in engine for b in bases.get(name, ())]
    while todo:
        name = todo.pop()
        if name in engine or name in interfaces or name not in bases or name in HANDLES:
            continue
        interfaces.add(name)
        todo += bases[name]
    return engine | interfaces


def template_holders(roots, engine):
    """For each class template of the roots: the indices of the type parameters that its members keep
    by raw pointer or reference (`template <class T> class Cache { T* item_; }` -> {"Cache": {0}})."""
    holders = {}
    for path, cd in class_defs(roots):
        params = cd_template_params(path, cd)
        if not params or cd.name[-1] in HANDLES:
            continue
        kept = set()
        for stmt in cd.members:
            for _, type_toks in declarators(stmt):
                for pointee in held_pointees(type_toks, {x for x in params if x}, {}):
                    kept.add(params.index(pointee.split("::")[-1]))
        if kept:
            holders.setdefault(cd.name[-1], set()).update(kept)
    return holders


@functools.lru_cache(maxsize=None)
def template_heads(path):
    """Line of each class head -> its template parameter names, for the class templates of a file."""
    out = {}
    toks = cxxscan.tokenize(open(path, encoding="utf-8", errors="replace").read())
    for k, t in enumerate(toks):
        if t.text != "template" or k + 1 >= len(toks) or toks[k + 1].text != "<":
            continue
        end = cxxscan.matching(toks, k + 1, "<", ">")
        names = []
        for arg in cxxscan.split_top(toks[k + 2:end], ","):
            texts = [a.text for a in arg]
            if texts and texts[0] in ("class", "typename") and len(texts) >= 2 and IDENT.match(texts[1]):
                names.append(texts[1])
            else:
                names.append(None)  # a value parameter or a template template parameter
        # The class head that follows: the line of the name before its '{' or ':'.
        j = end + 1
        if j < len(toks) and toks[j].text in cxxscan.CLASS_KEYS:
            m = j
            while m < len(toks) and toks[m].text not in ("{", ";", ":", "("):
                m += 1
            if m < len(toks) and toks[m].text in ("{", ":"):
                out[toks[m - 1].line] = names
    return out


def cd_template_params(path, cd):
    return template_heads(path).get(cd.line)


def qualified_before(toks, k):
    """The qualified id that ends at toks[k] ('Engine', '::', 'GameObject' -> 'Engine::GameObject')."""
    parts = []
    while k >= 0 and IDENT.match(toks[k].text):
        parts.insert(0, toks[k].text)
        if k >= 1 and toks[k - 1].text == "::":
            k -= 2
        else:
            break
    return "::".join(parts)


def held_pointees(toks, engine, holders):
    """The engine types a type (token list) keeps by raw pointer or reference, directly or inside
    template arguments, or through a class template of the roots that keeps its parameter so."""
    found = []
    depth = 0
    top = []  # the tokens at template depth 0, with the template names kept
    for k, t in enumerate(toks):
        x = t.text
        if x == "<":
            if depth == 0:
                end = cxxscan.matching(toks, k, "<", ">")
                name = toks[k - 1].text if k else ""
                if name not in SIGNATURE_TEMPLATES and name not in HANDLES:
                    args = cxxscan.split_top(toks[k + 1:end], ",")
                    for index, arg in enumerate(args):
                        if any(a.text == "(" for a in arg):
                            continue
                        found += held_pointees(arg, engine, holders)
                        if name in REFERENCE_TEMPLATES or index in holders.get(name, ()):
                            held = bare_type(arg)
                            if held and held.split("::")[-1] in engine:
                                found.append(held)
            depth += 1
        elif x == ">":
            depth = max(0, depth - 1)
        elif depth == 0:
            top.append(t)
    if any(t.text == "(" for t in top):
        return found  # a function type or pointer: a signature
    for k, t in enumerate(top):
        if t.text in ("*", "&", "&&"):
            j = k - 1
            while j >= 0 and top[j].text in ("const", "volatile"):
                j -= 1
            name = qualified_before(top, j)
            if name and name.split("::")[-1] in engine:
                found.insert(0, name)
            break
    return found


def bare_type(toks):
    """'const Engine::GameObject' -> 'Engine::GameObject'; None for a pointer, a template or anything else."""
    texts = [t.text for t in toks if t.text not in ("const", "volatile", "typename")]
    if not texts or any(x in ("*", "&", "&&", "<") for x in texts):
        return None
    return qualified_before([t for t in toks if t.text not in ("const", "volatile", "typename")], len(texts) - 1)


def declarators(stmt):
    """(name token, type tokens) for each data member a class-scope declaration declares."""
    toks = cxxscan.skip_attributes(stmt)
    texts = [t.text for t in toks]
    if not toks or texts[0] in NOT_A_MEMBER or texts[0] in cxxscan.ACCESS:
        return []
    if "constexpr" in texts or "operator" in texts:
        return []
    if texts[0] in cxxscan.CLASS_KEYS:
        if len(toks) <= 2:
            return []  # 'class X;'
        toks = toks[1:]  # 'class World* world_': an elaborated type
    out = []
    base_type = None
    for n, part in enumerate(cxxscan.split_top(toks, ",")):
        # Cut the initializer ('= ...', '{...}'), a bit-field width and array bounds.
        cut, depth = [], 0
        for t in part:
            if t.text == "<":
                depth += 1
            elif t.text == ">":
                depth = max(0, depth - 1)
            elif depth == 0 and t.text in ("=", ":", cxxscan.BODY):
                break
            elif depth == 0 and t.text == "(":
                return []  # a function, a function pointer, a macro call
            cut.append(t)
        while cut and cut[-1].text == "]":
            cut = cut[:max(i for i, t in enumerate(cut) if t.text == "[")]
        if not cut or not IDENT.match(cut[-1].text) or cut[-1].text in QUALIFIERS | {"override", "final"}:
            return []
        name, type_toks = cut[-1], cut[:-1]
        if n == 0:
            if not type_toks:
                return []  # a macro or a constructor-like statement without a type
            base_type = list(type_toks)
            while base_type and base_type[-1].text in ("*", "&", "&&", "const"):
                base_type.pop()
        else:
            type_toks = base_type + type_toks
        out.append((name, type_toks))
    return out


def read_allow(path):
    entries = {}
    if not os.path.exists(path):
        return entries
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            entry = line.split("#", 1)[0].strip()
            if entry:
                entries[entry] = number
    return entries


def shown(path):
    rel = os.path.relpath(os.path.abspath(path), REPO)
    return path if rel.startswith("..") else rel


def findings(root, engine, holders):
    """(path, line, class path, namespaces, member, pointee) for every raw engine pointer member."""
    out = []
    for path in cxxscan.source_files(root):
        for cd in cxxscan.scan_file(path):
            if cd.kind == "enum":
                continue
            for stmt in cd.members:
                for name, type_toks in declarators(stmt):
                    for pointee in held_pointees(type_toks, engine, holders):
                        out.append((path, name.line, "::".join(cd.class_path), cd.namespaces, name.text, pointee))
                        break
    return sorted(out, key=lambda f: (f[0], f[1]))


def main(argv):
    if len(argv) not in (2, 3) or not os.path.isdir(argv[1]):
        print(__doc__)
        return 2
    root = argv[1]
    allow_path = argv[2] if len(argv) == 3 else DEFAULT_ALLOW
    if len(argv) == 3 and not os.path.isfile(allow_path):
        print(f"engine_pointers: no allow file {allow_path}")
        return 2
    allow = read_allow(allow_path)

    roots = []
    for r in (os.path.join(REPO, "src"), os.path.join(REPO, "platform"), root):
        real = os.path.realpath(r)
        if os.path.isdir(real) and not any(real == x or real.startswith(x + os.sep) for x in roots):
            roots.append(real)
    engine = engine_types(roots)
    holders = template_holders(roots, engine)

    used = set()
    reported = 0
    allowed = 0
    for path, line, cls, namespaces, member, pointee in findings(os.path.realpath(root), engine, holders):
        keys = {f"{cls}::{member}", "::".join(namespaces + [cls, member])}
        hit = keys & allow.keys()
        if hit:
            used |= hit
            allowed += 1
            continue
        reported += 1
        print(f"{shown(path)}:{line}: {cls}::{member} holds a raw pointer or reference to engine object "
              f"{pointee}; hold an Engine::Ref<{pointee}> (Engine::RefTo<{pointee}> for an interface)")
    stale = sorted(set(allow) - used, key=allow.get)
    for entry in stale:
        print(f"{shown(allow_path)}:{allow[entry]}: {entry} is allowed but no such member holds an engine pointer; "
              f"remove the entry")
    print(f"engine_pointers: {reported} raw pointer member(s) to engine objects, {allowed} allowed, "
          f"{len(stale)} unused allow entr{'y' if len(stale) == 1 else 'ies'} "
          f"({len(engine)} engine classes and interfaces known)")
    return 1 if reported or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
