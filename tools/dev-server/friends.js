'use strict';
// The friends and the presence of the local game server, between the players signed in to one run;
// each player's lists are kept in <data>/friends-<player>.json (beside the slots files), so a
// restart keeps friendships. The acting player is always the signed-in one of the connection, never
// a payload's, and a request changes only the lists that the acting player's action concerns.
//
// Requests (answered under their own event with the request's "req_id"; {"err_code":1419} when not
// signed in, {"err_code":1400} for a malformed or disallowed one, which changes nothing):
//   "friend_request" {"whom","type":0,"origin"}  an invitation; when whom had invited the sender, a
//        friendship ("friend_added" {"id": the other} pushed to both). Else whom gets "friend_invites"
//        {"delta":1,"incoming":[{"id","o"}]}. Not to oneself, a friend, or past 100 friends.
//   "accept_friend" {"acceptee_id"}   only an invitation the sender received; both get "friend_added"
//   "reject_invite_friendship" {"rejectee_id"}  the inviter gets "outcoming_invite_rejected" {"id"}
//   "reject_friendship" {"rejectee_id"}  ends a friendship; both get "friend_removed" {"id": the other}
//   "possible_friends_list" {"local_ids"?,"played"?,"teamed"?}  answers "local_users", "teamed",
//        "played" (each [{"id",...public record}], known players who are neither the sender nor friends)
//        and "facebook_users" []
//   "update_player_online" {"online_status",...}  the sender's presence, pushed as "player_online"
//        {id:{"online_status"}} to the connections watching it; a player without connections is 1 (offline)
// Topics ("subscribe"/"unsubscribe" {"type"}): "friends_list" (answered with "friends_list" {"friends"}),
// "friend_invites" (answered with "friend_invites" {"incoming":[{"id","o"}],"outcoming":[{"id"}]}),
// "player_online" {"list":[ids]} (answered with the listed players' statuses; "-1" unwatches all).
// Commands (standard input): {"cmd":"friends_reply","event":E,"data":{..},"times":N?} scripts the next
// answers to E; {"cmd":"friends_state"} reports {"type":"friends","players":{p:{"friends","incoming",
// "outgoing"}},"online":{p:status}}; {"cmd":"friends_reset"} forgets scripts and the lists kept in memory.
// Only with --game, as the other game modules.
const fs = require('fs');
const guard = require('./guard');

const enabled = process.argv.includes('--game');
const MAX_FRIENDS = 100;
const MAX_ID = 64;
const MAX_LIST = 100;
const OFFLINE = 1;
const TOPICS = new Set(['friends_list', 'friend_invites', 'player_online']);

const object = guard.isObject;

function validId(v) {
  const id = guard.idText(v);
  return id && id.length <= MAX_ID ? id : null;
}

