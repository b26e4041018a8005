'use strict';
// Clan chat for the local game server. "send_clan_message" {"sender_id","sender_name","text",
// "timeStamp","last_timeStamp"} is answered with {"timestamp":T,"client_timestamp":C}: T the server's
// time of the message (Unix seconds with milliseconds, as decimal text, never twice the same), C the
// "timeStamp" that was sent, as decimal text. The message is kept under the sender's player as the
// connection signed in, never as the payload names it: a "sender_id" other than the signed-in player
// is refused with {"err_code":1403}, a connection that has not signed in gets {"err_code":1419}, and
// a "text" that is not a string, or longer than 200 UTF-16 units, gets {"err_code":1400}.
//
// Commands (through server.js's standard input):
//   {"cmd":"clans_reply","event":E,"data":{..},"times":N?}   the next answers to E are data (with the
//                                  request's "req_id"); {"err_code":N} scripts an error answer
//   {"cmd":"clans_messages"}       reports {"type":"clans_messages","messages":[{"player","name","text",
//                                  "time","client_time"}]}
//   {"cmd":"clans_reset"}          forget scripts and messages
// Only with --game, as the other game modules.
const guard = require('./guard');

const enabled = process.argv.includes('--game');
const ERR_NOT_SENDER = 1403;
const MAX_TEXT = 200;
// Kept messages at most; the oldest go first.
const MAX_KEPT = 1000;

module.exports = function attachClans(sio, out, progress) {
  let scripts = [];
  let messages = [];
  let last = 0;

  function scripted(event) {
    const i = scripts.findIndex((s) => s.event === event);
    if (i < 0) return null;
    const s = scripts[i];
    s.times = (s.times === undefined ? 1 : s.times) - 1;
    if (s.times <= 0) scripts.splice(i, 1);
    return s;
  }

  // Seconds with three decimals, strictly increasing.
  function serverTime() {
    last = Math.max(Date.now(), last + 1);
    return (last / 1000).toFixed(3);
  }

  function problem(p, player) {
    if (!player) return guard.ERR_NOT_SIGNED_IN;
    if (typeof p.text !== 'string' || p.text.length > MAX_TEXT) return guard.ERR_REFUSED;
    if (typeof p.timeStamp !== 'number' || !Number.isFinite(p.timeStamp)) return guard.ERR_REFUSED;
    if (guard.idText(p.sender_id) !== player) return ERR_NOT_SENDER;
    return 0;
  }

  sio.on('connection', (socket) => {
    if (!enabled) return;
    socket.on('send_clan_message', (payload) => {
      const p = payload && typeof payload === 'object' ? payload : {};
      const script = scripted('send_clan_message');
      let reply;
      if (script) {
        reply = Object.assign({}, script.data || {});
      } else {
        const player = progress.playerOf(socket);
        const code = problem(p, player);
        if (code) {
          reply = { err_code: code };
        } else {
          const time = serverTime();
          const name = typeof p.sender_name === 'string' ? p.sender_name : '';
          messages.push({ player, name, text: p.text, time, client_time: p.timeStamp });
          if (messages.length > MAX_KEPT) messages.splice(0, messages.length - MAX_KEPT);
          reply = { timestamp: time, client_timestamp: String(p.timeStamp) };
        }
      }
      reply.req_id = p.req_id;
      socket.emit('send_clan_message', reply);
    });
  });

  function command(c) {
    switch (c.cmd) {
      case 'clans_reply':
        scripts.push({ event: c.event, data: c.data, times: c.times });
        return true;
      case 'clans_messages':
        out({ type: 'clans_messages', messages });
        return true;
      case 'clans_reset':
        scripts = [];
        messages = [];
        return true;
      default:
        return false;
    }
  }

  return { command };
};
