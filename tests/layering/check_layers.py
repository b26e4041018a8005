#!/usr/bin/env python3
"""Fails on an include that points from a folder of src/ to a folder listed above it in layers.txt.

Usage: check_layers.py <layers.txt> <source root>. Prints every back edge with the file and line.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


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


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    layers = read_layers(sys.argv[1])
    root = sys.argv[2]
    problems = []
    unlisted = set()
    for folder, _, files in os.walk(root):
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, f)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            own = layer_of(rel, layers)
            if own is None:
                unlisted.add(rel.split("/")[0])
                continue
            for number, line in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
                m = INCLUDE.match(line)
                if not m or not os.path.exists(os.path.join(root, m.group(1))):
                    continue
                target = layer_of(m.group(1), layers)
                if target is not None and target > own:
                    problems.append(f"{rel}:{number}: {layers[own]} includes {m.group(1)} of {layers[target]}, "
                                    f"a layer above it")
    for name in sorted(unlisted):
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
