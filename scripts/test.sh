#!/usr/bin/env bash
# Installs dependencies, configures, builds and runs every test.
# Usage: scripts/test.sh [preset...]   (default: "default"; "asan" for the sanitizer build)
# With several presets the builds run side by side, sharing the cores by load, then each test set runs
# in turn (the suites against the local game server share a lock within one run only).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(default)
jobs="$(nproc)"
logs="$root/build-logs"
mkdir -p "$logs"

step() {  # step <name> <command...>: runs it and prints how long it took
  local name="$1" start
  shift
  start=$(date +%s)
  if "$@"; then
    echo "test.sh: $name took $(( $(date +%s) - start )) s"
  else
    local rc=$?
    echo "test.sh: $name FAILED after $(( $(date +%s) - start )) s"
    return $rc
  fi
}

build() {  # build <preset>: configure and build, output in build-logs/<preset>.log
  cmake --preset "$1" >"$logs/$1.log" 2>&1 &&
    cmake --build --preset "$1" -j "$jobs" -- -l "$jobs" >>"$logs/$1.log" 2>&1 ||
    { "$root/scripts/show-build-failure.sh" "$logs/$1.log"; return 1; }
}

step "installing dependencies" "$root/scripts/install-deps.sh"
cd "$root"

pids=()
for p in "${presets[@]}"; do
  step "build $p" build "$p" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed -eq 0 ] || exit 1

for p in "${presets[@]}"; do
  step "tests $p" ctest --preset "$p" -j "$jobs" --timeout 300 | tee "$logs/$p-tests.log"
  echo "test.sh: the ten slowest tests of $p:"
  # sed reads all its input (head would break the pipe, which pipefail reports as a failure)
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 s  \1/p' "$logs/$p-tests.log" |
    sort -rn | sed -n '1,10p'
done
