'use strict';
// The progress side of the local game server: "update_progress" (single commands and snapshots),
// "get_last_command", "progress_status" and "logging_slot_fail". Each player's accepted commands
// are kept in order, in memory and as one JSON line per command in <data>/progress-<player>.jsonl
// (--data DIR; a fresh temporary folder by default). Each accepted message then goes to the
// onAccepted listeners: ./slots.js applies it to the player's slots (./commands.js).
//
// The player of a connection is the id of its last successful "auth" reply. Only when the server is
// started with the test option --handshake-player, a connection that has not signed in is the
// player its handshake query names ("player_id"), else "local"; without it, such a connection's
// requests for its own progress are answered with err_code 1419. An index must be 8 lower-case hex
// digits and not accepted before; when the player's device is known (the "device_id" of its "auth"
// request, or the command below) it must also be crc32(device + n) for a counter n above the last
// accepted one.
//
// A player's files are named by its id with every byte outside [A-Za-z0-9_.-] percent-encoded, so
// two ids never share a file (an id whose name would be too long is named by its SHA-256); the ids
// the earlier scheme left as they were keep their file names.
//
// Commands (through server.js's standard input):
//   {"cmd":"progress_reject","code":N,"times":N?}   the next update_progress replies carry err_code N
//   {"cmd":"progress_silent","on":bool}             update_progress is neither applied nor answered
//   {"cmd":"progress_drop_next","accept":bool?,"times":N?}   the next update_progress is accepted (unless
//                                                   accept is false) and its connection's transport is
//                                                   closed before the reply is sent
//   {"cmd":"progress_status","enabled":N|null,"err_code":N?}   the progress_status answer
//   {"cmd":"progress_last_command","err_code":N?,"silent":bool?,"times":N?}   script get_last_command
//   {"cmd":"progress_device","player":P,"device":D} the device suffix of a player's indices
//   {"cmd":"progress_log","player":P?}              reports {"type":"progress_log","player":P,"log":[..]}
//   {"cmd":"progress_clear_reply","err_code":N,"times":N?}   the next "_clear_progress" answers carry
//                                                   err_code N and clear nothing
//   {"cmd":"progress_reset"}                        forget scripts, logs and devices
// "_clear_progress" (a developer action) empties the signed-in player's log, in memory and on disk,
// and reports {"type":"progress_cleared","player":P}.
// HTTP: GET /dev/progress?player=P answers {"player":P,"log":[..]}, the player's accepted commands.
//   {"cmd":"analytics_log","player":P?}             reports {"type":"analytics_log","player":P,
//                                                   "counts":{eid:N},"records":[..]}: the analytics
//                                                   commands (777) of the player's log, snapshots opened
// Reports: {"type":"progress_update","player":P,"i":I,"code":N,"dropped":bool?} and {"type":"slot_fail",...}.
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const guard = require('./guard');

const ERR_BAD_INDEX = 1601;

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

let dataDir = arg('--data', '');
const handshakePlayers = process.argv.includes('--handshake-player');
let out = () => {};
let players = new Map(); // id -> {log: [], indices: Set, lastN: number, device: string|null, lastIndex: string, lastDevice: string}
let devices = new Map(); // player -> device
let rejects = [];
let dropNext = [];
let silent = false;
let status = { enabled: 1 };
let lastCommandScript = [];
let clearScript = [];
let acceptedListeners = [];
let clearedListeners = [];

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(text) {
  const bytes = Buffer.from(text, 'utf8');
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return ((c ^ 0xffffffff) >>> 0).toString(16).padStart(8, '0');
}

function folder() {
  if (!dataDir) {
    dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillory-dev-'));
    // Nobody else knows this folder: it goes with the process.
    const own = dataDir;
    process.on('exit', () => fs.rmSync(own, { recursive: true, force: true }));
  }
  fs.mkdirSync(dataDir, { recursive: true });
  return dataDir;
}

// The file of a player in the data folder: <prefix><encoded id><ext>. '%' is encoded too, so the
// encoding is one to one; '~' is never left as it is, so a hashed name cannot meet an encoded one.
function playerFile(prefix, player, ext) {
  const id = String(player);
  let name = '';
  for (const byte of Buffer.from(id, 'utf8')) {
    const c = String.fromCharCode(byte);
    name += /[A-Za-z0-9_.-]/.test(c) ? c : '%' + byte.toString(16).toUpperCase().padStart(2, '0');
  }
  if (name.length > 120) name = '~' + crypto.createHash('sha256').update(id, 'utf8').digest('hex');
  return path.join(folder(), prefix + name + ext);
}

// True when the earlier naming (every other character replaced by '_') gave this id its own name,
// which the encoding above keeps: a file of that name without an owner is this player's.
function keptName(player) {
  return /^[A-Za-z0-9_.-]{1,120}$/.test(String(player));
}

