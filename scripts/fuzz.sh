#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz", clang) and runs each for the given time on all cores,
# seeded with fuzz/corpus/<target>/. The folder is then minimised over its inputs and the new ones;
# a crash leaves its input in build-fuzz/artifacts/<target>/ and fails the run.
# Usage: scripts/fuzz.sh [seconds per target] [target...]   (default 180 s, every target)
# FUZZ_JOBS sets the number of workers (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-180}"
shift || true
jobs="${FUZZ_JOBS:-$(nproc)}"
build="$root/build-fuzz"
logs="$root/build-logs"
mkdir -p "$logs"

"$root/scripts/install-deps.sh" fuzz
cd "$root"
cmake --preset fuzz >"$logs/fuzz.log" 2>&1 &&
  cmake --build --preset fuzz -j "$jobs" -- -l "$jobs" >>"$logs/fuzz.log" 2>&1 ||
  { "$root/scripts/show-build-failure.sh" "$logs/fuzz.log"; exit 1; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$bin")"); done
fi

# keep_corpus <binary> <seeds> <work>: the seeds become the smallest set of the seeds and the new
# inputs that covers every edge either covers; regression-* inputs always stay, under their names.
keep_corpus() {
  local bin="$1" seeds="$2" work="$3" artifacts="$4" fresh
  fresh="$(mktemp -d)"
  "$bin" -merge=1 -use_counters=0 -artifact_prefix="$artifacts" "$fresh" "$seeds" "$work" || { rm -rf "$fresh"; return 1; }
  find "$seeds" -type f ! -name 'regression-*' -delete
  cp "$fresh"/* "$seeds"/ 2>/dev/null || true
  for r in "$seeds"/regression-*; do
    [ -e "$r" ] && rm -f "$seeds/$(sha1sum "$r" | cut -d' ' -f1)"
  done
  rm -rf "$fresh"
}

failed=()
summary=()
for t in "${targets[@]}"; do
  bin="$build/fuzz/$t"
  seeds="$root/fuzz/corpus/$t"
  work="$build/corpus/$t"
  artifacts="$build/artifacts/$t/"
  mkdir -p "$seeds" "$work" "$artifacts"
  log="$logs/fuzz-$t.log"
  echo "fuzz.sh: $t for $seconds s on $jobs workers"
  status=0
  "$bin" -fork="$jobs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$work" "$seeds" >"$log" 2>&1 || status=$?
  runs=$(grep -aoE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#' || true)
  if [ $status -ne 0 ] || grep -aqE '^(==[0-9]+==ERROR|SUMMARY: |.*fuzz invariant failed)' "$log"; then
    status=1
  fi
  keep_corpus "$bin" "$seeds" "$work" "$artifacts" >"$logs/fuzz-$t-merge.log" 2>&1 || true
  # The merge runs every seed again: a seed that fails there is a finding too.
  if grep -aqE '^(==[0-9]+==ERROR|SUMMARY: |.*fuzz invariant failed)' "$logs/fuzz-$t-merge.log"; then
    status=1
    log="$logs/fuzz-$t-merge.log"
  fi
  cov=$("$bin" -runs=0 "$seeds" 2>&1 | grep -aoE 'INITED cov: [0-9]+ ft: [0-9]+' | tail -n 1 || true)
  line="$t: ${runs:-0} executions, corpus $(ls "$seeds" | wc -l) inputs, ${cov#INITED }"
  if [ $status -ne 0 ]; then
    line="$line, FAILED (see $log, inputs in $artifacts)"
    failed+=("$t")
  fi
  echo "fuzz.sh: $line"
  summary+=("$line")
done

echo "fuzz.sh: summary"
printf '  %s\n' "${summary[@]}"
[ ${#failed[@]} -eq 0 ]
