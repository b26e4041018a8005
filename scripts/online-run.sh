#!/usr/bin/env bash
# The online road of scripts/run.sh --online N (run.sh installs and builds first; CTest calls this
# directly): starts the local game server and the realtime service on free loopback ports, then N
# clients, each a new player in a fresh data folder, each tapping the lobby's battle button and
# following its match (`quillory --battle`), their lines prefixed with "[client i]". It then checks the
# clients' result lines and the game server's records (scripts/online-verdict.js) and exits 0 only
# when every client reached a result, the places differ, every client names the same winner and the
# game server holds each player's match rewards.
#   scripts/online-run.sh N [--processes P] [--kill-one] [--mode gemsgrab|duo] [client options...]
#   --processes P  P service processes (1 or 2) sharing one Redis (redis-server on a free loopback
#                  port): client i takes its seat through process ((i - 1) mod P), and the run prints
#                  which process held each room and through which the seats were reserved
#   --kill-one     once every client's round has started, kills (SIGKILL) the process of the client
#                  that owns the room (it runs the bots): the others must still reach their results
#   --mode M       every client picks the rotation's gems-grab (gemsgrab) or duo battle-royale (duo)
#                  slot on the lobby's mode selection screen before its tap; the players form teams
#                  of two, and the verdict asks teammates to share their result and one team to win
# QUILLORY_BIN names the client (default build/app/quillory). QUILLORY_RUN_BRIEF=1 (the CTest roads)
# keeps the clients' lines in their logs and prints only their results, and on a failure the end of
# each client's log and its error lines, so a failing road's cause stays within a short excerpt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:?online-run.sh needs the number of clients}"
shift
processes=1
kill_one=0
mode=""
pass=()
while [ $# -gt 0 ]; do
  case "$1" in
    --processes) processes="${2:?--processes needs a number}"; shift 2 ;;
    --kill-one) kill_one=1; shift ;;
    --mode) mode="${2:?--mode needs gemsgrab or duo}"; pass+=(--mode "$mode"); shift 2 ;;
    *) pass+=("$1"); shift ;;
  esac
done
if ! [[ "$processes" =~ ^[12]$ ]]; then
  echo "[run] --processes takes 1 or 2" >&2
  exit 2
fi
if [ -n "$mode" ] && [ "$mode" != gemsgrab ] && [ "$mode" != duo ]; then
  echo "[run] --mode takes gemsgrab or duo" >&2
  exit 2
fi
if [ -n "$mode" ] && [ "$n" != 4 ]; then
  echo "[run] --mode plays two teams of two: it needs 4 clients" >&2
  exit 2
fi
if [ "$kill_one" = 1 ] && [ "$n" -lt 2 ]; then
  echo "[run] --kill-one needs at least two clients" >&2
  exit 2
fi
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
  for f in "$work"/client-*.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true; done
  for p in "${clients[@]}" "${servers[@]}"; do kill "$p" 2>/dev/null || true; done
  exec 3>&- 4>&- 5>&- || true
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

# A loopback port nobody listens on now.
free_port() {
  node -e 'const s = require("net").createServer(); s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });'
}

# Several service processes share one Redis, which stops with the run.
service_args=()
if [ "$processes" -gt 1 ]; then
  if ! command -v redis-server >/dev/null 2>&1; then
    echo "[run] --processes needs redis-server (scripts/install-deps.sh installs it)" >&2
    exit 2
  fi
  redis_port="$(free_port)"
  redis-server --port "$redis_port" --bind 127.0.0.1 --save '' --appendonly no --dir "$work" \
    >"$work/redis.out" 2>&1 &
  servers+=($!)
  for _ in $(seq 1 100); do
    grep -q 'Ready to accept connections' "$work/redis.out" 2>/dev/null && break
    sleep 0.1
  done
  if ! grep -q 'Ready to accept connections' "$work/redis.out"; then
    echo "[run] redis-server did not start: $(tail -3 "$work/redis.out")" >&2
    exit 1
  fi
  echo "[run] redis on 127.0.0.1:$redis_port"
  service_args=(--redis "redis://127.0.0.1:$redis_port")
fi

