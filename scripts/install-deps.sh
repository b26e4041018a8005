#!/usr/bin/env bash
# Installs every Debian package the project needs (lists in scripts/deps/*.txt),
# then the Node.js packages of tools/ when it has a package.json.
# Usage: scripts/install-deps.sh [fuzz]   ("fuzz" or QUIL_FUZZ=1 adds the fuzzing list, deps/fuzz.txt)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

lists=()
for f in "$here"/deps/*.txt; do
  [ "$(basename "$f")" = fuzz.txt ] || lists+=("$f")
done
if [ "${1:-}" = fuzz ] || [ "${QUIL_FUZZ:-0}" = 1 ]; then
  lists+=("$here/deps/fuzz.txt")
fi

mapfile -t wanted < <(cat "${lists[@]}" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u)
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "install-deps: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Node.js and npm for the local game server in tools/. A machine that already has them (from
# another source, whose nodejs may conflict with Debian's npm) keeps its own.
if [ -f "$root/tools/package.json" ] && ! command -v npm >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "install-deps: installing nodejs npm"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends nodejs npm
fi

# Reinstalled when the lock file's content changes (a checkout's fresh modification times say nothing).
if [ -f "$root/tools/package.json" ]; then
  lock_hash="$(sha256sum "$root/tools/package-lock.json" | cut -d' ' -f1)"
  if [ "$(cat "$root/tools/node_modules/.lock-hash" 2>/dev/null)" != "$lock_hash" ]; then
    (cd "$root/tools" && npm ci --no-audit --no-fund --loglevel=error && echo "$lock_hash" >node_modules/.lock-hash)
  fi
fi
