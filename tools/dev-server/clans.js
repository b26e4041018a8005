'use strict';
// Clans for the local game server, kept per server run in clans.json of the progress folder (beside
// the players' data, so a restart with the same --data keeps them). Every action is the signed-in
// player's own: ids of the acting player come from the sign-in, never from a payload, and a connection
// that has not signed in gets {"err_code":1419}. A payload value of the wrong type gets
// {"err_code":1400}.
//
// Clan messages (the reply carries the request's "req_id"):
//   "create_clan" {"name","logo","slogan","type","country","min_rank"} → {"data":{"clan":C}}; the
//       creator leads it (role 1). 1708: already in a clan, or a name that is not 1..30 units.
//   "change_clan_params" {"clan_id":N, changed keys} → {} (leader or officer only: 1703).
//   "change_clan_role" {"clan_id","role_id","player_id"} → {}: a leader sets a non-leader member's
//       role to member (0) or officer (2); an officer may only promote a member. Else 1703.
//   "join_clan" {"clan_id"} → {"clan":C}: only an open (type 1) clan; 1702 unknown clan, 1703 not open,
//       1707 full, 1708 already in a clan.
//   "ask_to_join_clan" {"clan_id","name","text"} → {}: asks an invite-only (type 3) clan; 1703 for
//       other types. The clan's leaders and officers subscribed to "get_clan_requests_delta" get the ask.
//   "accept_request_to_join_clan" / "reject_request_to_join_clan" {"clan_id","receiver_id"} → {}
//       (leader or officer only); accepting a request that is gone is 1705, a full clan 1707, a player
//       who joined another clan meanwhile 1708. The accepted player gets "change_clan_state"
//       {"added_clan","clan_id","state":"joined"}, a kicked one {"removed_clan","clan_id","state":"kicked"}
//       (the client reads "added_clan" and "removed_clan").
//   "leave_clan" {"clan_id"} → {}: the leader's place goes to the oldest officer, else the oldest
//       member; the last member's leave deletes the clan.
//   "kick_from_clan" {"player_id","clan_id":N} → {} (leader, or an officer kicking a member; 1703).
//   "delete_clan" {"player_id","clan_id"} → {}: the leader only; "player_id" must be the signed-in
//       player (1403).
//   "get_full_clan" {"last_timeStamp","last_timeStamp_service"} → {"clan":C} of the player's own
//       clan, with the chat messages after "last_timeStamp"; {} without a clan.
//   "get_short_clan" {"clan_ids":[..]} → {"full":true, id:{"clan":{"clan_core"}}}.
//   "get_clan_info" {"clan_ids":[..]} → {"data":[{"clan_core","clan_members","has_request"}]}.
//   "get_clan_info_by_param" {"param"} → {"data":[..]}: clans whose id is the text or whose name
//       holds it (case ignored), at most 50. "get_possible_clans" {"country"?} → open and invite-only
//       clans that are not full (of the country when given), at most 20.
//   "get_clan_status" {} → {"clan_status":1}.
//   "subscribe"/"unsubscribe" with "type" "get_full_clan_delta" or "get_clan_requests_delta": the
//       members' connections get the clan's deltas {"clan":{"clan_core"|"clan_members"|
//       "clan_incoming_requests"|"clan_messages":..}} while subscribed.
//   "send_clan_message" {"sender_id","sender_name","text","timeStamp","last_timeStamp"} is answered
//       with {"timestamp":T,"client_timestamp":C}: T the server's time of the message (Unix seconds
//       with milliseconds, as decimal text, never twice the same), C the "timeStamp" that was sent, as
//       decimal text. The message is kept under the sender's player as the connection signed in,
//       never as the payload names it (and in the sender's clan): a "sender_id" other than the
//       signed-in player is refused with {"err_code":1403}, and a "text" that is not a string, or
//       longer than 200 UTF-16 units, gets {"err_code":1400}.
// C is {"clan_core":{"id","name","creator_id","leader_name","limit","limit_clan_officers","type","country","slogan","logo",
// "min_rank","leader_message","members_cnt","scores"},"clan_members":[{"id","nick","role",
// "join_time"}],"clan_incoming_requests":[{"id","name","message","ctime"}]}.
//
// Commands (through server.js's standard input):
//   {"cmd":"clans_reply","event":E,"data":{..},"times":N?}   the next answers to E are data (with the
//                                  request's "req_id"); {"err_code":N,...} scripts an error answer
//   {"cmd":"clans_messages"}       reports {"type":"clans_messages","messages":[{"player","name","text",
//                                  "time","client_time"}]}
//   {"cmd":"clans_list"}           reports {"type":"clans_list","clans":[{"id","name","type","creator",
//                                  "members":[{"id","role"}],"requests":[ids]}]}
//   {"cmd":"clans_reset"}          forget scripts, messages and clans
// Only with --game, as the other game modules.
const fs = require('fs');
const path = require('path');
const guard = require('./guard');