function logFile(player) {
  return playerFile('progress-', player, '.jsonl');
}

function state(player) {
  let s = players.get(player);
  if (!s) {
    s = { log: [], indices: new Set(), lastN: 0, lastIndex: '', lastDevice: '', unapplied: [] };
    // A restarted server continues the player's log from its file.
    try {
      for (const line of fs.readFileSync(logFile(player), 'utf8').split('\n')) {
        if (!line.trim()) continue;
        const e = JSON.parse(line);
        s.log.push(e);
        s.indices.add(e.i);
        s.lastIndex = e.i;
        if (typeof e.n === 'number') s.lastN = e.n;
      }
    } catch (e) {
      // no file yet
    }
    players.set(player, s);
  }
  return s;
}

// The connection's player, or null when it has not signed in (see above).
function playerOf(socket) {
  if (socket.data && socket.data.progressPlayer) return socket.data.progressPlayer;
  if (!handshakePlayers) return null;
  const q = socket.handshake && socket.handshake.query;
  return q && typeof q.player_id === 'string' && q.player_id ? q.player_id : 'local';
}

// The counter behind an index, or 0 when it does not follow the rule (or no device is known).
function counterOf(s, device, index) {
  for (let n = s.lastN + 1; n <= s.lastN + 100000; n++) if (crc32(device + n) === index) return n;
  return -1;
}

function take(script) {
  if (script.length === 0) return null;
  const s = script[0];
  s.times = (s.times === undefined ? 1 : s.times) - 1;
  if (s.times <= 0) script.shift();
  return s;
}

function accept(player, s, msg, n) {
  const entry = { i: msg.i, n, id: msg.id, p: msg.p === undefined ? {} : msg.p };
  s.log.push(entry);
  s.indices.add(msg.i);
  s.lastIndex = msg.i;
  if (n > 0) s.lastN = n;
  s.lastDevice = devices.get(player) || '';
  fs.appendFileSync(logFile(player), JSON.stringify(entry) + '\n');
  for (const fn of acceptedListeners) fn(player, msg);
}

// fn(player, message) after every accepted "update_progress" message (./slots.js applies it).
// Listeners of a player's cleared progress: ./slots.js forgets the player's slots.
function onCleared(fn) {
  clearedListeners.push(fn);
}

function onAccepted(fn) {
  acceptedListeners.push(fn);
}

function onUpdate(socket, msg) {
  if (silent) return;
  const p = msg && typeof msg === 'object' ? msg : {};
  const reply = { req_id: p.req_id, i: p.i };
  const player = playerOf(socket);
  if (player === null) {
    reply.err_code = guard.ERR_NOT_SIGNED_IN;
    out({ type: 'progress_update', player, i: typeof p.i === 'string' ? p.i : '', code: reply.err_code });
    socket.emit('update_progress', reply);
    return;
  }
  const s = state(player);
  let code = 0;
  const drop = take(dropNext);
  const scripted = drop ? null : take(rejects);
  if (scripted) code = Number(scripted.code);
  const index = typeof p.i === 'string' ? p.i : '';
  let n = 0;
  if (code === 0) {
    if (!/^[0-9a-f]{8}$/.test(index) || s.indices.has(index)) code = ERR_BAD_INDEX;
    else if (devices.has(player)) {
      n = counterOf(s, devices.get(player), index);
      if (n < 0) code = ERR_BAD_INDEX;
    }
  }
  if (drop) {
    const taken = code === 0 && drop.accept !== false;
    if (taken) accept(player, s, p, n);
    out({ type: 'progress_update', player, i: index, code: taken ? 0 : code, dropped: true });
    socket.conn.close();
    return;
  }
  if (code === 0) accept(player, s, p, n);
  else if (scripted && scripted.ci) reply.ci = scripted.ci;
  reply.err_code = code;
  out({ type: 'progress_update', player, i: index, code });
  socket.emit('update_progress', reply);
}

