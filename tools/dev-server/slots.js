'use strict';
// The slot side of the local game server: "get_progress_slots", "get_progress", "create_slots",
// "replace_progress", "sync_full" and "update_player". Each player's slots (slot id text -> data
// tree) and public record are kept in memory and in <data>/slots-<player>.json (the folder of
// ./progress.js; the file names the player it belongs to, and one without a name, from the earlier
// scheme, is taken only by the id that scheme left unchanged). "get_progress_slots" and
// "get_progress" serve the payload's "player_id" (text or a number); the other requests serve the
// connection's player (see ./progress.js), and a connection without one is answered err_code 1419.
// No stored map takes a key that would reach an object's prototype ("__proto__", "constructor",
// "prototype"; such a message is refused before it gets here, see ./guard.js).
//
// "create_slots" adds the slots the player lacks (existing ones are kept); "replace_progress" stores
// every slot's "d"; "sync_full" answers {"slots": {id: data}} for the ids it was asked about, or
// {"_unknown_slots": [ids]} when it holds none of some of them; "update_player" merges the record.
//
// Commands (through server.js's standard input):
//   {"cmd":"slots_reply","event":E,"data":{..},"times":N?}  the next replies to E are data (with the
//                                                  request's req_id) and change nothing
//   {"cmd":"slots_silent","event":E,"on":bool}     E is neither applied nor answered
//   {"cmd":"slots_set","player":P,"slots":{..},"record":{..}?}   the player's slots (and record)
//   {"cmd":"slots_get","player":P}                 reports {"type":"slots","player":P,"slots":{..},"record":{..},
//                                                  "hashes":{id: the slot's hash as the client computes it}}
//   {"cmd":"slots_reset"}                          forget scripts and every player's slots
// Every accepted "update_progress" command is applied to the connection's player's slots (see
// ./commands.js). Reports: {"type":"progress_unapplied","player":P,"i":I,"id":N,"reason":T} for a
// command that changed nothing (malformed, unknown, for a slot not held, or not applicable), and
// {"type":"progress_mismatch","player":P,"i":I,"id":N,"slot":S,"expected":H,"got":H} when a slot's
// hash after the command differs from the one the client sent.
const fs = require('fs');
const progress = require('./progress');
const commands = require('./commands');
const guard = require('./guard');

let out = () => {};
let players = new Map(); // id -> {slots: {}, record: {}}
let scripts = [];
let silent = new Set();
let recordListeners = [];

function file(player) {
  return progress.playerFile('slots-', player, '.json');
}

// What the player's file holds, when the file is the player's.
function stored(player) {
  let text;
  try {
    text = fs.readFileSync(file(player), 'utf8');
  } catch (e) {
    return null; // nothing stored yet
  }
  let saved;
  try {
    saved = JSON.parse(text);
  } catch (e) {
    console.error('[dev-server] the slots file of ' + player + ' is unreadable: ' + e.message);
    return null;
  }
  const owner = object(saved) ? saved.player : undefined;
  if (owner === undefined ? !progress.keptName(player) : owner !== player) {
    console.error('[dev-server] the slots file named for ' + player + ' belongs to another player');
    return null;
  }
  return guard.withoutForbiddenKeys({ slots: object(saved.slots) || {}, record: object(saved.record) || {} });
}

function state(player) {
  let s = players.get(player);
  if (!s) {
    s = stored(player) || { slots: {}, record: {} };
    players.set(player, s);
  }
  return s;
}

// A player's state for reading: a player never written is not kept (any id may be asked about).
function peek(player) {
  return players.get(player) || stored(player) || { slots: {}, record: {} };
}

// Written with the player's id, so a file from the earlier scheme is taken over on its first save.
function save(player) {
  const s = state(player);
  fs.writeFileSync(file(player), JSON.stringify({ player, slots: s.slots, record: s.record }));
}

function has(map, key) {
  return Object.prototype.hasOwnProperty.call(map, key);
}

// A slot id or record key that may be stored.
function storable(key) {
  return !guard.forbiddenKey(key);
}

function scripted(event) {
  return guard.takeScript(scripts, event);
}

function object(v) {
  return v && typeof v === 'object' && !Array.isArray(v) ? v : null;
}

// The player a slot read is about: the payload's "player_id", else the connection's.
function readPlayer(socket, p) {
  return p.player_id === undefined ? progress.playerOf(socket) : guard.idText(p.player_id);
}

const NOT_SIGNED_IN = { err_code: guard.ERR_NOT_SIGNED_IN };

