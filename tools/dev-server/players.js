'use strict';
// Players' public records for the local game server, from the records ./slots.js keeps per player
// ("update_player"). "get_all_short_info_by_id_v2" {"ids":[..]} answers {"info":{id:{"player":record}}}
// (unknown ids get an entry without "player"). "subscribe"/"unsubscribe" of "all_short_info_by_id_v2"
// and "info_by_id_v2" with "list" are kept per connection (["-1"] unsubscribes every id). When a
// watched player's record changes, the watcher gets "info_by_id_v2" {"id","info":{"player":{"record":
// changed}},"delta":1} or "all_short_info_by_id_v2" {"info":{id:{"player":changed}},"delta":1}. A new
// single watch is answered at once with the player's whole record, "info_by_id_v2" {"id","info":
// {"player":record}} (no "delta"), so that a profile opened for a player not yet known fills in.
//
// Commands (through server.js's standard input):
//   {"cmd":"players_reply","event":E,"data":{..},"times":N?}   the next answers to E are data
//   {"cmd":"players_watches"}   reports {"type":"players_watches","connections":[{"player","single":[..],
//                               "many":[..]}]}
//   {"cmd":"players_reset"}     forget scripts
const guard = require('./guard');

const SINGLE = 'info_by_id_v2';
const MANY = 'all_short_info_by_id_v2';

module.exports = function attachPlayers(sio, out, slots, progress) {
  let scripts = [];

  function scripted(event) {
    return guard.takeScript(scripts, event);
  }

  // The ids of a request's list that are text or numbers.
  function ids(list) {
    return Array.isArray(list) ? list.map(guard.idText).filter((id) => id !== null) : [];
  }

  function watchesOf(socket) {
    if (!socket.data.playerWatches) socket.data.playerWatches = { single: new Set(), many: new Set() };
    return socket.data.playerWatches;
  }

  sio.on('connection', (socket) => {
    socket.on('get_all_short_info_by_id_v2', (payload) => {
      const p = payload && typeof payload === 'object' ? payload : {};
      const script = scripted('get_all_short_info_by_id_v2');
      let reply;
      if (script) {
        reply = Object.assign({}, script.data || {});
      } else {
        const info = Object.create(null); // ids are the client's: none may reach a prototype
        for (const id of ids(p.ids)) {
          const record = slots.recordOf(id);
          info[id] = record ? { player: record } : {};
        }
        reply = { info };
      }
      reply.req_id = p.req_id;
      socket.emit('get_all_short_info_by_id_v2', reply);
    });
    const change = (on) => (payload) => {
      if (!payload || (payload.type !== SINGLE && payload.type !== MANY)) return;
      const set = watchesOf(socket)[payload.type === SINGLE ? 'single' : 'many'];
      const list = ids(payload.list);
      for (const id of list) {
        if (id === '-1' && !on) set.clear();
        else if (on) set.add(id);
        else set.delete(id);
      }
      socket.emit(on ? 'subscribe' : 'unsubscribe', { req_id: payload.req_id });
      if (on && payload.type === SINGLE) {
        for (const id of list) {
          const record = slots.recordOf(id);
          if (record) socket.emit(SINGLE, { id, info: { player: record } });
        }
      }
    };
    socket.on('subscribe', change(true));
    socket.on('unsubscribe', change(false));
  });

  slots.onRecordChanged((player, changed) => {
    for (const [, socket] of sio.sockets) {
      const w = watchesOf(socket);
      if (w.single.has(player)) socket.emit(SINGLE, { id: player, info: { player: { record: changed } }, delta: 1 });
      if (w.many.has(player)) socket.emit(MANY, { info: { [player]: { player: changed } }, delta: 1 });
    }
  });

  function command(c) {
    switch (c.cmd) {
      case 'players_reply':
        scripts.push({ event: c.event, data: c.data, times: c.times });
        return true;
      case 'players_watches': {
        const connections = [];
        for (const [, socket] of sio.sockets) {
          const w = watchesOf(socket);
          connections.push({ player: progress.playerOf(socket), single: [...w.single], many: [...w.many] });
        }
        out({ type: 'players_watches', connections });
        return true;
      }
      case 'players_reset':
        scripts = [];
        return true;
      default:
        return false;
    }
  }

  return { command };
};
