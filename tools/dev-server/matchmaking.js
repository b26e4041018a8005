'use strict';
// Matchmaking for the local game server: the queue request "mm_add" (answered under "mm_add" with
// its req_id once a room is "found"), "mm_remove" (leaves the queue: a waiting answer is dropped),
// the "mm_status" subscription (acknowledged with its req_id), and the "mm_params" and "mm_status"
// pushes. Every received event is also reported by server.js.
//
// By default requests are grouped: requests of the same mode and map ("params" [mode, map, 0]) join
// one forming room, which closes when its seats ("pl_cnt", the mode's player count; a squad takes a
// seat per member) are taken, when "size" real requests are in, or "waitMs" after its first request
// (--mm-wait-ms, default 3000). Each request of a closed room is answered with the room's id
// "mm-room-<n>", its own team (a squad shares one; solo requests fill teams of "tm_cnt" in queue
// order; the members of one squad each send a request with the same "sqd": the first takes the
// squad's seats and team, the others join it and get the same answer), the room's rn (the rounded mean of the requests' "rn"), pc = the room's seats and
// "players" = the player ids of every request in the room, in queue order. The seats left empty
// are the room plugin's to fill with bots. While a room forms, each of its requests gets an
// "mm_params" push with the players queued so far and the seconds left.
//
// Commands (from server.js's standard input):
//   {"cmd":"mm","mode":"group","waitMs":N?,"size":N?}   grouping as above (the default)
//   {"cmd":"mm","mode":M,"delayMs":N?,"room":{..}?,"params":{..}?}   how later requests are answered:
//        "found": after delayMs (default 500) with {room_id "mm-room-<n>", team 1, the request's rn,
//          pc = its pl_cnt, players [the request's squad ids]}, "room" overriding keys, a room each
//          (the members of one squad share theirs);
//        "answer": after delayMs with exactly "room" (for broken answers: {"pc":0}, no "room_id" ...);
//        "silent": never (the client's time-out runs).
//        "params", when given, is pushed as "mm_params" right after each request is queued.
//   {"cmd":"mmAnswer","data":{..},"reqId":N?}   answer the last waiting request now (or the one with
//        that req_id, even when it is no longer waiting: a stale answer) with data plus its req_id
//   {"cmd":"mmParams","data":{..}}              push "mm_params" to every client
//   {"cmd":"mmStatus","data":{..}}              push "mm_status" to every subscribed client
//   {"cmd":"mmReset"}                           forget the script and every waiting request
const TOPIC = 'mm_status';
// A room's seats when a request names none usable, and the most a request may ask for.
const DEFAULT_SEATS = 10;
const MAX_SEATS = 100;

function intIn(v, lo, hi, fallback) {
  return Number.isInteger(v) && v >= lo && v <= hi ? v : fallback;
}

