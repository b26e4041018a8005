#!/usr/bin/env bash
# show-build-failure.sh <log>: what a failed build printed, readable in a short excerpt. The compiler's
# command lines run to thousands of characters of include paths and would push its message out of
# view, so each line is cut short; the machine's free disk and memory follow, as a build that runs
# out of either fails with a message that names neither.
log="$1"
echo "build failed; the end of $log, long lines cut:"
grep -v -E '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 80 | cut -c1-300
echo "disk and memory at the failure:"
df -h "$(dirname "$log")" | tail -n 1
free -m | sed -n '1,2p'
