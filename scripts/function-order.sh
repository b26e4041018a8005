#!/usr/bin/env bash
# Writes cmake/function-order.txt, the order in which the executable and the benchmarks lay out
# their functions, from callgrind profiles of the default build: first the functions of a ten-client
# hub match's frames, hottest first, then those of setting its worlds up, then those the offline
# road runs (sign-in, lobby, training match). Each list after the first is sorted by name, so that
# a new profile changes few lines. Run it after a change that adds or renames many functions; a
# stale list only leaves more of the binary's pages resident.
# Usage: scripts/function-order.sh [build-dir]   (needs valgrind; the default build's dir otherwise)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null ||
  { echo "function-order: needs valgrind (apt-get install valgrind)" >&2; exit 1; }
cmake --build "$build" --target hub_match_bench quillory

work="$(mktemp -d "${TMPDIR:-/tmp}/function-order.XXXXXX")"
trap 'rm -rf "$work"' EXIT
profile() {  # profile NAME [valgrind options] -- program and arguments
  local name="$1"; shift
  local opts=()
  while [ "$1" != -- ]; do opts+=("$1"); shift; done
  shift
  valgrind --tool=callgrind --demangle=no "${opts[@]}" --callgrind-out-file="$work/$name.out" "$@" \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; exit 1; }
}
# The bench turns collection on for its timed match only, and off for it when collecting from the start.
pids=()
profile match --collect-atstart=no -- "$build/bench/hub_match_bench" 10 & pids+=($!)
profile setup -- "$build/bench/hub_match_bench" 10 & pids+=($!)
mkdir "$work/data"
profile road -- "$build/app/quillory" --data "$root/assets" --until Lobby --timeout 90 --offline --demo \
  --training --data-dir "$work/data" --simulate --seed 1 & pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done

python3 - "$work" "$root/cmake/function-order.txt" <<'EOF'
import re, subprocess, sys
work, out = sys.argv[1], sys.argv[2]
line = re.compile(r'\s*([\d,]+) \([ \d.]+%\)\s+(\S+?)(?: \[.*\])?$')

def functions(name):
    # Every function the profile saw, with its own instruction count; names are the linker's.
    text = subprocess.run(['callgrind_annotate', '--threshold=100', f'{work}/{name}.out'],
                          capture_output=True, text=True, check=True).stdout
    found = {}
    for l in text.splitlines():
        m = line.match(l)
        if m:
            fn = m.group(2).rsplit(':', 1)[-1]
            if fn.startswith('_Z') or fn == 'main':
                found[fn] = found.get(fn, 0) + int(m.group(1).replace(',', ''))
    return found

seen, order = set(), []
for name, hottest_first in (('match', True), ('setup', False), ('road', False)):
    found = functions(name)
    keys = sorted(found, key=lambda f: (-found[f], f)) if hottest_first else sorted(found)
    for f in keys:
        if f not in seen:
            seen.add(f)
            order.append(f)
with open(out, 'w') as f:
    f.write('\n'.join(order) + '\n')
print(f'function-order: {len(order)} functions in {out}')
EOF