const handlers = {
  get_progress_slots(socket, p) {
    const player = readPlayer(socket, p);
    if (player === null) return p.player_id === undefined ? NOT_SIGNED_IN : { err_code: guard.ERR_REFUSED };
    return { slots: Object.keys(peek(player).slots).map(Number) };
  },
  get_progress(socket, p) {
    const player = readPlayer(socket, p);
    if (player === null) return p.player_id === undefined ? NOT_SIGNED_IN : { err_code: guard.ERR_REFUSED };
    const s = peek(player);
    const wanted = Array.isArray(p.slots) ? p.slots.map(guard.idText) : Object.keys(s.slots);
    const slots = {};
    for (const id of wanted) if (id !== null && has(s.slots, id)) slots[id] = s.slots[id];
    return { slots };
  },
  create_slots(socket, p) {
    const player = progress.playerOf(socket);
    if (player === null) return NOT_SIGNED_IN;
    const s = state(player);
    for (const [id, data] of Object.entries(object(p.slots) || {})) {
      if (id === 'version_slot' || has(s.slots, id) || !storable(id)) continue;
      s.slots[id] = data;
    }
    save(player);
    return {};
  },
  replace_progress(socket, p) {
    const player = progress.playerOf(socket);
    if (player === null) return NOT_SIGNED_IN;
    const s = state(player);
    const slots = object(p.slots);
    if (!slots) return { err_code: 1601 };
    for (const [id, entry] of Object.entries(slots)) {
      if (storable(id) && object(entry) && has(entry, 'd')) s.slots[id] = entry.d;
    }
    save(player);
    return {};
  },
  sync_full(socket, p) {
    const player = progress.playerOf(socket);
    if (player === null) return NOT_SIGNED_IN;
    const s = state(player);
    const slots = {};
    const unknown = [];
    for (const id of Object.keys(object(p.slots) || {})) {
      if (id === 'version_slot') continue;
      if (has(s.slots, id)) slots[id] = s.slots[id];
      else unknown.push(Number(id));
    }
    return unknown.length ? { _unknown_slots: unknown } : { slots };
  },
  update_player(socket, p) {
    const player = progress.playerOf(socket);
    if (player === null) return NOT_SIGNED_IN;
    const s = state(player);
    const changed = {};
    for (const [k, v] of Object.entries(p)) {
      if (k === 'req_id' || k === 'sid' || !storable(k)) continue;
      s.record[k] = v;
      changed[k] = v;
    }
    save(player);
    for (const fn of recordListeners) fn(player, changed);
    return {};
  },
};

// Every accepted progress command changes the stored slots as it changed the client's (./commands.js).
progress.onCleared((player) => players.delete(player));

progress.onAccepted((player, msg) => {
  const s = state(player);
  let result;
  try {
    result = commands.applyMessage(s.slots, msg);
  } catch (e) {
    result = { changed: [], problems: [{ i: '', id: null, reason: String(e && e.message) }], mismatches: [] };
  }
  if (result.changed.length) save(player);
  for (const p of result.problems) {
    console.error('[dev-server] progress command ' + p.id + ' (' + p.i + ') of ' + player + ' not applied: ' + p.reason);
    out(Object.assign({ type: 'progress_unapplied', player }, p));
    progress.noteUnapplied(player, p);
  }
  for (const m of result.mismatches) {
    console.error('[dev-server] slot ' + m.slot + ' of ' + player + ' differs from the client after command ' + m.id +
      ' (' + m.i + ')');
    out(Object.assign({ type: 'progress_mismatch', player }, m));
  }
});

function attach(socket) {
  for (const [event, handle] of Object.entries(handlers)) {
    socket.on(event, (payload) => {
      if (silent.has(event)) return;
      const p = object(payload) || {};
      const script = scripted(event);
      const reply = Object.assign({}, script ? script.data || {} : handle(socket, p));
      reply.req_id = p.req_id;
      socket.emit(event, reply);
    });
  }
}

function run(c) {
  switch (c.cmd) {
    case 'slots_reply':
      scripts.push({ event: c.event, data: c.data, times: c.times });
      return true;
    case 'slots_silent':
      if (c.on) silent.add(c.event);
      else silent.delete(c.event);
      return true;
    case 'slots_set': {
      const player = String(c.player);
      const s = state(player);
      s.slots = guard.withoutForbiddenKeys(object(c.slots) || {});
      if (c.record !== undefined) s.record = guard.withoutForbiddenKeys(object(c.record) || {});
      save(player);
      return true;
    }
    case 'slots_get': {
      const player = String(c.player);
      const s = state(player);
      const hashes = {};
      for (const [id, data] of Object.entries(s.slots)) hashes[id] = commands.hash(id, data);
      out({ type: 'slots', player, slots: s.slots, record: s.record, hashes });
      return true;
    }
    case 'slots_reset':
      players = new Map();
      scripts = [];
      silent = new Set();
      return true;
    default:
      return false;
  }
}

function setReporter(fn) {
  out = fn;
}

// The stored public record of a player, or null when it has none.
function recordOf(player) {
  const s = peek(player);
  return Object.keys(s.record).length ? s.record : null;
}

// fn(player, changed keys) after every "update_player".
function onRecordChanged(fn) {
  recordListeners.push(fn);
}

module.exports = { attach, run, setReporter, recordOf, onRecordChanged };
