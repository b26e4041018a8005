'use strict';
// The slot side of the local game server: "get_progress_slots", "get_progress", "create_slots",
// "replace_progress", "sync_full" and "update_player". Each player's slots (slot id text -> data
// tree) and public record are kept in memory and in <data>/slots-<player>.json (the folder of
// ./progress.js). "get_progress_slots" and "get_progress" serve the payload's "player_id"; the other
// requests serve the connection's player (see ./progress.js).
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
const path = require('path');
const progress = require('./progress');
const commands = require('./commands');

let out = () => {};
let players = new Map(); // id -> {slots: {}, record: {}}
let scripts = [];
let silent = new Set();
let recordListeners = [];

function file(player) {
  return path.join(progress.folder(), 'slots-' + String(player).replace(/[^A-Za-z0-9_.-]/g, '_') + '.json');
}

function state(player) {
  let s = players.get(player);
  if (!s) {
    s = { slots: {}, record: {} };
    try {
      const stored = JSON.parse(fs.readFileSync(file(player), 'utf8'));
      s.slots = stored.slots || {};
      s.record = stored.record || {};
    } catch (e) {
      // nothing stored yet
    }
    players.set(player, s);
  }
  return s;
}

function save(player) {
  fs.writeFileSync(file(player), JSON.stringify(state(player)));
}

function scripted(event) {
  const i = scripts.findIndex((s) => s.event === event);
  if (i < 0) return null;
  const s = scripts[i];
  s.times = (s.times === undefined ? 1 : s.times) - 1;
  if (s.times <= 0) scripts.splice(i, 1);
  return s;
}

function object(v) {
  return v && typeof v === 'object' && !Array.isArray(v) ? v : null;
}

const handlers = {
  get_progress_slots(socket, p) {
    const s = state(String(p.player_id === undefined ? progress.playerOf(socket) : p.player_id));
    return { slots: Object.keys(s.slots).map(Number) };
  },
  get_progress(socket, p) {
    const s = state(String(p.player_id === undefined ? progress.playerOf(socket) : p.player_id));
    const wanted = Array.isArray(p.slots) ? p.slots.map(String) : Object.keys(s.slots);
    const slots = {};
    for (const id of wanted) if (id in s.slots) slots[id] = s.slots[id];
    return { slots };
  },
  create_slots(socket, p) {
    const player = progress.playerOf(socket);
    const s = state(player);
    for (const [id, data] of Object.entries(object(p.slots) || {})) {
      if (id === 'version_slot' || id in s.slots) continue;
      s.slots[id] = data;
    }
    save(player);
    return {};
  },
  replace_progress(socket, p) {
    const player = progress.playerOf(socket);
    const s = state(player);
    const slots = object(p.slots);
    if (!slots) return { err_code: 1601 };
    for (const [id, entry] of Object.entries(slots)) if (object(entry) && 'd' in entry) s.slots[id] = entry.d;
    save(player);
    return {};
  },
  sync_full(socket, p) {
    const s = state(progress.playerOf(socket));
    const slots = {};
    const unknown = [];
    for (const id of Object.keys(object(p.slots) || {})) {
      if (id === 'version_slot') continue;
      if (id in s.slots) slots[id] = s.slots[id];
      else unknown.push(Number(id));
    }
    return unknown.length ? { _unknown_slots: unknown } : { slots };
  },
  update_player(socket, p) {
    const player = progress.playerOf(socket);
    const s = state(player);
    const changed = {};
    for (const [k, v] of Object.entries(p)) {
      if (k === 'req_id' || k === 'sid') continue;
      s.record[k] = v;
      changed[k] = v;
    }
    save(player);
    for (const fn of recordListeners) fn(player, changed);
    return {};
  },
};

// Every accepted progress command changes the stored slots as it changed the client's (./commands.js).
progress.onAccepted((player, msg) => {
  const s = state(player);
  let result;
  try {
    result = commands.applyMessage(s.slots, msg);
  } catch (e) {
    result = { changed: [], problems: [{ i: msg && msg.i, id: msg && msg.id, reason: String(e && e.message) }], mismatches: [] };
  }
  if (result.changed.length) save(player);
  for (const p of result.problems) {
    console.error('[dev-server] progress command ' + p.id + ' (' + p.i + ') of ' + player + ' not applied: ' + p.reason);
    out(Object.assign({ type: 'progress_unapplied', player }, p));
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
      s.slots = object(c.slots) || {};
      if (c.record !== undefined) s.record = object(c.record) || {};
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
  const s = state(String(player));
  return Object.keys(s.record).length ? s.record : null;
}

// fn(player, changed keys) after every "update_player".
function onRecordChanged(fn) {
  recordListeners.push(fn);
}

module.exports = { attach, run, setReporter, recordOf, onRecordChanged };
