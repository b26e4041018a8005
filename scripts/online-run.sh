#!/usr/bin/env bash
# The online road of scripts/run.sh --online N (run.sh installs and builds first; CTest calls this
# directly): starts the local game server and the realtime service on free loopback ports, then N
# clients, each a new player in a fresh data folder, each tapping the lobby's battle button and
# following its match (`quillory --battle`), their lines prefixed with "[client i]". It then checks the
# clients' result lines and the game server's records (scripts/online-verdict.js) and exits 0 only
# when every client reached a result, the places differ, every client names the same winner and the
# game server holds each player's match rewards.
#   scripts/online-run.sh N [client options...]
# QUILLORY_BIN names the client (default build/app/quillory).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:?online-run.sh needs the number of clients}"
shift
if ! [[ "$n" =~ ^[0-9]+$ ]] || [ "$n" -lt 1 ] || [ "$n" -gt 10 ]; then
  echo "[run] the number of clients is 1 to 10" >&2
  exit 2
fi
bin="${QUILLORY_BIN:-$root/build/app/quillory}"
if [ ! -x "$bin" ]; then
  echo "[run] no client at $bin (build it first: scripts/run.sh builds it)" >&2
  exit 2
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/quillory-online.XXXXXX")"
servers=()
clients=()
cleanup() {
  for p in "${clients[@]}" "${servers[@]}"; do kill "$p" 2>/dev/null || true; done
  exec 3>&- 4>&- || true
  if [ -z "${QUILLORY_KEEP_RUN:-}" ]; then rm -rf "$work"; else echo "[run] kept $work"; fi
}
trap cleanup EXIT

# The port a server printed in its "listening" line, once it has.
port_of() {
  local file="$1" i
  for i in $(seq 1 300); do
    if grep -q '"type":"listening"' "$file" 2>/dev/null; then
      grep -m1 '"type":"listening"' "$file" | sed -E 's/.*"port":([0-9]+).*/\1/'
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The game server takes its commands on standard input: a pipe this script holds open.
mkdir -p "$work/dev-server"
mkfifo "$work/dev.in"
node "$root/tools/dev-server/server.js" --game --quiet --port 0 --data "$work/dev-server" <"$work/dev.in" \
  >"$work/dev.out" 2>"$work/dev.err" &
servers+=($!)
exec 3>"$work/dev.in"
if ! port="$(port_of "$work/dev.out")"; then
  echo "[run] the local game server did not start: $(tail -3 "$work/dev.err")" >&2
  exit 1
fi
# One room for the N players: it closes when they are all in (or after 60 s).
echo "{\"cmd\":\"mm\",\"mode\":\"group\",\"size\":$n,\"waitMs\":60000}" >&3
echo "[run] local game server on 127.0.0.1:$port"

# The service, too, stops when its standard input closes.
mkfifo "$work/realtime.in"
node "$root/tools/realtime-server/server.js" --port 0 --plugin "$root/tools/realtime-server/match-plugin.js" \
  <"$work/realtime.in" >"$work/realtime.out" 2>"$work/realtime.err" &
servers+=($!)
exec 4>"$work/realtime.in"
if ! rport="$(port_of "$work/realtime.out")"; then
  echo "[run] the realtime service did not start: $(tail -3 "$work/realtime.err")" >&2
  exit 1
fi
echo "[run] realtime service on 127.0.0.1:$rport"

for i in $(seq 1 "$n"); do
  (
    set +e
    "$bin" --data "$root/assets" --data-dir "$work/client-$i" --server "http://127.0.0.1:$port" \
      --realtime "http://127.0.0.1:$rport" --battle --until Lobby --timeout 120 "$@" 2>&1 |
      sed -u "s/^/[client $i] /" | tee "$work/client-$i.log"
    exit "${PIPESTATUS[0]}"
  ) &
  clients+=($!)
done
status=()
for i in $(seq 1 "$n"); do
  set +e
  wait "${clients[$((i - 1))]}"
  status+=($?)
  set -e
done
clients=()
set +e
node "$root/scripts/online-verdict.js" "$work" "$n" "http://127.0.0.1:$port" "${status[@]}"
verdict=$?
set -e
if [ "$verdict" != 0 ]; then
  grep -h '"level":"error"' "$work/realtime.out" 2>/dev/null | tail -5 | sed 's/^/[run] realtime service: /' >&2 || true
fi
exit "$verdict"
