'use strict';
// The party (squad) and the chat rooms of the local game server, kept in memory for the server's run.
//
// Party requests, each from a signed-in connection (else answered {"err_code":1419}) and answered
// under its own event with the request's "req_id":
//   "invite_to_party" {"player_ids":[id..],"lobby_id"?}  without "lobby_id" the sender's squad, or a
//        new one with the sender as master; each invitee gets a "party_invite" push {"master","id"}
//   "join_party" {"lobby_id"}         only an invited player joins; a full squad answers {"err_code":1740}
//   "leave_party" {"lobby_id"}        the squad's next member becomes master; an empty squad ends
//   "get_party_status" {"lobby_id"}   answered {}; the sender's squad is then pushed to it
//   "update_party_player" {"ready","cat":{"indexCat","indexSkin"},"lobby_id"}
//   "update_party_params" {"player_id","lobby_id","game_mode"?,"sm"?,"cat_rec"?,"start"?}: the
//        master's "game_mode" is the squad's, a member's is kept as its proposal; "sm" is the sender's
//        own; "cat_rec" {target: cat} records the sender's suggestion to a member; "start" counts
//        from the master only and is carried by the next push alone
//   "kick_from_party" {"player_id","lobby_id"}   the master's only; the kicked player gets the empty squad
// After every change, each member's connections get "party_status" with the squad object (id, name,
// master, start, chat_id, players, del_time, params, game_mode when set, data: ready, cats, sm,
// cats_rec, game_modes). A request about a squad the sender is not in, from a sender that may not
// make it (not master), or with a value of the wrong type or size is refused with {"err_code":1400}
// (1403 for a sender that is not the master) and changes nothing.
//
// Chat rooms: "join_chat" {"chat_type":1,"chat_id"?} joins the sender's squad room (the squad's
// "chat_id"; no other room kinds are served) and answers {"chat_type","chat_id"}; "leave_chat"
// {"chat_id"} answers {"ok":true}; "send_chat_message" {"chat_id","msg","params"?} from a member of
// the room (a text of 1..200 UTF-16 units, at most 8 text or number params) is pushed as
// "chat_messages" {"player":{"id","name"},"msg","chat_id","time","params"?} to every member's connections.
// "subscribe" of the party topics and of "chat_messages" is acknowledged with its "req_id".
//
// Commands (through server.js's standard input):
//   {"cmd":"party_reply","event":E,"data":{..},"times":N?}  the next answers to E are data (with the
//                                  request's req_id) and change nothing (e.g. {"err_code":1740} for "join_party")
//   {"cmd":"party_set","lobby_id":S,"del_time":T}   the squad's expiry (Unix seconds), pushed to its members
//   {"cmd":"party_state"}          reports {"type":"party","squads":[squad objects],"invites":{player:[ids]},
//                                  "chats":{chat id:[members]},"messages":[{"chat_id","player","msg"}]}
//   {"cmd":"party_reset"}          forget scripts, squads, invites and rooms
// Only with --game, as the other game modules.
const guard = require('./guard');

const enabled = process.argv.includes('--game');
const ERR_FULL = 1740;
const ERR_NOT_MASTER = 1403;
const MAX_MEMBERS = 4;
const MAX_TEXT = 200;
const MAX_PARAMS = 8;
const MAX_KEPT = 1000;
const SQUAD_SECONDS = 3600;
const TOPICS = new Set(['party_invite', 'join_party', 'party_status', 'get_party_status', 'chat_messages']);

const object = guard.isObject;

function int(v, lo, hi) {
  return Number.isInteger(v) && v >= lo && v <= hi;
}

function text(v, max) {
  return typeof v === 'string' && v.length <= max;
}