const enabled = process.argv.includes('--game');
const ERR_NOT_SENDER = 1403;
const ERR_UNKNOWN_CLAN = 1702;
const ERR_NO_RIGHT = 1703;
const ERR_REQUEST_GONE = 1705;
const ERR_FULL = 1707;
const ERR_IN_A_CLAN = 1708;
const MAX_TEXT = 200;
const MAX_NAME = 30;
const MAX_SLOGAN = 200;
const DEFAULT_LIMIT = 30;
// How many officers a clan may have; the client refuses a promotion to officer at the limit.
const OFFICER_LIMIT = 5;
// Kept messages at most; the oldest go first.
const MAX_KEPT = 1000;
const MAX_CLAN_MESSAGES = 100;
const LEADER = 1;
const OFFICER = 2;
const MEMBER = 0;

const CLAN_EVENTS = [
  'create_clan', 'change_clan_params', 'change_clan_role', 'join_clan', 'leave_clan', 'kick_from_clan',
  'delete_clan', 'ask_to_join_clan', 'accept_request_to_join_clan', 'reject_request_to_join_clan',
  'get_full_clan', 'get_short_clan', 'get_clan_info', 'get_clan_info_by_param', 'get_possible_clans',
  'get_clan_status',
];
const TOPICS = new Set(['get_full_clan_delta', 'get_clan_requests_delta']);

