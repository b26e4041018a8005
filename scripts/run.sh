#!/usr/bin/env bash
# Installs dependencies, builds and runs the headless client from the first scene to the lobby.
#   scripts/run.sh                 starts the local game server on a free loopback port and signs in
#   scripts/run.sh --server URL    uses the game server at URL (its HTTP address) instead
#   scripts/run.sh --offline       no game server: the demo configuration signs in offline (a first start
#                                  in a fresh data folder), taps the lobby's training entry and follows
#                                  the training match as far as it goes
#   scripts/run.sh --walk          a new player (fresh data folder) walks the lobby by the script
#                                  scripts/lobby-walk.json against the local game server, with the
#                                  realtime service for its ranked battles (both on free loopback ports)
#   scripts/run.sh --developer ... the same with the developer build (preset "developer", build-developer/):
#                                  the lobby has the log console and the bot settings panel, and the walk's
#                                  developer steps run instead of printing as skipped
#   scripts/run.sh --online [N]    starts the local game server and the realtime service, then N clients
#                                  (default 4), each a new player in a fresh data folder, each tapping the
#                                  lobby's battle button: matchmaking puts them in one room, the room's
#                                  plugin fills the rest with bots, the autopilots play to the end. Exits 0
#                                  only when every client reached a result, the places differ, every client
#                                  names the same winner and the game server holds each player's rewards
#   scripts/run.sh --online N --processes 2
#                                  the same with two realtime service processes sharing one Redis
#                                  (redis-server on a free loopback port); prints which process held
#                                  each room and through which process the seats were reserved
#   scripts/run.sh --online N --kill-one
#                                  kills the room owner's client once every round has started: the
#                                  others must still reach their results
#   scripts/run.sh --online 4 --mode gemsgrab|duo
#                                  every client unlocks the mode rotation and picks the gems-grab or the duo
#                                  battle-royale slot on the mode selection screen: two teams of two play it
#                                  to its result; the mode's stages print per client (round-start screen, gem
#                                  counters, a death's gems, results screen; spawn-zone choice, teammate
#                                  pointers, name colours, revives)
#   scripts/run.sh --platform-account ID
#                                  signs the device in to the stand-in platform account ID (written to
#                                  <client data folder>/platform/signin.json) and prints how its binding
#                                  to the player ended: bound, already bound to another player, or an error
# Any other option goes to the client (scripts/run.sh --help lists them). It exits 0 when "Lobby" is
# reached and non-zero, with the reason, when the sign-in stops on the way.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

server=""
offline=0
walk=0
platform_account=""
online=0
preset=default
pass=()
while [ $# -gt 0 ]; do
  case "$1" in
    --server) server="${2:?--server needs a URL}"; shift 2 ;;
    --offline) offline=1; shift ;;
    --walk) walk=1; shift ;;
    --developer) preset=developer; shift ;;
    --online)
      shift
      online=4
      if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then online="$1"; shift; fi
      if [ "$online" -lt 1 ] || [ "$online" -gt 10 ]; then
        echo "[run] --online takes 1 to 10 clients" >&2
        exit 2
      fi
      ;;
    --platform-account) platform_account="${2:?--platform-account needs an account id}"; shift 2 ;;
    --help|-h) pass+=("$1"); shift ;;
    *) pass+=("$1"); shift ;;
  esac
done

"$root/scripts/install-deps.sh"
cd "$root"
build_dir="$root/build"
[ "$preset" = developer ] && build_dir="$root/build-developer"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target quillory
client=("$build_dir/app/quillory" --data "$root/assets" --until Lobby --timeout 90)

for a in "${pass[@]}"; do
  if [ "$a" = --help ] || [ "$a" = -h ]; then exec "$build_dir/app/quillory" --help; fi
done

data_dir="${QUILLORY_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/quillory}"
# The lobby walk: a new player in a fresh data folder.
if [ "$walk" = 1 ]; then
  data_dir="$(mktemp -d "${TMPDIR:-/tmp}/quillory-walk.XXXXXX")"
  pass+=(--data-dir "$data_dir" --walk "$root/scripts/lobby-walk.json")
