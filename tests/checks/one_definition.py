#!/usr/bin/env python3
"""Fails on a class, struct, union or enum that is defined in more than one place.

Usage: one_definition.py <source root> [<source root>...]

Two definitions of one fully qualified name (namespaces, enclosing classes, name) break the one
definition rule: the program links, but each translation unit may use a different layout or inline
member function, and which one runs is up to the linker. Forward declarations ('class X;') are not
definitions, template specialisations ('struct hash<X> {') are skipped, and a class in an anonymous
namespace belongs to its own file only (two .cpp files may each have their own helper Foo). Classes
local to a function body are not looked at.

Prints `Qualified::Name defined at a:line and b:line` for each such name, then a count; exit status 1
when there is one, 0 otherwise, 2 on bad usage.
"""
import os
import sys

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxscan  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def shown(path):
    rel = os.path.relpath(os.path.abspath(path), REPO)
    return path if rel.startswith("..") else rel


def definitions(roots):
    """Qualified name -> [(path, line)] of its definitions."""
    places = {}
    for root in roots:
        for path in cxxscan.source_files(root):
            for cd in cxxscan.scan_file(path):
                if cd.specialization or not cd.name:
                    continue
                scope = [f"(anonymous namespace of {shown(path)})" if n == "(anonymous namespace)" else n
                         for n in cd.namespaces]
                name = "::".join(scope + cd.outer + cd.name)
                places.setdefault(name, []).append((path, cd.line))
    return places


def main(argv):
    roots = argv[1:]
    if not roots or not all(os.path.isdir(r) for r in roots):
        print(__doc__)
        return 2
    duplicates = 0
    for name, where in sorted(definitions(roots).items()):
        if len(where) < 2:
            continue
        duplicates += 1
        spots = [f"{shown(p)}:{line}" for p, line in where]
        print(f"{name} defined at {', '.join(spots[:-1])} and {spots[-1]}")
    print(f"one_definition: {duplicates} name(s) defined more than once")
    return 1 if duplicates else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