function attach(socket) {
  socket.onAnyOutgoing((event, payload) => {
    if (event === 'auth' && payload && typeof payload === 'object' && !payload.err_code && payload.id) {
      socket.data.progressPlayer = String(payload.id);
    }
  });
  socket.on('auth', (payload) => {
    if (payload && typeof payload === 'object' && typeof payload.device_id === 'string') {
      socket.data.progressDevice = payload.device_id;
    }
  });
  socket.on('update_progress', (msg) => onUpdate(socket, msg));
  socket.on('get_last_command', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const script = take(lastCommandScript);
    if (script && script.silent) return;
    if (script && script.err_code !== undefined) {
      socket.emit('get_last_command', { req_id: p.req_id, err_code: Number(script.err_code) });
      return;
    }
    const player = playerOf(socket);
    if (player === null) {
      socket.emit('get_last_command', { req_id: p.req_id, err_code: guard.ERR_NOT_SIGNED_IN });
      return;
    }
    const s = state(player);
    socket.emit('get_last_command', { req_id: p.req_id, index: s.lastIndex, device_id: s.lastDevice });
  });
  socket.on('progress_status', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const reply = { req_id: p.req_id };
    if (status.err_code !== undefined) reply.err_code = status.err_code;
    if (status.enabled !== null && status.enabled !== undefined) reply.enabled = status.enabled;
    socket.emit('progress_status', reply);
  });
  socket.on('_clear_progress', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const script = take(clearScript);
    if (script && script.err_code !== undefined) {
      socket.emit('_clear_progress', { req_id: p.req_id, err_code: Number(script.err_code) });
      return;
    }
    const player = playerOf(socket);
    if (player === null) {
      socket.emit('_clear_progress', { req_id: p.req_id, err_code: guard.ERR_NOT_SIGNED_IN });
      return;
    }
    fs.rmSync(logFile(player), { force: true });
    players.delete(player);
    for (const fn of clearedListeners) fn(player);
    out({ type: 'progress_cleared', player });
    socket.emit('_clear_progress', { req_id: p.req_id });
  });
  socket.on('logging_slot_fail', (payload) => {
    out({ type: 'slot_fail', player: playerOf(socket), data: payload === undefined ? null : payload });
  });
}

function run(c) {
  switch (c.cmd) {
    case 'progress_reject':
      rejects.push({ code: c.code, times: c.times, ci: c.ci });
      return true;
    case 'progress_drop_next':
      dropNext.push({ accept: c.accept, times: c.times });
      return true;
    case 'progress_silent':
      silent = !!c.on;
      return true;
    case 'progress_status':
      status = { enabled: c.enabled, err_code: c.err_code };
      return true;
    case 'progress_last_command':
      lastCommandScript.push(Object.assign({}, c));
      return true;
    case 'progress_device':
      devices.set(String(c.player), String(c.device));
      return true;
    case 'progress_log': {
      const player = c.player === undefined ? 'local' : String(c.player);
      out({ type: 'progress_log', player, log: state(player).log });
      return true;
    }
    case 'analytics_log': {
      const player = c.player === undefined ? 'local' : String(c.player);
      out(Object.assign({ type: 'analytics_log', player }, analyticsOf(player)));
      return true;
    }
    case 'progress_clear_reply':
      clearScript.push({ err_code: c.err_code, times: c.times });
      return true;
    case 'progress_reset':
      clearScript = [];
      players = new Map();
      devices = new Map();
      rejects = [];
      dropNext = [];
      silent = false;
      status = { enabled: 1 };
      lastCommandScript = [];
      return true;
    default:
      return false;
  }
}

// The analytics commands (777) of a player's accepted log, with the count of each event id.
function analyticsOf(player) {
  const records = [];
  for (const entry of state(player).log) {
    const inner = entry.id === 63 && entry.p && Array.isArray(entry.p.c) ? entry.p.c : [entry];
    for (const c of inner) if (c && c.id === 777 && c.p) records.push(c.p);
  }
  // Keyed by the event id's text; a record whose id is neither text nor a number is not counted.
  const counts = Object.create(null);
  for (const r of records) {
    if (typeof r.eid !== 'string' && typeof r.eid !== 'number') continue;
    const key = String(r.eid);
    counts[key] = (counts[key] || 0) + 1;
  }
  return { counts, records };
}

function setReporter(fn) {
  out = fn;
}

// An accepted command the server's copy of the slots could not take (./slots.js), kept for
// /dev/progress; at most the last 100 of a player.
function noteUnapplied(player, problem) {
  const list = state(player).unapplied;
  list.push(problem);
  if (list.length > 100) list.shift();
}

// GET /dev/progress?player=P: the player's accepted commands, as "progress_log" reports them, and
// the ones of them the server could not apply ("unapplied", as "progress_unapplied" reports them).
function handleHttp(req, res) {
  const [url, query] = (req.url || '').split('?');
  if (url !== '/dev/progress' || req.method !== 'GET') return false;
  const player = String(new URLSearchParams(query || '').get('player') || 'local');
  res.writeHead(200, { 'content-type': 'application/json', 'cache-control': 'no-store' });
  res.end(JSON.stringify({ player, log: state(player).log, unapplied: state(player).unapplied }));
  return true;
}

module.exports = {
  attach, run, setReporter, crc32, folder, playerFile, keptName, playerOf, analyticsOf, handleHttp, onAccepted,
  onCleared,
  noteUnapplied,
};
