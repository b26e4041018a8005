#!/usr/bin/env python3
"""Fails on an include that points from a folder of src/ to a folder listed above it in layers.txt.

Usage: check_layers.py <layers.txt> <source root>. Prints every problem with the file and line.

An include is resolved as the compiler does: a quoted one next to the including file first, then
(like an angle-bracket one) from the source root, which is where the libraries' include roots point.
Every file is read, and only .h and .cpp sources (and CMakeLists.txt) may sit in the tree, so that no
other kind of file carries an include past the check.
"""
import os
import re
import sys

DIRECTIVE = re.compile(r'^\s*#\s*(include|include_next|import)\b\s*(.*)$')
QUOTED = re.compile(r'^"([^"]+)"')
ANGLED = re.compile(r'^<([^>]+)>')
ALLOWED_SUFFIXES = (".h", ".cpp")
ALLOWED_NAMES = ("CMakeLists.txt",)


def read_layers(path):
    layers = []
    for line in open(path, encoding="utf-8"):
        name = line.split("#", 1)[0].strip()
        if name:
            layers.append(name)
    return layers


def layer_of(rel, layers):
    best = None
    for i, name in enumerate(layers):
        if rel == name or rel.startswith(name + "/"):
            if best is None or len(name) > len(layers[best]):
                best = i
    return best


def inside(root, path):
    rel = os.path.relpath(path, root).replace(os.sep, "/")
    return None if rel == ".." or rel.startswith("../") else rel


def resolve(root, folder, spelled, quoted):
    """The file of the source root that the include names, or None for one outside it (platform,
    the standard library, third-party headers)."""
    candidates = []
    if quoted:
        candidates.append(os.path.join(folder, spelled))
    candidates.append(os.path.join(root, spelled))
    for c in candidates:
        if os.path.isfile(c):
            return inside(root, os.path.normpath(c))
    return None


def check_file(root, path, rel, own, layers, problems):
    folder = os.path.dirname(path)
    for number, line in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
        d = DIRECTIVE.match(line)
        if not d:
            continue
        spec = d.group(2).strip()
        q, a = QUOTED.match(spec), ANGLED.match(spec)
        if not q and not a:
            problems.append(f"{rel}:{number}: an include the check cannot read ({spec})")
            continue
        spelled = (q or a).group(1)
        target = resolve(root, folder, spelled, quoted=bool(q))
        if target is None:
            continue
        layer = layer_of(target, layers)
        if layer is None:
            problems.append(f"{rel}:{number}: includes {target}, which layers.txt does not place")
        elif layer > own:
            problems.append(f"{rel}:{number}: {layers[own]} includes {target} of {layers[layer]}, "
                            f"a layer above it")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    layers = read_layers(sys.argv[1])
    root = os.path.abspath(sys.argv[2])
    problems = []
    unplaced = set()
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for f in sorted(files):
            path = os.path.join(folder, f)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            if f in ALLOWED_NAMES:
                continue
            if not f.endswith(ALLOWED_SUFFIXES):
                problems.append(f"{rel}: not a .h or .cpp file; the sources of src/ are .h and .cpp only")
            own = layer_of(rel, layers)
            if own is None:
                unplaced.add(os.path.dirname(rel) or rel)
                continue
            check_file(root, path, rel, own, layers, problems)
    for name in sorted(unplaced):
        problems.append(f"{name}/: a folder of the source root that layers.txt does not place")
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)")
        return 1
    print(f"check_layers: {len(layers)} layers, no back edge")
    return 0


if __name__ == "__main__":
    sys.exit(main())