module.exports = function attachClans(sio, out, progress, slots) {
  let scripts = [];
  let messages = [];
  let last = 0;
  let clans = new Map(); // id -> clan
  let nextId = 100;
  const sockets = new Set();
  // A player's total trophies, as the leaderboards know them.
  let trophiesOf = () => 0;

  function file() {
    return path.join(progress.folder(), 'clans.json');
  }

  function load() {
    let text;
    try {
      text = fs.readFileSync(file(), 'utf8');
    } catch (e) {
      return;
    }
    try {
      const stored = guard.withoutForbiddenKeys(JSON.parse(text));
      for (const c of Array.isArray(stored.clans) ? stored.clans : []) {
        if (c && typeof c.id === 'string' && Array.isArray(c.members)) clans.set(c.id, c);
      }
      if (Number.isInteger(stored.nextId)) nextId = stored.nextId;
    } catch (e) {
      process.stderr.write('[clans] ' + file() + ' is not readable, starting without clans: ' + e.message + '\n');
    }
  }

  function save() {
    const target = file();
    const tmp = target + '.tmp';
    fs.writeFileSync(tmp, JSON.stringify({ nextId, clans: [...clans.values()] }));
    fs.renameSync(tmp, target);
  }

  function scripted(event) {
    return guard.takeScript(scripts, event);
  }

  // Seconds with three decimals, strictly increasing.
  function serverTime() {
    last = Math.max(Date.now(), last + 1);
    return (last / 1000).toFixed(3);
  }

  function nickOf(id) {
    const record = slots && slots.recordOf(id);
    return record && typeof record.nick === 'string' ? record.nick : id;
  }

  function clanOf(player) {
    for (const c of clans.values()) if (c.members.some((m) => m.id === player)) return c;
    return null;
  }

  function memberOf(clan, player) {
    return clan ? clan.members.find((m) => m.id === player) || null : null;
  }

  function leads(clan, player) {
    const m = memberOf(clan, player);
    return !!m && (m.role === LEADER || m.role === OFFICER);
  }

  function core(c) {
    const leader = c.members.find((m) => m.role === LEADER);
    return {
      id: c.id, name: c.name, creator_id: c.creator, leader_name: leader ? nickOf(leader.id) : '', limit: c.limit,
      limit_clan_officers: OFFICER_LIMIT, type: c.type, country: c.country, slogan: c.slogan, logo: c.logo, min_rank: c.min_rank,
      leader_message: c.leader_message, members_cnt: c.members.length, scores: trophies(c),
    };
  }

  function trophies(c) {
    return c.members.reduce((sum, m) => sum + (trophiesOf(m.id) || 0), 0);
  }

  function members(c) {
    return c.members.map((m) => ({ id: m.id, nick: nickOf(m.id), role: m.role, join_time: m.join_time }));
  }

  function full(c, after) {
    const people = (c.messages || [])
      .filter((m) => Number(m.time) > after)
      .map((m) => ({ [m.time]: { sender_id: m.player, sender_name: m.name, text: m.text } }));
    const clan = { clan_core: core(c), clan_members: members(c), clan_incoming_requests: c.requests.slice() };
    if (people.length) clan.clan_messages = { people_messages: people };
    return { clan };
  }

  function short(c, player) {
    return {
      clan_core: core(c), clan_members: members(c),
      has_request: c.requests.some((r) => r.id === player) ? 1 : 0,
    };
  }

  // Sends a delta to the clan's members subscribed to the topic (only to its leaders for requests).
  function push(c, topic, clanDelta) {
    for (const s of sockets) {
      if (!s.data.clanTopics || !s.data.clanTopics.has(topic)) continue;
      const player = progress.playerOf(s);
      if (!memberOf(c, player)) continue;
      if (topic === 'get_clan_requests_delta' && !leads(c, player)) continue;
      s.emit(topic, { clan: clanDelta });
    }
  }

  function tell(player, body) {
    for (const s of sockets) if (progress.playerOf(s) === player) s.emit('change_clan_state', body);
  }

  const str = (v, max) => typeof v === 'string' && v.length <= max;
  const int = (v) => Number.isInteger(v) && v >= 0 && v <= 1000000000;

  function oldest(list) {
    return list.reduce((a, b) => (a === null || b.join_time < a.join_time ? b : a), null);
  }

  function removeMember(c, player) {
    c.members = c.members.filter((m) => m.id !== player);
    if (c.members.length === 0) {
      clans.delete(c.id);
      return;
    }
    if (!c.members.some((m) => m.role === LEADER)) {
      const heir = oldest(c.members.filter((m) => m.role === OFFICER)) || oldest(c.members);
      heir.role = LEADER;
      c.creator = heir.id;
      push(c, 'get_full_clan_delta', { clan_core: { creator_id: heir.id }, clan_members: [{ id: heir.id, role: LEADER, delta: 0 }] });
    }
    push(c, 'get_full_clan_delta', { clan_core: { members_cnt: c.members.length }, clan_members: [{ id: player, delta: -1 }] });
  }

  function addMember(c, player) {
    const now = Math.floor(Date.now() / 1000);
    c.members.push({ id: player, role: MEMBER, join_time: now });
    c.requests = c.requests.filter((r) => r.id !== player);
    push(c, 'get_full_clan_delta', {
      clan_core: { members_cnt: c.members.length },
      clan_members: [{ id: player, nick: nickOf(player), role: MEMBER, join_time: now, delta: 1 }],
    });
  }

  // The answers: an object, or an error code.
  const handlers = {
    create_clan(p, player) {
      if (clanOf(player)) return ERR_IN_A_CLAN;
      if (typeof p.name !== 'string' || p.name.trim().length === 0 || p.name.length > MAX_NAME) return ERR_IN_A_CLAN;
      const type = p.type === undefined ? 1 : p.type;
      if (![1, 2, 3].includes(type)) return guard.ERR_REFUSED;
      if (p.slogan !== undefined && !str(p.slogan, MAX_SLOGAN)) return guard.ERR_REFUSED;
      if (p.country !== undefined && !str(p.country, 8)) return guard.ERR_REFUSED;
      if ((p.logo !== undefined && !int(p.logo)) || (p.min_rank !== undefined && !int(p.min_rank))) return guard.ERR_REFUSED;
      const id = String(nextId++);
      const c = {
        id, name: p.name, creator: player, type, limit: DEFAULT_LIMIT, country: p.country || '', slogan: p.slogan || '',
        logo: p.logo || 0, min_rank: p.min_rank || 0, leader_message: '',
        members: [{ id: player, role: LEADER, join_time: Math.floor(Date.now() / 1000) }], requests: [], messages: [],
      };
      clans.set(id, c);
      return { data: full(c, Infinity) };
    },
    change_clan_params(p, player) {
      const c = clans.get(guard.idText(p.clan_id));
      if (!c) return ERR_UNKNOWN_CLAN;
      if (!leads(c, player)) return ERR_NO_RIGHT;
      const changed = {};
      for (const key of ['name', 'country', 'slogan', 'leader_message']) {
        if (p[key] === undefined) continue;
        if (!str(p[key], key === 'name' ? MAX_NAME : MAX_SLOGAN) || (key === 'name' && !p.name.trim())) return guard.ERR_REFUSED;
        changed[key] = p[key];
      }
      for (const key of ['logo', 'min_rank', 'type', 'limit']) {
        if (p[key] === undefined) continue;
        if (!int(p[key]) || (key === 'type' && ![1, 2, 3].includes(p.type)) || (key === 'limit' && (p.limit < c.members.length || p.limit > 100))) {
          return guard.ERR_REFUSED;
        }
        changed[key] = p[key];
      }
      Object.assign(c, changed);
      push(c, 'get_full_clan_delta', { clan_core: changed });
      return {};
    },
    change_clan_role(p, player) {
      const c = clans.get(guard.idText(p.clan_id));
      if (!c) return ERR_UNKNOWN_CLAN;
      const actor = memberOf(c, player);
      const target = memberOf(c, guard.idText(p.player_id));
      if (!actor || !target || target === actor || target.role === LEADER) return ERR_NO_RIGHT;
      if (p.role_id !== MEMBER && p.role_id !== OFFICER) return ERR_NO_RIGHT;
      const allowed = actor.role === LEADER || (actor.role === OFFICER && target.role === MEMBER && p.role_id === OFFICER);
      if (!allowed) return ERR_NO_RIGHT;
      target.role = p.role_id;
      push(c, 'get_full_clan_delta', { clan_members: [{ id: target.id, role: target.role, delta: 0 }] });
      return {};
    },
    join_clan(p, player) {
      const c = clans.get(guard.idText(p.clan_id));
      if (!c) return ERR_UNKNOWN_CLAN;
      if (clanOf(player)) return ERR_IN_A_CLAN;
      if (c.type !== 1) return ERR_NO_RIGHT;
      if (c.members.length >= c.limit) return ERR_FULL;
      addMember(c, player);
      return full(c, Infinity);
    },
    ask_to_join_clan(p, player) {
      const c = clans.get(guard.idText(p.clan_id));
      if (!c) return ERR_UNKNOWN_CLAN;
      if (memberOf(c, player) || clanOf(player)) return ERR_IN_A_CLAN;
      if (c.type !== 3) return ERR_NO_RIGHT;
      if ((p.name !== undefined && !str(p.name, MAX_NAME)) || (p.text !== undefined && !str(p.text, MAX_TEXT))) return guard.ERR_REFUSED;
      if (c.requests.some((r) => r.id === player)) return {};
      const request = { id: player, name: p.name || nickOf(player), message: p.text || '', ctime: serverTime() };
      c.requests.push(request);
      push(c, 'get_clan_requests_delta', { clan_incoming_requests: [Object.assign({ delta: 1 }, request)] });
      return {};
    },
    accept_request_to_join_clan(p, player) {
      const c = clans.get(guard.idText(p.clan_id));
      if (!c) return ERR_UNKNOWN_CLAN;
      if (!leads(c, player)) return ERR_NO_RIGHT;
      const receiver = guard.idText(p.receiver_id);
      if (!c.requests.some((r) => r.id === receiver)) return ERR_REQUEST_GONE;
      if (clanOf(receiver)) {
        c.requests = c.requests.filter((r) => r.id !== receiver);
        return ERR_IN_A_CLAN;
      }
      if (c.members.length >= c.limit) return ERR_FULL;
      addMember(c, receiver);
      push(c, 'get_clan_requests_delta', { clan_incoming_requests: [{ id: receiver, delta: -1 }] });
      tell(receiver, { added_clan: c.id, clan_id: c.id, state: 'joined' });
      return {};
    },
    reject_request_to_join_clan(p, player) {
      const c = clans.get(guard.idText(p.clan_id));
      if (!c) return ERR_UNKNOWN_CLAN;
      if (!leads(c, player)) return ERR_NO_RIGHT;
      const receiver = guard.idText(p.receiver_id);
      c.requests = c.requests.filter((r) => r.id !== receiver);
      push(c, 'get_clan_requests_delta', { clan_incoming_requests: [{ id: receiver, delta: -1 }] });
      return {};
    },
    leave_clan(p, player) {
      const c = clans.get(guard.idText(p.clan_id));
      if (!c || !memberOf(c, player)) return ERR_UNKNOWN_CLAN;
      removeMember(c, player);
      return {};
    },
    kick_from_clan(p, player) {
      const c = clanOf(player);
      if (!c || String(p.clan_id) !== c.id) return ERR_UNKNOWN_CLAN;
      const actor = memberOf(c, player);
      const target = memberOf(c, guard.idText(p.player_id));
      if (!target || target === actor || target.role === LEADER) return ERR_NO_RIGHT;
      if (!(actor.role === LEADER || (actor.role === OFFICER && target.role === MEMBER))) return ERR_NO_RIGHT;
      removeMember(c, target.id);
      tell(target.id, { removed_clan: c.id, clan_id: c.id, state: 'kicked' });
      return {};
    },
    delete_clan(p, player) {
      if (guard.idText(p.player_id) !== player) return ERR_NOT_SENDER;
      const c = clans.get(guard.idText(p.clan_id));
      if (!c) return ERR_UNKNOWN_CLAN;
      const m = memberOf(c, player);
      if (!m || m.role !== LEADER) return ERR_NO_RIGHT;
      push(c, 'get_full_clan_delta', { clan_core: { delta: -1 } });
      clans.delete(c.id);
      return {};
    },
    get_full_clan(p, player) {
      const c = clanOf(player);
      if (!c) return {};
      const after = typeof p.last_timeStamp === 'number' && Number.isFinite(p.last_timeStamp) ? p.last_timeStamp : 0;
      return full(c, after);
    },
    get_short_clan(p) {
      const reply = { full: true };
      for (const id of Array.isArray(p.clan_ids) ? p.clan_ids : []) {
        const c = clans.get(guard.idText(id));
        if (c) reply[c.id] = { clan: { clan_core: core(c) } };
      }
      return reply;
    },
    get_clan_info(p, player) {
      const data = [];
      for (const id of Array.isArray(p.clan_ids) ? p.clan_ids.slice(0, 100) : []) {
        const c = clans.get(guard.idText(id));
        if (c) data.push(short(c, player));
      }
      return { data };
    },
    get_clan_info_by_param(p, player) {
      if (p.param !== undefined && !str(p.param, MAX_NAME)) return guard.ERR_REFUSED;
      const text = (p.param || '').toLowerCase();
      const data = [...clans.values()]
        .filter((c) => c.id === p.param || (text && c.name.toLowerCase().includes(text)))
        .slice(0, 50)
        .map((c) => short(c, player));
      return { data };
    },
    get_possible_clans(p, player) {
      if (p.country !== undefined && !str(p.country, 8)) return guard.ERR_REFUSED;
      const data = [...clans.values()]
        .filter((c) => c.type !== 2 && c.members.length < c.limit && (!p.country || c.country === p.country))
        .slice(0, 20)
        .map((c) => short(c, player));
      return { data };
    },
    get_clan_status() {
      return { clan_status: 1 };
    },
  };

  function problem(p, player) {
    if (!player) return guard.ERR_NOT_SIGNED_IN;
    if (typeof p.text !== 'string' || p.text.length > MAX_TEXT) return guard.ERR_REFUSED;
    if (typeof p.timeStamp !== 'number' || !Number.isFinite(p.timeStamp)) return guard.ERR_REFUSED;
    if (guard.idText(p.sender_id) !== player) return ERR_NOT_SENDER;
    return 0;
  }

  if (enabled) load();

  sio.on('connection', (socket) => {
    if (!enabled) return;
    sockets.add(socket);
    socket.data.clanTopics = new Set();
    socket.on('disconnect', () => sockets.delete(socket));
    for (const event of CLAN_EVENTS) {
      socket.on(event, (payload) => {
        const p = payload && typeof payload === 'object' && !Array.isArray(payload) ? payload : {};
        const script = scripted(event);
        let reply;
        if (script) {
          reply = Object.assign({}, script.data || {});
        } else {
          const player = progress.playerOf(socket);
          const answer = player ? handlers[event](p, player) : guard.ERR_NOT_SIGNED_IN;
          reply = typeof answer === 'number' ? { err_code: answer } : answer;
          if (typeof answer !== 'number' && !event.startsWith('get_')) save();
        }
        reply.req_id = p.req_id;
        socket.emit(event, reply);
      });
    }
    socket.on('subscribe', (payload) => {
      if (!payload || !TOPICS.has(payload.type)) return;
      socket.data.clanTopics.add(payload.type);
      socket.emit('subscribe', { req_id: payload.req_id });
    });
    socket.on('unsubscribe', (payload) => {
      if (!payload || !TOPICS.has(payload.type)) return;
      socket.data.clanTopics.delete(payload.type);
      socket.emit('unsubscribe', { req_id: payload.req_id });
    });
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
          const name = typeof p.sender_name === 'string' ? p.sender_name.slice(0, MAX_NAME) : '';
          const kept = { player, name, text: p.text, time, client_time: p.timeStamp };
          messages.push(kept);
          if (messages.length > MAX_KEPT) messages.splice(0, messages.length - MAX_KEPT);
          const c = clanOf(player);
          if (c) {
            c.messages = (c.messages || []).concat([kept]).slice(-MAX_CLAN_MESSAGES);
            save();
            push(c, 'get_full_clan_delta', {
              clan_messages: { people_messages: [{ [time]: { sender_id: player, sender_name: name, text: p.text } }] },
            });
          }
          reply = { timestamp: time, client_timestamp: String(p.timeStamp) };
        }
      }
      reply.req_id = p.req_id;
      socket.emit('send_clan_message', reply);
    });
  });

  // The clans board's rows of a region ("ALL": every region), with the trophies of each member.
  function boardRows(region) {
    return [...clans.values()]
      .filter((c) => region === 'ALL' || c.country === region)
      .map((c) => ({ id: c.id, name: c.name, scores: trophies(c), cm_cnt: c.members.length }))
      .sort((a, b) => b.scores - a.scores);
  }

  function command(c) {
    switch (c.cmd) {
      case 'clans_reply':
        scripts.push({ event: c.event, data: c.data, times: c.times });
        return true;
      case 'clans_messages':
        out({ type: 'clans_messages', messages });
        return true;
      case 'clans_list':
        out({
          type: 'clans_list',
          clans: [...clans.values()].map((k) => ({
            id: k.id, name: k.name, type: k.type, creator: k.creator,
            members: k.members.map((m) => ({ id: m.id, role: m.role })), requests: k.requests.map((r) => r.id),
          })),
        });
        return true;
      case 'clans_reset':
        scripts = [];
        messages = [];
        clans = new Map();
        if (enabled) save();
        return true;
      default:
        return false;
    }
  }

  return {
    command,
    boardRows,
    setTrophiesSource(fn) {
      trophiesOf = fn;
    },
  };
};
