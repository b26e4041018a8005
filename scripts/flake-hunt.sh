#!/usr/bin/env bash
# Hunts tests that fail by chance: builds the default and asan trees (nothing to do when they are up
# to date), then runs the whole default suite N times and the asan suite N/4 times (at least once),
# the two loops side by side so that each keeps the machine busy for the other. Prints each run as it
# ends, then the runs, the failed runs and every failing test with how often it failed; exits 1 when
# any run failed. Logs go to build-logs/flake-hunt/<time>/.
# Usage: scripts/flake-hunt.sh N [--streams S] [--asan-streams A] [--load K] [--no-build] [--only default|asan]
#   --streams S  S default suites at a time (default 1), each its own ctest: more load, sooner done
#   --asan-streams A  A asan suites at a time (default 1)
#   --load K     K more busy loops beside the suites, for a machine that is otherwise idle
#   --no-build   runs the trees as they stand
#   --only P     one preset (P runs N times for default, N/4 for asan)
# Environment: QUIL_TEST_JOBS (ctest -j, default 8), QUIL_BUILD_JOBS and QUIL_BUILD_LOAD (build -j and
# -l, default the number of cores), QUIL_TEST_TIMEOUT (seconds per test, default 300, as CI).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

usage() { sed -n '2,14p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 1 ] || usage
[[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -ge 1 ] || usage
n="$1"
shift
load=0
streams=1
asan_streams=1
build=1
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --load) [[ "${2:-}" =~ ^[0-9]+$ ]] || usage; load="$2"; shift 2 ;;
    --streams) [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || usage; streams="$2"; shift 2 ;;
    --asan-streams) [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || usage; asan_streams="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    --only) [[ "${2:-}" =~ ^(default|asan)$ ]] || usage; only="$2"; shift 2 ;;
    *) usage ;;
  esac
done

jobs="${QUIL_TEST_JOBS:-8}"
build_jobs="${QUIL_BUILD_JOBS:-$(nproc)}"
build_load="${QUIL_BUILD_LOAD:-$(nproc)}"
timeout="${QUIL_TEST_TIMEOUT:-300}"
presets=(default asan)
[ -n "$only" ] && presets=("$only")
declare -A runs=([default]="$n" [asan]=$(( n / 4 > 0 ? n / 4 : 1 )))
declare -A dirs=([default]=build [asan]=build-asan)
logs="$root/build-logs/flake-hunt/$(date -u +%Y%m%dT%H%M%SZ)"
mkdir -p "$logs"
cd "$root"

if [ "$build" = 1 ]; then
  "$root/scripts/install-deps.sh"
  # One build at a time: both at once would starve the machine before the hunt starts.
  for p in "${presets[@]}"; do
    echo "flake-hunt: building $p"
    if ! { cmake --preset "$p" && cmake --build --preset "$p" -j "$build_jobs" -- -l "$build_load"; } \
        >"$logs/build-$p.log" 2>&1; then
      tail -n 40 "$logs/build-$p.log"
      echo "flake-hunt: the $p build failed (see $logs/build-$p.log)" >&2
      exit 1
    fi
  done
fi

# hunt <preset> <first> <step>: runs first, first+step, ... of its suite, one log per run; a line
# per failing test in <preset>-failures.txt ("<run> <test> <how>").
hunt() {
  local p="$1" dir="${dirs[$1]}" i start rc
  for (( i = $2; i <= runs[$p]; i += $3 )); do
    start=$(date +%s)
    set +e
    ctest --test-dir "$dir" -j "$jobs" --timeout "$timeout" --output-on-failure >"$logs/$p-$i.log" 2>&1
    rc=$?
    set -e
    # ctest's closing list: "	 12 - Suite.Name (Failed)" or "(Timeout)", "(SEGFAULT)", ...
    local found
    found=$(sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+) \((.*)\)$/\1 \2/p' "$logs/$p-$i.log" | sed "s/^/$i /")
    if [ "$rc" -ne 0 ] && [ -z "$found" ]; then found="$i ctest-exit-$rc see-the-log"; fi
    [ -n "$found" ] && printf '%s\n' "$found" >>"$logs/$p-failures.txt"
    local failed
    failed=$(printf '%s' "$found" | grep -c . || true)
    echo "flake-hunt: $p run $i/${runs[$p]}: $failed failed, $(( $(date +%s) - start )) s"
  done
}

burners=()
cleanup() {
  for pid in "${burners[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
for (( b = 0; b < load; b++ )); do
  ( while :; do :; done ) &
  burners+=($!)
done

started=$(date +%s)
pids=()
for p in "${presets[@]}"; do
  : >"$logs/$p-failures.txt"
  s="$asan_streams"
  [ "$p" = default ] && s="$streams"
  for (( k = 1; k <= s; k++ )); do
    hunt "$p" "$k" "$s" &
    pids+=($!)
  done
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
cleanup
burners=()

echo "flake-hunt: $(( $(date +%s) - started )) s, ctest -j $jobs each, $streams default and $asan_streams asan stream(s), $load extra busy loops, logs in $logs"
status=0
for p in "${presets[@]}"; do
  f="$logs/$p-failures.txt"
  bad=$(cut -d' ' -f1 "$f" | sort -u | grep -c . || true)
  echo "flake-hunt: $p: ${runs[$p]} runs, $bad failed, $(grep -c . "$f" || true) test failures"
  if [ -s "$f" ]; then
    status=1
    # "<count>x <test> (<how>) in runs a,b"
    awk '{ run = $1; name = $2; $1 = ""; $2 = ""; sub(/^ +/, ""); k = name " (" $0 ")"
           c[k]++; r[k] = r[k] (r[k] ? "," : "") run }
         END { for (k in c) printf "  %dx %s in runs %s\n", c[k], k, r[k] }' "$f" | sort -rn
  fi
done
exit $status