fi
if [ -n "$platform_account" ]; then
  if ! [[ "$platform_account" =~ ^[A-Za-z0-9._-]+$ ]]; then
    echo "[run] --platform-account takes letters, digits, '.', '_' and '-'" >&2
    exit 2
  fi
  mkdir -p "$data_dir/platform"
  printf '{"accountId": "%s", "accountName": "%s", "signedIn": true, "promptSucceeds": true}\n' \
    "$platform_account" "$platform_account" >"$data_dir/platform/signin.json"
  client+=(--platform-signin "$data_dir/platform/signin.json")
fi

# The offline road: a demo install's first start, in a fresh data folder, so that its player gets
# the starting cat and a seeded run replays whatever earlier runs stored.
if [ "$offline" = 1 ]; then
  data_dir="$(mktemp -d "${TMPDIR:-/tmp}/quillory-offline.XXXXXX")"
  status=0
  "${client[@]}" --offline --demo --training --data-dir "$data_dir" "${pass[@]}" || status=$?
  rm -rf "$data_dir"
  exit "$status"
fi
if [ "$online" -gt 0 ]; then
  exec "$root/scripts/online-run.sh" "$online" "${pass[@]}"
fi
if [ -n "$server" ]; then
  exec "${client[@]}" --server "$server" "${pass[@]}"
fi

# The local game server keeps its players and progress beside the client's data, so a second run
# signs the same player in with the stored session. The lobby walk starts from a fresh folder.
mkdir -p "$data_dir/dev-server"
coproc DEV { exec node "$root/tools/dev-server/server.js" --game --quiet --port 0 --data "$data_dir/dev-server"; }
dev_pid=$DEV_PID
rt_pid=""
trap 'kill "$dev_pid" 2>/dev/null || true; if [ -n "$rt_pid" ]; then kill "$rt_pid" 2>/dev/null || true; fi; if [ "$walk" = 1 ]; then rm -rf "$data_dir"; fi' EXIT
port=""
while IFS= read -r -t 20 line <&"${DEV[0]}"; do
  if [[ "$line" =~ \"listening\",\"port\":([0-9]+) ]]; then
    port="${BASH_REMATCH[1]}"
    break
  fi
done
if [ -z "$port" ]; then
  echo "[run] the local game server did not start" >&2
  exit 1
fi
echo "[run] local game server on 127.0.0.1:$port"
# The walk's squad needs a mode slot with a team: the server's rotation gets a duo slot.
if [ "$walk" = 1 ]; then
  printf '{"cmd":"config","name":"GameModes_v_1","val":%s}\n' "$(tr -d '\n' <"$root/scripts/lobby-walk-modes.json")" >&"${DEV[1]}"
  # The walk's ranked battles: the realtime service with the match rooms' plugin on a free loopback
  # port; it stops with the run (its standard input closes when this script ends).
  mkdir -p "$data_dir/realtime"
  mkfifo "$data_dir/realtime/in"
  exec 4<>"$data_dir/realtime/in"
  node "$root/tools/realtime-server/server.js" --port 0 --plugin "$root/tools/realtime-server/match-plugin.js" \
    <"$data_dir/realtime/in" >"$data_dir/realtime/out" 2>"$data_dir/realtime/err" &
  rt_pid=$!
  rport=""
  for _ in $(seq 1 300); do
    if grep -q '"type":"listening"' "$data_dir/realtime/out" 2>/dev/null; then
      rport="$(grep -m1 '"type":"listening"' "$data_dir/realtime/out" | sed -E 's/.*"port":([0-9]+).*/\1/')"
      break
    fi
    sleep 0.1
  done
  if [ -z "$rport" ]; then
    echo "[run] the realtime service did not start: $(tail -3 "$data_dir/realtime/err")" >&2
    exit 1
  fi
  echo "[run] realtime service on 127.0.0.1:$rport"
  pass+=(--realtime "http://127.0.0.1:$rport")
fi
set +e
"${client[@]}" --server "http://127.0.0.1:$port" "${pass[@]}"
status=$?
set -e
exit $status