module.exports = function attachFriends(sio, out, progress, slots) {
  let scripts = [];
  let lists = new Map(); // player -> { friends:Set, incoming:Map(id -> origin), outgoing:Set }
  const online = new Map(); // player -> status
  const watching = new Map(); // socket id -> Set of watched players
  const topics = new Map(); // socket id -> Set of topics

  function scripted(event) {
    return guard.takeScript(scripts, event);
  }

  function file(player) {
    return progress.playerFile('friends-', player, '.json');
  }

  function listsOf(player) {
    let l = lists.get(player);
    if (l) return l;
    l = { friends: new Set(), incoming: new Map(), outgoing: new Set() };
    try {
      const s = JSON.parse(fs.readFileSync(file(player), 'utf8'));
      if (s && s.player === player) {
        for (const id of s.friends || []) if (validId(id)) l.friends.add(id);
        for (const [id, o] of Object.entries(s.incoming || {})) if (validId(id) && Number.isInteger(o)) l.incoming.set(id, o);
        for (const id of s.outgoing || []) if (validId(id)) l.outgoing.add(id);
      }
    } catch (e) {
      if (e.code !== 'ENOENT') out({ type: 'error', message: 'unreadable friends of ' + player });
    }
    lists.set(player, l);
    return l;
  }

  function save(player) {
    const l = listsOf(player);
    const data = { player, friends: [...l.friends], incoming: Object.fromEntries(l.incoming), outgoing: [...l.outgoing] };
    fs.writeFileSync(file(player), JSON.stringify(data));
  }

  function socketsOf(player) {
    return [...sio.sockets.values()].filter((s) => progress.playerOf(s) === player);
  }

  function pushTo(player, event, data, topic) {
    for (const s of socketsOf(player)) if (!topic || (topics.get(s.id) || new Set()).has(topic)) s.emit(event, data);
  }

  function statusOf(player) {
    return socketsOf(player).length ? online.get(player) || OFFLINE : OFFLINE;
  }

  function pushStatus(player) {
    const data = { [player]: { online_status: statusOf(player) } };
    for (const s of sio.sockets.values()) if ((watching.get(s.id) || new Set()).has(player)) s.emit('player_online', data);
  }

  function befriend(a, b) {
    const la = listsOf(a);
    const lb = listsOf(b);
    la.friends.add(b);
    lb.friends.add(a);
    for (const [x, y] of [[la, b], [lb, a]]) {
      x.incoming.delete(y);
      x.outgoing.delete(y);
    }
    save(a);
    save(b);
  }

  function invitesOf(player) {
    const l = listsOf(player);
    return {
      incoming: [...l.incoming].map(([id, o]) => ({ id, o })),
      outcoming: [...l.outgoing].map((id) => ({ id })),
    };
  }

  function publicList(ids, player) {
    if (!Array.isArray(ids)) return [];
    const mine = listsOf(player).friends;
    const seen = new Set();
    const list = [];
    for (const v of ids.slice(0, MAX_LIST)) {
      const id = validId(v);
      if (!id || id === player || mine.has(id) || seen.has(id)) continue;
      const record = slots.recordOf(id);
      if (!record) continue;
      seen.add(id);
      list.push(Object.assign({}, record, { id }));
    }
    return list;
  }

  const handlers = {
    friend_request(p, player) {
      const whom = validId(p.whom);
      if (!whom || whom === player || p.type !== 0 || !Number.isInteger(p.origin) || p.origin < 0 || p.origin > 6) return { err_code: guard.ERR_REFUSED };
      const mine = listsOf(player);
      if (mine.friends.has(whom) || mine.friends.size >= MAX_FRIENDS) return { err_code: guard.ERR_REFUSED };
      if (mine.incoming.has(whom)) {
        if (listsOf(whom).friends.size >= MAX_FRIENDS) return { err_code: guard.ERR_REFUSED };
        befriend(player, whom);
        pushTo(whom, 'friend_added', { id: player });
        pushTo(player, 'friend_added', { id: whom });
        return {};
      }
      mine.outgoing.add(whom);
      listsOf(whom).incoming.set(player, p.origin);
      save(player);
      save(whom);
      pushTo(whom, 'friend_invites', { delta: 1, incoming: [{ id: player, o: p.origin }] }, 'friend_invites');
      return {};
    },
    accept_friend(p, player) {
      const id = validId(p.acceptee_id);
      if (!id || !listsOf(player).incoming.has(id)) return { err_code: guard.ERR_REFUSED };
      if (listsOf(player).friends.size >= MAX_FRIENDS || listsOf(id).friends.size >= MAX_FRIENDS) return { err_code: guard.ERR_REFUSED };
      befriend(player, id);
      pushTo(id, 'friend_added', { id: player });
      pushTo(player, 'friend_added', { id });
      return {};
    },
    reject_invite_friendship(p, player) {
      const id = validId(p.rejectee_id);
      if (!id || !listsOf(player).incoming.has(id)) return { err_code: guard.ERR_REFUSED };
      listsOf(player).incoming.delete(id);
      listsOf(id).outgoing.delete(player);
      save(player);
      save(id);
      pushTo(id, 'outcoming_invite_rejected', { id: player });
      return {};
    },
    reject_friendship(p, player) {
      const id = validId(p.rejectee_id);
      if (!id || !listsOf(player).friends.has(id)) return { err_code: guard.ERR_REFUSED };
      listsOf(player).friends.delete(id);
      listsOf(id).friends.delete(player);
      save(player);
      save(id);
      pushTo(id, 'friend_removed', { id: player });
      pushTo(player, 'friend_removed', { id });
      return {};
    },
    possible_friends_list(p, player) {
      for (const k of ['local_ids', 'played', 'teamed', 'ids']) if (p[k] !== undefined && !Array.isArray(p[k])) return { err_code: guard.ERR_REFUSED };
      return {
        local_users: publicList(p.local_ids, player),
        teamed: publicList(p.teamed, player),
        played: publicList(p.played, player),
        facebook_users: [],
      };
    },
    update_player_online(p, player) {
      if (p.online_status !== undefined) {
        if (!Number.isInteger(p.online_status) || p.online_status < 0 || p.online_status > 7) return { err_code: guard.ERR_REFUSED };
        online.set(player, p.online_status);
        pushStatus(player);
      }
      return {};
    },
  };

  sio.on('connection', (socket) => {
    if (!enabled) return;
    topics.set(socket.id, new Set());
    watching.set(socket.id, new Set());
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
      const player = progress.playerOf(socket);
      if (!player) return;
      topics.get(socket.id).add(payload.type);
      socket.emit('subscribe', { req_id: guard.reqIdOf(payload) });
      if (payload.type === 'friends_list') socket.emit('friends_list', { friends: [...listsOf(player).friends] });
      if (payload.type === 'friend_invites') socket.emit('friend_invites', invitesOf(player));
      if (payload.type === 'player_online' && Array.isArray(payload.list)) {
        const watched = watching.get(socket.id);
        const data = {};
        for (const v of payload.list.slice(0, MAX_LIST)) {
          const id = validId(v);
          if (!id || id === player) continue;
          watched.add(id);
          data[id] = { online_status: statusOf(id) };
        }
        socket.emit('player_online', data);
      }
    });
    socket.on('unsubscribe', (payload) => {
      if (!object(payload) || !TOPICS.has(payload.type)) return;
      if (payload.type !== 'player_online') {
        topics.get(socket.id).delete(payload.type);
      } else if (Array.isArray(payload.list)) {
        const watched = watching.get(socket.id);
        for (const v of payload.list.slice(0, MAX_LIST)) {
          if (v === '-1') watched.clear();
          else watched.delete(guard.idText(v));
        }
      }
      socket.emit('unsubscribe', { req_id: guard.reqIdOf(payload) });
    });
    socket.on('disconnect', () => {
      const player = progress.playerOf(socket);
      topics.delete(socket.id);
      watching.delete(socket.id);
      if (player && !socketsOf(player).some((s) => s.id !== socket.id)) {
        online.delete(player);
        pushStatus(player);
      }
    });
  });

  function command(c) {
    switch (c.cmd) {
      case 'friends_reply':
        scripts.push({ event: c.event, data: c.data, times: c.times });
        return true;
      case 'friends_state': {
        const players = {};
        for (const [p, l] of lists) players[p] = { friends: [...l.friends], incoming: [...l.incoming.keys()], outgoing: [...l.outgoing] };
        out({ type: 'friends', players, online: Object.fromEntries(online) });
        return true;
      }
      case 'friends_reset':
        scripts = [];
        lists = new Map();
        return true;
      default:
        return false;
    }
  }

  return { command };
};
