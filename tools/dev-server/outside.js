'use strict';
// The outside services' messages for the local game server (with --game): "update_player_source"
// (the attribution's conversion data) and "register_push" (the push token with the player's
// snapshot). Each is answered with its req_id, recorded for the signed-in player, and readable in
// GET /dev/analytics?player=P under "sources" and "pushes" (a push token shown only by its length).
// Scripted through server.js's standard input:
//   {"cmd":"outside_reply","event":E,"err_code":N?,"silent":bool?,"times":N?}   the next answers of E
//                                      (default once): an error code, or none at all
//   {"cmd":"outside_reset"}            forget records and scripts
// Reports: {"type":"player_source","player":P,"af_status":S} and {"type":"register_push","player":P}.
const enabled = process.argv.includes('--game');
let out = () => {};
let records = new Map();
let scripts = [];

function recordOf(player) {
  if (!records.has(player)) records.set(player, { sources: [], pushes: [] });
  return records.get(player);
}

function takeScript(event) {
  const i = scripts.findIndex((s) => s.event === event);
  if (i < 0) return null;
  const s = scripts[i];
  s.left -= 1;
  if (s.left <= 0) scripts.splice(i, 1);
  return s;
}

function answer(socket, event, p, keep) {
  const script = takeScript(event);
  if (script && script.silent) return;
  if (script && script.err_code !== undefined) {
    socket.emit(event, { err_code: Number(script.err_code), req_id: p.req_id });
    return;
  }
  keep();
  socket.emit(event, { req_id: p.req_id });
}

function attach(socket) {
  if (!enabled) return;
  socket.on('update_player_source', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const player = socket.data.playerId;
    if (typeof player !== 'string') {
      socket.emit('update_player_source', { err_code: 1, req_id: p.req_id });
      return;
    }
    answer(socket, 'update_player_source', p, () => {
      const source = {
        platform: p.platform, raw_conversion_data: typeof p.raw_conversion_data === 'string' ? p.raw_conversion_data : '',
        af_status: p.af_status, media_source: p.media_source, has_apps_flyer_id: !!p.apps_flyer_id,
      };
      recordOf(player).sources.push(source);
      out({ type: 'player_source', player, af_status: p.af_status === undefined ? null : p.af_status });
    });
  });
  socket.on('register_push', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const player = socket.data.playerId;
    // A player registers only its own device.
    if (typeof player !== 'string' || String(p.player_id) !== player) {
      socket.emit('register_push', { err_code: 1, req_id: p.req_id });
      return;
    }
    answer(socket, 'register_push', p, () => {
      const token = typeof p.device_token === 'string' ? p.device_token : '';
      recordOf(player).pushes.push({
        token_length: token.length, level: p.level, language: p.language, app_version: p.app_version,
        utc_shift: p.utc_shift, is_paying: p.is_paying, last_payment_date: p.last_payment_date === undefined ? null : p.last_payment_date,
      });
      out({ type: 'register_push', player });
    });
  });
}

function run(c) {
  switch (c.cmd) {
    case 'outside_reply':
      scripts.push({ event: c.event, err_code: c.err_code, silent: !!c.silent, left: c.times || 1 });
      return true;
    case 'outside_reset':
      records = new Map();
      scripts = [];
      return true;
    default:
      return false;
  }
}

function recordsOf(player) {
  const r = records.get(player);
  return r ? { sources: r.sources, pushes: r.pushes } : { sources: [], pushes: [] };
}

function setReporter(fn) {
  out = fn;
}

module.exports = { attach, run, setReporter, recordsOf };