module.exports = function attachParty(sio, out, progress, slots) {
  let scripts = [];
  let squads = new Map(); // id -> squad
  let invites = new Map(); // player -> Set of squad ids
  let chats = new Map(); // chat id -> Set of players
  let messages = [];
  let counter = 0;

  function scripted(event) {
    return guard.takeScript(scripts, event);
  }

  function socketsOf(player) {
    return [...sio.sockets.values()].filter((s) => progress.playerOf(s) === player);
  }

  function squadOf(player) {
    for (const squad of squads.values()) if (squad.players.includes(player)) return squad;
    return null;
  }

  function wire(squad) {
    const o = {
      id: squad.id, name: squad.name, master: squad.master, start: squad.start, chat_id: squad.chatId,
      players: squad.players.slice(), del_time: squad.delTime, params: squad.params,
      data: { ready: squad.ready, cats: squad.cats, sm: squad.sm, cats_rec: squad.catsRec, game_modes: squad.gameModes },
    };
    if (squad.gameMode) o.game_mode = squad.gameMode;
    return o;
  }

  const EMPTY = { id: '', name: '', master: '', start: 0, players: [], del_time: 0, params: {}, data: {} };

  function pushTo(player, data) {
    for (const s of socketsOf(player)) s.emit('party_status', data);
  }

  function pushSquad(squad) {
    const data = wire(squad);
    squad.start = 0; // a stop of the common search travels once
    for (const p of squad.players) pushTo(p, data);
  }

  function newSquad(master) {
    counter += 1;
    const squad = {
      id: 'sq-' + counter, name: '', master, start: 0, chatId: 'chat-sq-' + counter, players: [master],
      delTime: Math.floor(Date.now() / 1000) + SQUAD_SECONDS, params: {}, gameMode: null,
      ready: {}, cats: {}, sm: {}, catsRec: {}, gameModes: {},
    };
    squads.set(squad.id, squad);
    chats.set(squad.chatId, new Set());
    return squad;
  }

  function forgetMember(squad, player) {
    squad.players = squad.players.filter((p) => p !== player);
    for (const section of [squad.ready, squad.cats, squad.sm, squad.catsRec, squad.gameModes]) delete section[player];
    const room = chats.get(squad.chatId);
    if (room) room.delete(player);
    if (squad.players.length === 0) {
      squads.delete(squad.id);
      chats.delete(squad.chatId);
      return;
    }
    if (squad.master === player) squad.master = squad.players[0];
    pushSquad(squad);
  }

  function leave(player) {
    const squad = squadOf(player);
    if (squad) forgetMember(squad, player);
  }

  // The sender's squad when the request names it; else why not.
  function memberSquad(p, player) {
    const squad = typeof p.lobby_id === 'string' ? squads.get(p.lobby_id) : null;
    if (!squad || !squad.players.includes(player)) return { code: guard.ERR_REFUSED };
    return { squad };
  }

  const handlers = {
    invite_to_party(p, player) {
      if (!Array.isArray(p.player_ids) || p.player_ids.length === 0 || p.player_ids.length > MAX_MEMBERS - 1) return { err_code: guard.ERR_REFUSED };
      const ids = p.player_ids.map(guard.idText);
      if (ids.some((id) => !id || id === player || id.length > 64)) return { err_code: guard.ERR_REFUSED };
      let squad;
      if (p.lobby_id !== undefined) {
        const found = memberSquad(p, player);
        if (found.code) return { err_code: found.code };
        squad = found.squad;
      } else {
        squad = squadOf(player);
      }
      if (squad && squad.master !== player) return { err_code: ERR_NOT_MASTER };
      const created = !squad;
      if (created) squad = newSquad(player);
      for (const id of ids) {
        if (!invites.has(id)) invites.set(id, new Set());
        invites.get(id).add(squad.id);
        for (const s of socketsOf(id)) s.emit('party_invite', { master: player, id: squad.id });
      }
      if (created) pushSquad(squad);
      return { lobby_id: squad.id };
    },
    join_party(p, player) {
      const squad = typeof p.lobby_id === 'string' ? squads.get(p.lobby_id) : null;
      const invited = invites.get(player);
      if (!squad || !invited || !invited.has(squad.id)) return { err_code: guard.ERR_REFUSED };
      if (squad.players.includes(player)) return { lobby_id: squad.id };
      if (squad.players.length >= MAX_MEMBERS) return { err_code: ERR_FULL };
      invited.delete(squad.id);
      leave(player);
      squad.players.push(player);
      pushSquad(squad);
      return { lobby_id: squad.id };
    },
    leave_party(p, player) {
      const found = memberSquad(p, player);
      if (found.code) return { err_code: found.code };
      forgetMember(found.squad, player);
      return {};
    },
    get_party_status(p, player) {
      if (p.lobby_id !== undefined && typeof p.lobby_id !== 'string') return { err_code: guard.ERR_REFUSED };
      const squad = squadOf(player);
      if (p.lobby_id && (!squad || squad.id !== p.lobby_id)) return { err_code: guard.ERR_REFUSED };
      if (squad) setImmediate(() => pushTo(player, wire(squad)));
      return {};
    },
    update_party_player(p, player) {
      const found = memberSquad(p, player);
      if (found.code) return { err_code: found.code };
      if (!int(p.ready, 0, 6)) return { err_code: guard.ERR_REFUSED };
      const cat = p.cat;
      if (!object(cat) || !int(cat.indexCat, 0, 1e9) || !text(cat.indexSkin, 64)) return { err_code: guard.ERR_REFUSED };
      const squad = found.squad;
      squad.ready[player] = p.ready;
      squad.cats[player] = { indexCat: cat.indexCat, indexSkin: cat.indexSkin };
      pushSquad(squad);
      return {};
    },
    update_party_params(p, player) {
      const found = memberSquad(p, player);
      if (found.code) return { err_code: found.code };
      const squad = found.squad;
      const master = squad.master === player;
      const mode = p.game_mode;
      if (mode !== undefined) {
        if (!object(mode) || !int(mode.mode, 0, 100) || !text(mode.map, 128) || !int(mode.ts, 0, MAX_MEMBERS)) return { err_code: guard.ERR_REFUSED };
        if (mode.pl_cnt !== undefined && !int(mode.pl_cnt, 0, 100)) return { err_code: guard.ERR_REFUSED };
      }
      if (p.sm !== undefined) {
        if (!object(p.sm)) return { err_code: guard.ERR_REFUSED };
        const entries = Object.entries(p.sm);
        if (entries.length !== 1 || entries[0][0] !== player || !text(entries[0][1], MAX_TEXT)) return { err_code: guard.ERR_REFUSED };
      }
      if (p.cat_rec !== undefined) {
        if (!object(p.cat_rec)) return { err_code: guard.ERR_REFUSED };
        const entries = Object.entries(p.cat_rec);
        if (entries.length !== 1 || !squad.players.includes(entries[0][0]) || !int(entries[0][1], 0, 1e9)) return { err_code: guard.ERR_REFUSED };
      }
      if (p.start !== undefined && (!int(p.start, 0, 1) || !master)) return { err_code: master ? guard.ERR_REFUSED : ERR_NOT_MASTER };
      if (mode !== undefined) {
        const chosen = { mode: mode.mode, map: mode.map, lmap: text(mode.lmap, 128) ? mode.lmap : '', lmode: text(mode.lmode, 128) ? mode.lmode : '', ts: mode.ts };
        if (mode.pl_cnt !== undefined) chosen.pl_cnt = mode.pl_cnt;
        if (master) squad.gameMode = chosen;
        else squad.gameModes[player] = { mode: mode.mode, map: mode.map };
      }
      if (p.sm !== undefined) squad.sm[player] = p.sm[player];
      if (p.cat_rec !== undefined) {
        const [target, cat] = Object.entries(p.cat_rec)[0];
        if (!squad.catsRec[target]) squad.catsRec[target] = {};
        squad.catsRec[target][player] = cat;
      }
      if (p.start !== undefined) squad.start = p.start;
      pushSquad(squad);
      return {};
    },
    kick_from_party(p, player) {
      const found = memberSquad(p, player);
      if (found.code) return { err_code: found.code };
      const squad = found.squad;
      if (squad.master !== player) return { err_code: ERR_NOT_MASTER };
      const target = guard.idText(p.player_id);
      if (!target || target === player || !squad.players.includes(target)) return { err_code: guard.ERR_REFUSED };
      forgetMember(squad, target);
      pushTo(target, EMPTY);
      return {};
    },
    join_chat(p, player) {
      if (p.chat_type !== 1) return { err_code: guard.ERR_REFUSED };
      const squad = squadOf(player);
      if (!squad) return { err_code: guard.ERR_REFUSED };
      if (p.chat_id !== undefined && p.chat_id !== squad.chatId) return { err_code: guard.ERR_REFUSED };
      chats.get(squad.chatId).add(player);
      return { chat_type: 1, chat_id: squad.chatId };
    },
    leave_chat(p, player) {
      const room = typeof p.chat_id === 'string' ? chats.get(p.chat_id) : null;
      if (!room || !room.has(player)) return { err_code: guard.ERR_REFUSED };
      room.delete(player);
      return { ok: true };
    },
    send_chat_message(p, player) {
      const room = typeof p.chat_id === 'string' ? chats.get(p.chat_id) : null;
      if (!room || !room.has(player)) return { err_code: guard.ERR_REFUSED };
      if (!text(p.msg, MAX_TEXT) || p.msg.length === 0) return { err_code: guard.ERR_REFUSED };
      if (p.params !== undefined) {
        const ok = Array.isArray(p.params) && p.params.length <= MAX_PARAMS
          && p.params.every((v) => text(v, MAX_TEXT) || (typeof v === 'number' && Number.isFinite(v)));
        if (!ok) return { err_code: guard.ERR_REFUSED };
      }
      const record = slots.recordOf(player);
      const name = record && typeof record.nick === 'string' ? record.nick : '';
      const message = { player: { id: player, name }, msg: p.msg, chat_id: p.chat_id, time: Math.floor(Date.now() / 1000) };
      if (p.params !== undefined && p.params.length > 0) message.params = p.params;
      messages.push({ chat_id: p.chat_id, player, msg: p.msg });
      if (messages.length > MAX_KEPT) messages.splice(0, messages.length - MAX_KEPT);
      for (const member of room) for (const s of socketsOf(member)) s.emit('chat_messages', message);
      return {};
    },
  };

  sio.on('connection', (socket) => {
    if (!enabled) return;
    for (const [event, handler] of Object.entries(handlers)) {
      socket.on(event, (payload) => {
        const p = object(payload) ? payload : {};
        const script = scripted(event);
        let reply;
        if (script) {
          reply = Object.assign({}, script.data || {});
        } else {
          const player = progress.playerOf(socket);
          reply = player ? handler(p, player) : { err_code: guard.ERR_NOT_SIGNED_IN };
        }
        reply.req_id = guard.reqIdOf(p);
        socket.emit(event, reply);
      });
    }
    socket.on('subscribe', (payload) => {
      if (!object(payload) || !TOPICS.has(payload.type)) return;
      socket.emit('subscribe', { req_id: guard.reqIdOf(payload) });
    });
  });

  function command(c) {
    switch (c.cmd) {
      case 'party_reply':
        scripts.push({ event: c.event, data: c.data, times: c.times });
        return true;
      case 'party_set': {
        const squad = squads.get(c.lobby_id);
        if (!squad) {
          out({ type: 'error', message: 'no squad ' + c.lobby_id });
          return true;
        }
        if (Number.isInteger(c.del_time)) squad.delTime = c.del_time;
        pushSquad(squad);
        return true;
      }
      case 'party_state': {
        const inv = {};
        for (const [p, ids] of invites) if (ids.size) inv[p] = [...ids];
        const rooms = {};
        for (const [id, members] of chats) rooms[id] = [...members];
        out({ type: 'party', squads: [...squads.values()].map(wire), invites: inv, chats: rooms, messages });
        return true;
      }
      case 'party_reset':
        scripts = [];
        squads = new Map();
        invites = new Map();
        chats = new Map();
        messages = [];
        return true;
      default:
        return false;
    }
  }

  return { command };
};
