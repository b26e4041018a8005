'use strict';
// Matchmaking for the local game server: the queue request "mm_add" (answered under "mm_add" with
// its req_id once a room is "found"), "mm_remove" (leaves the queue: a waiting answer is dropped),
// the "mm_status" subscription (acknowledged with its req_id), and the "mm_params" and "mm_status"
// pushes. Every received event is also reported by server.js.
//
// Commands (from server.js's standard input):
//   {"cmd":"mm","mode":M,"delayMs":N?,"room":{..}?,"params":{..}?}   how later requests are answered:
//        "found" (default): after delayMs (default 500) with {room_id "mm-room-<n>", team 1, the
//          request's rn, pc = its pl_cnt, players [the request's squad ids]}, "room" overriding keys;
//        "answer": after delayMs with exactly "room" (for broken answers: {"pc":0}, no "room_id" ...);
//        "silent": never (the client's time-out runs).
//        "params", when given, is pushed as "mm_params" right after each request is queued.
//   {"cmd":"mmAnswer","data":{..},"reqId":N?}   answer the last waiting request now (or the one with
//        that req_id, even when it is no longer waiting: a stale answer) with data plus its req_id
//   {"cmd":"mmParams","data":{..}}              push "mm_params" to every client
//   {"cmd":"mmStatus","data":{..}}              push "mm_status" to every subscribed client
//   {"cmd":"mmReset"}                           forget the script and every waiting request
const TOPIC = 'mm_status';

module.exports = function attachMatchmaking(sio, out) {
  const defaults = () => ({ mode: 'found', delayMs: 500, room: {}, params: null });
  let script = defaults();
  let rooms = 0;
  // Waiting requests, oldest first: {socket, reqId, payload, timer}.
  let waiting = [];

  function answer(entry, data) {
    const reply = Object.assign({}, data, { req_id: entry.reqId });
    entry.socket.emit('mm_add', reply);
    out({ type: 'mm', event: 'answered', reqId: entry.reqId, data: reply });
  }

  function forget(entry) {
    if (entry.timer) clearTimeout(entry.timer);
    waiting = waiting.filter((w) => w !== entry);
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

  sio.on('connection', (socket) => {
    socket.on('mm_add', (payload) => {
      if (!payload || typeof payload !== 'object') return;
      const entry = { socket, reqId: payload.req_id, payload, timer: null };
      waiting.push(entry);
      out({ type: 'mm', event: 'queued', reqId: payload.req_id });
      if (script.params) socket.emit('mm_params', script.params);
      if (script.mode === 'silent') return;
      const data = script.mode === 'answer' ? Object.assign({}, script.room || {}) : foundRoom(payload);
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
            mode: c.mode || 'found',
            delayMs: c.delayMs === undefined ? 500 : c.delayMs,
            room: c.room || {},
            params: c.params || null,
          });
          return true;
        case 'mmAnswer': {
          let entry = c.reqId === undefined ? waiting[waiting.length - 1]
            : waiting.find((w) => w.reqId === c.reqId);
          if (!entry && c.reqId !== undefined) {
            const socket = [...sio.sockets.values()][0];
            if (socket) entry = { socket, reqId: c.reqId, timer: null };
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
          script = defaults();
          return true;
        default:
          return false;
      }
    },
  };
};
