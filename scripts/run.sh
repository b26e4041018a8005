#!/usr/bin/env bash
# Installs dependencies, builds and runs the headless client: scripts/run.sh [quillory flags]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target quillory
exec "$root/build/app/quillory" --data "$root/assets" "$@"