module.exports = function attachMatchmaking(sio, out, options) {
  const groupWaitMs = intIn((options || {}).waitMs, 0, 10 * 60 * 1000, 3000);
  const defaults = () => ({ mode: 'group', delayMs: 500, room: {}, params: null, waitMs: groupWaitMs, size: 0 });
  let script = defaults();
  let rooms = 0;
  // Waiting requests, oldest first: {socket, reqId, payload, timer, room}.
  let waiting = [];
  // Rooms being formed by the grouping, by mode and map: {id, key, seats, teamSize, entries, timer, closesAt}.
  const forming = new Map();
  // The "found" answers given to a squad whose other members have not asked yet: key -> {data, left}.
  const squadRooms = new Map();

  // One key for every request of the same squad (its member ids in any order); null outside a squad.
  function squadKey(payload) {
    const squad = Array.isArray(payload.sqd) ? payload.sqd.filter((m) => typeof m === 'string') : [];
    return squad.length > 1 ? JSON.stringify([...new Set(squad)].sort()) : null;
  }

  function answer(entry, data) {
    const reply = Object.assign({}, data, { req_id: entry.reqId });
    entry.socket.emit('mm_add', reply);
    out({ type: 'mm', event: 'answered', reqId: entry.reqId, data: reply });
  }

  function forget(entry) {
    if (entry.timer) clearTimeout(entry.timer);
    waiting = waiting.filter((w) => w !== entry);
    const room = entry.room;
    if (!room) return;
    entry.room = null;
    room.entries = room.entries.filter((e) => e !== entry);
    // The squad's next request takes its seats.
    let leader = null;
    for (const e of room.entries) {
      if (e.follows !== entry) continue;
      e.follows = leader;
      if (!leader) leader = e;
    }
    if (room.entries.length === 0) {
      clearTimeout(room.timer);
      if (forming.get(room.key) === room) forming.delete(room.key);
    }
  }

  function foundRoom(payload) {
    rooms += 1;
    const squad = Array.isArray(payload.sqd) ? payload.sqd : [];
    return Object.assign({
      room_id: 'mm-room-' + rooms,
      team: 1,
      rn: typeof payload.rn === 'number' ? payload.rn : 1,
      pc: typeof payload.pl_cnt === 'number' && payload.pl_cnt > 0 ? payload.pl_cnt : 1,
      players: squad,
    }, script.room || {});
  }

  // A squad's members all get the room the first of them was given.
  function sharedFoundRoom(payload) {
    const k = squadKey(payload);
    const kept = k ? squadRooms.get(k) : null;
    if (kept) {
      kept.left -= 1;
      if (kept.left <= 0) squadRooms.delete(k);
      return Object.assign({}, kept.data);
    }
    const data = foundRoom(payload);
    if (k) squadRooms.set(k, { data, left: JSON.parse(k).length - 1 });
    return Object.assign({}, data);
  }

  // The ids a request brings into its room: its squad's, or the signed-in player's own.
  function membersOf(entry) {
    if (entry.follows) return [];
    const squad = Array.isArray(entry.payload.sqd) ? entry.payload.sqd.filter((m) => typeof m === 'string') : [];
    if (squad.length > 0) return squad;
    return [typeof entry.socket.data.playerId === 'string' ? entry.socket.data.playerId : 'p-' + entry.socket.id];
  }

  function seatsTaken(room) {
    return room.entries.reduce((n, e) => n + membersOf(e).length, 0);
  }

  function closeRoom(room) {
    clearTimeout(room.timer);
    if (forming.get(room.key) === room) forming.delete(room.key);
    const entries = room.entries;
    room.entries = [];
    const players = [];
    for (const e of entries) players.push(...membersOf(e));
    const ranks = entries.map((e) => (Number.isFinite(e.payload.rn) ? e.payload.rn : 1));
    const rn = Math.max(1, Math.round(ranks.reduce((a, b) => a + b, 0) / Math.max(1, ranks.length)));
    let team = 0;
    let inTeam = room.teamSize;
    out({ type: 'mm', event: 'room', room: room.id, key: room.key, players, seats: room.seats });
    for (const e of entries) {
      if (e.follows) {
        e.team = e.follows.team;
      } else {
        const squad = membersOf(e).length > 1;
        if (squad || inTeam >= room.teamSize) {
          team += 1;
          inTeam = 0;
        }
        inTeam += squad ? room.teamSize : 1;
        e.team = team;
      }
    }
    for (const e of entries) {
      e.room = null;
      waiting = waiting.filter((w) => w !== e);
      if (e.socket.connected) answer(e, { room_id: room.id, team: e.team, rn, pc: room.seats, players });
    }
  }

  function pushProgress(room) {
    const player_cnt = seatsTaken(room);
    const wait_time = Math.max(0, Math.ceil((room.closesAt - Date.now()) / 1000));
    for (const e of room.entries) e.socket.emit('mm_params', { mm_state: 0, player_cnt, wait_time });
  }

  function group(entry) {
    const p = entry.payload;
    const params = Array.isArray(p.params) ? p.params : [];
    const mode = Number.isInteger(params[0]) ? params[0] : 0;
    const map = typeof params[1] === 'string' ? params[1] : '';
    const key = mode + '/' + map;
    let room = forming.get(key);
    if (!room) {
      rooms += 1;
      room = {
        id: 'mm-room-' + rooms,
        key,
        seats: intIn(p.pl_cnt, 1, MAX_SEATS, DEFAULT_SEATS),
        teamSize: intIn(p.tm_cnt, 1, MAX_SEATS, 1),
        entries: [],
        timer: null,
        closesAt: Date.now() + script.waitMs,
      };
      room.timer = setTimeout(() => closeRoom(room), script.waitMs);
      forming.set(key, room);
    }
    entry.room = room;
    const k = squadKey(p);
    entry.follows = k ? room.entries.find((e) => !e.follows && squadKey(e.payload) === k) || null : null;
    room.entries.push(entry);
    out({ type: 'mm', event: 'grouped', reqId: entry.reqId, room: room.id, seats: seatsTaken(room) });
    const full = seatsTaken(room) >= room.seats || (script.size > 0 && room.entries.length >= script.size);
    if (full) closeRoom(room);
    else pushProgress(room);
  }

  sio.on('connection', (socket) => {
    socket.on('mm_add', (payload) => {
      if (!payload || typeof payload !== 'object' || Array.isArray(payload)) return;
      // A second search of one client replaces its first.
      for (const old of waiting.filter((w) => w.socket === socket)) forget(old);
      const entry = { socket, reqId: payload.req_id, payload, timer: null, room: null };
      waiting.push(entry);
      out({ type: 'mm', event: 'queued', reqId: payload.req_id });
      if (script.params) socket.emit('mm_params', script.params);
      if (script.mode === 'silent') return;
      if (script.mode === 'group') {
        group(entry);
        return;
      }
      const data = script.mode === 'answer' ? Object.assign({}, script.room || {}) : sharedFoundRoom(payload);
      entry.timer = setTimeout(() => {
        forget(entry);
        if (socket.connected) answer(entry, data);
      }, script.delayMs || 0);
    });
    socket.on('mm_remove', () => {
      for (const entry of waiting.filter((w) => w.socket === socket)) forget(entry);
      out({ type: 'mm', event: 'removed' });
    });
    socket.on('subscribe', (payload) => {
      if (!payload || payload.type !== TOPIC) return;
      socket.data.mmSubscribed = true;
      socket.emit('subscribe', { req_id: payload.req_id });
    });
    socket.on('unsubscribe', (payload) => {
      if (!payload || payload.type !== TOPIC) return;
      socket.data.mmSubscribed = false;
      socket.emit('unsubscribe', { req_id: payload.req_id });
    });
    socket.on('disconnect', () => {
      for (const entry of waiting.filter((w) => w.socket === socket)) forget(entry);
    });
  });

  return {
    // True when the command was a matchmaking command.
    command(c) {
      switch (c.cmd) {
        case 'mm':
          script = Object.assign(defaults(), {
            mode: c.mode || 'group',
            delayMs: c.delayMs === undefined ? 500 : c.delayMs,
            room: c.room || {},
            params: c.params || null,
            waitMs: intIn(c.waitMs, 0, 10 * 60 * 1000, groupWaitMs),
            size: intIn(c.size, 0, MAX_SEATS, 0),
          });
          return true;
        case 'mmAnswer': {
          let entry = c.reqId === undefined ? waiting[waiting.length - 1]
            : waiting.find((w) => w.reqId === c.reqId);
          if (!entry && c.reqId !== undefined) {
            const socket = [...sio.sockets.values()][0];
            if (socket) entry = { socket, reqId: c.reqId, timer: null, room: null };
          }
          if (!entry) {
            out({ type: 'error', message: 'no waiting matchmaking request' });
            return true;
          }
          forget(entry);
          answer(entry, c.data || {});
          return true;
        }
        case 'mmParams':
          sio.emit('mm_params', c.data === undefined ? {} : c.data);
          return true;
        case 'mmStatus':
          for (const s of sio.sockets.values()) if (s.data.mmSubscribed) s.emit(TOPIC, c.data === undefined ? {} : c.data);
          return true;
        case 'mmReset':
          for (const entry of [...waiting]) forget(entry);
          squadRooms.clear();
          script = defaults();
          return true;
        default:
          return false;
      }
    },
  };
};