# The service, too, stops when its standard input closes (one pipe for all its processes).
mkfifo "$work/realtime.in"
exec 4<>"$work/realtime.in"
rports=()
pids=()
for k in $(seq 1 "$processes"); do
  listen=0
  [ "$processes" -gt 1 ] && listen="$(free_port)"
  node "$root/tools/realtime-server/server.js" --port "$listen" --plugin "$root/tools/realtime-server/match-plugin.js" \
    "${service_args[@]}" <"$work/realtime.in" >"$work/realtime-$k.out" 2>"$work/realtime-$k.err" &
  servers+=($!)
  if ! rport="$(port_of "$work/realtime-$k.out")"; then
    echo "[run] the realtime service did not start: $(tail -3 "$work/realtime-$k.err")" >&2
    exit 1
  fi
  rports+=("$rport")
  pids+=("$(grep -m1 '"type":"listening"' "$work/realtime-$k.out" | sed -E 's/.*"processId":"([^"]+)".*/\1/')")
  if [ "$processes" -gt 1 ]; then
    echo "[run] realtime service process $k (${pids[$((k - 1))]}) on 127.0.0.1:$rport"
  else
    echo "[run] realtime service on 127.0.0.1:$rport"
  fi
done
exec 4>&-
exec 4>"$work/realtime.in"

# A gems-grab round may run its five minutes when no team holds ten gems long enough.
timeout=120
[ -n "$mode" ] && timeout=480
for i in $(seq 1 "$n"); do
  rport="${rports[$(((i - 1) % processes))]}"
  (
    set +e
    # The client's own process id is kept, so that --kill-one kills the client and not its log.
    mkfifo "$work/client-$i.fifo"
    if [ -n "${QUILLORY_RUN_BRIEF:-}" ]; then
      sed -u "s/^/[client $i] /" <"$work/client-$i.fifo" >"$work/client-$i.log" &
    else
      sed -u "s/^/[client $i] /" <"$work/client-$i.fifo" | tee "$work/client-$i.log" &
    fi
    log_pid=$!
    "$bin" --data "$root/assets" --data-dir "$work/client-$i" --server "http://127.0.0.1:$port" \
      --realtime "http://127.0.0.1:$rport" --battle --until Lobby --timeout "$timeout" "${pass[@]}" \
      >"$work/client-$i.fifo" 2>&1 &
    pid=$!
    echo "$pid" >"$work/client-$i.pid"
    wait "$pid"
    code=$?
    rm -f "$work/client-$i.pid"
    wait "$log_pid"
    exit "$code"
  ) &
  clients+=($!)
done

# The room owner's client, killed once every round has started.
killed=0
if [ "$kill_one" = 1 ]; then
  for _ in $(seq 1 1800); do
    started=0
    for i in $(seq 1 "$n"); do grep -q 'round started' "$work/client-$i.log" 2>/dev/null && started=$((started + 1)); done
    [ "$started" = "$n" ] && break
    sleep 0.1
  done
  if [ "$started" != "$n" ]; then
    echo "[run] kill-one: only $started of $n rounds started" >&2
  else
    sleep 5
    owner="$(cat "$work"/realtime-*.out | grep -m1 -oE 'actor 1 joined \(user \\"[^\\"]+' | sed -E 's/.*user \\"//')"
    for i in $(seq 1 "$n"); do
      if [ -n "$owner" ] && grep -q "player $owner tapped" "$work/client-$i.log"; then killed=$i; fi
    done
    if [ "$killed" = 0 ]; then
      echo "[run] kill-one: the room owner's client is not known; killing client 1" >&2
      killed=1
    fi
    if [ -f "$work/client-$killed.pid" ]; then
      kill -KILL "$(cat "$work/client-$killed.pid")" 2>/dev/null || true
      echo "[run] killed client $killed (player ${owner:-?}, the room's owner) mid-match"
    else
      echo "[run] kill-one: client $killed had already ended" >&2
    fi
  fi
fi

status=()
for i in $(seq 1 "$n"); do
  set +e
  wait "${clients[$((i - 1))]}"
  status+=($?)
  set -e
done
clients=()

# Which process held each room, and through which the seats came.
if [ "$processes" -gt 1 ]; then
  for k in $(seq 1 "$processes"); do
    # A process that held no room has no line to find (grep's status would end the script).
    { grep -oE 'room \\"[^\\"]+\\" created' "$work/realtime-$k.out" || true; } | sed -E 's/room \\"([^\\"]+)\\" created/\1/' |
      while IFS= read -r room; do
        through=()
        for j in $(seq 1 "$processes"); do
          c="$(grep -c "seat in room \\\\\"$room\\\\\"" "$work/realtime-$j.out" || true)"
          through+=("$c through process $j")
        done
        echo "[run] room \"$room\" held by service process $k (${pids[$((k - 1))]}); seats: $(IFS=,; echo "${through[*]}" | sed 's/,/, /g')"
      done
  done
fi

if [ -n "${QUILLORY_RUN_BRIEF:-}" ]; then
  for i in $(seq 1 "$n"); do
    grep -E '\] \[quillory\] (result|[a-z ]*match finished):' "$work/client-$i.log" 2>/dev/null || true
  done
fi
set +e
QUIL_KILLED_CLIENT="$killed" QUIL_TEAM_MODE="$mode" node "$root/scripts/online-verdict.js" "$work" "$n" "http://127.0.0.1:$port" "${status[@]}"
verdict=$?
set -e
if [ "$verdict" != 0 ]; then
  # What the verdict read, for a failure that the clients' own lines above do not explain.
  for i in $(seq 1 "$n"); do
    f="$work/client-$i.log"
    if [ -f "$f" ]; then
      echo "[run] client $i's log: $(wc -l <"$f") lines, $(grep -c '\] \[quillory\] result:' "$f" || true) result lines, last: $(tail -n 1 "$f" | cut -c1-160)" >&2
      if [ -n "${QUILLORY_RUN_BRIEF:-}" ]; then
        { grep -iE 'error|fail|abort|sanitizer' "$f" || true; } | tail -n 10 | cut -c1-300 >&2
        tail -n 12 "$f" | cut -c1-300 >&2
      fi
    else
      echo "[run] client $i's log is missing ($(ls "$work" 2>&1 | tr '\n' ' '))" >&2
    fi
  done
  cat "$work"/realtime-*.out 2>/dev/null | grep -h '"level":"error"' | tail -5 | sed 's/^/[run] realtime service: /' >&2 || true
fi
if [ "$kill_one" = 1 ] && [ "$killed" = 0 ]; then
  echo "[run] kill-one: no client was killed" >&2
  exit 1
fi
exit "$verdict"
