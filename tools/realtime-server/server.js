'use strict';
// The self-hosted realtime service: Colyseus rooms of one type (./QuilRoom.js) with the in-process
// hub's rules, on loopback. Connect and join are HTTP requests; a join answers with a seat
// reservation that the client takes up over the room's WebSocket (PROTOCOL.md).
//
//   node server.js --port 0 [--app-version V] [--seat-seconds S] [--max-frame BYTES] [--plugin MODULE]
//                  [--join-seconds S] [--ready-seconds S]   (the plugin's start time-outs)
//                  [--redis redis://127.0.0.1:PORT] [--public-address HOST:PORT] [--dev] [--quiet]
// Prints {"type":"listening","port":N,"processId":P} once, then log lines. With --redis, several
// processes share one presence and driver: a seat taken through any of them may be in a room of
// another, whose public address the join answer names.
const path = require('path');

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
// Colyseus reads the seat time-out when it loads.
process.env.COLYSEUS_SEAT_RESERVATION_TIME = String(Number(arg('--seat-seconds', '15')));
delete process.env.DEBUG;

const http = require('http');
const crypto = require('crypto');
const { Server, matchMaker } = require('@colyseus/core');
const { WebSocketTransport } = require('@colyseus/ws-transport');
const { unpack } = require('@colyseus/msgpackr');
const { QuilRoom, RoomError, serverTime, pack } = require('./QuilRoom');
const V = require('./values');
const log = require('./log');
const plugins = require('./plugin');

const host = '127.0.0.1';
const port = Number(arg('--port', '0'));
const dev = process.argv.includes('--dev');
let appVersion = arg('--app-version', '');
log.setQuiet(process.argv.includes('--quiet'));

const pluginModule = arg('--plugin', '');
const configured = pluginModule ? require(path.resolve(pluginModule)) : plugins;
if (typeof configured.configure === 'function') {
  configured.configure({ joinSeconds: arg('--join-seconds', ''), readySeconds: arg('--ready-seconds', '') });
}
let devPluginMode = '';
QuilRoom.configure({
  maxFrame: Number(arg('--max-frame', String(64 * 1024))),
  pluginFactory: (room, options) =>
    devPluginMode ? plugins.createRecording(devPluginMode)(room, options) : configured.create(room, options),
});

const JoinMode = Object.freeze({ Create: 0, Join: 1, JoinOrCreate: 2, Random: 3 });
const MaxName = 128;
const MaxBody = 256 * 1024;
const NotFound = 32758;
const Exists = 32766;
const NoRandom = 32760;
const Malformed = -1;

// A name Colyseus can carry in the room's address: itself when it fits, otherwise encoded.
function roomIdOf(name) {
  if (/^[A-Za-z0-9_-]{1,64}$/.test(name) && !name.startsWith('_b64')) return name;
  return '_b64' + Buffer.from(name, 'utf8').toString('base64url');
}

function send(res, status, obj) {
  res.writeHead(status, { 'content-type': 'application/json' });
  res.end(JSON.stringify(obj));
}

function readJson(req) {
  return new Promise((resolve) => {
    let size = 0;
    const chunks = [];
    req.on('data', (c) => {
      size += c.length;
      if (size > MaxBody) {
        resolve(undefined);
        req.destroy();
        return;
      }
      chunks.push(c);
    });
    req.on('end', () => {
      try {
        const body = JSON.parse(Buffer.concat(chunks).toString('utf8'));
        resolve(body !== null && typeof body === 'object' && !Array.isArray(body) ? body : undefined);
      } catch {
        resolve(undefined);
      }
    });
    req.on('error', () => resolve(undefined));
  });
}

// A tagged table given as base64 msgpack; throws ShapeError when it is not one.
function tableOf(b64) {
  if (b64 === undefined || b64 === '') return [];
  if (typeof b64 !== 'string') throw new V.ShapeError('a table is not base64 text');
  let t;
  try {
    t = unpack(Buffer.from(b64, 'base64'));
  } catch (e) {
    throw new V.ShapeError('a table is not msgpack');
  }
  V.checkTable(t);
  return t;
}
const str = (v, max = MaxName) => typeof v === 'string' && Buffer.byteLength(v) <= max;

// Joins and creates of one name run one after the other, so that two creates cannot both win.
const nameQueues = new Map();
function serialised(name, fn) {
  const prev = nameQueues.get(name) || Promise.resolve();
  const next = prev.then(fn, fn);
  const tail = next.catch(() => {});
  nameQueues.set(name, tail);
  tail.then(() => {
    if (nameQueues.get(name) === tail) nameQueues.delete(name);
  });
  return next;
}

// Across processes the name queue above does not reach: a create takes the name in the presence
// first (a short-lived counter; the first to raise it creates), the others wait for the listing.
const CreateClaimSeconds = 5;
async function claimCreate(roomId) {
  const key = `quil:create:${roomId}`;
  const n = await matchMaker.presence.incr(key);
  if (n === 1) await matchMaker.presence.expire(key, CreateClaimSeconds);
  return n === 1;
}
async function releaseCreate(roomId) {
  await matchMaker.presence.del(`quil:create:${roomId}`);
}

async function findRoom(roomId) {
  const found = await matchMaker.query({ name: 'quil', roomId });
  return found.length ? found[0] : undefined;
}

async function admit(listing, sessionId, joinOptions) {
  try {
    return await matchMaker.remoteRoomCall(listing.roomId, 'admit', [sessionId, joinOptions]);
  } catch (e) {
    return RoomError.Gone;
  }
}

async function join(body) {
  const mode = body.mode;
  if (!Number.isInteger(mode) || mode < 0 || mode > 3) return { error: Malformed, message: 'unknown join mode' };
  if (!str(body.userId) || !str(body.nickName) || (body.name !== undefined && typeof body.name !== 'string')) {
    return { error: Malformed, message: 'malformed join request' };
  }
  if (appVersion && body.appVersion !== appVersion) return { error: Malformed, message: 'invalid version' };
  let name = body.name || '';
  if (Buffer.byteLength(name) > MaxName) {
    return mode === JoinMode.Create
      ? { error: Exists, message: 'room name too long' }
      : { error: NotFound, message: 'room name too long' };
  }
  let properties;
  let options;
  try {
    properties = tableOf(body.properties);
    const o = body.options || {};
    if (typeof o !== 'object' || Array.isArray(o)) throw new V.ShapeError('options are not an object');
    if (o.pluginOptions !== undefined && !str(o.pluginOptions, 64 * 1024)) throw new V.ShapeError('plugin options');
    options = {
      isOpen: o.isOpen !== false,
      isVisible: o.isVisible !== false,
      maxPlayers: Number.isInteger(o.maxPlayers) && o.maxPlayers > 0 ? o.maxPlayers : 0,
      pluginOptions: o.pluginOptions || '',
      properties: tableOf(o.properties),
    };
  } catch (e) {
    if (!(e instanceof V.ShapeError)) throw e;
    return { error: Malformed, message: e.message };
  }
  if (mode === JoinMode.Create && !name) name = `room-${crypto.randomBytes(6).toString('hex')}`;
  const joinOptions = { userId: body.userId, nickName: body.nickName, properties };
  const sessionId = crypto.randomBytes(12).toString('base64url');
  // `address`: where the room's process takes its sockets, when the processes say (scale-out).
  const answer = (listing, created) => {
    const a = { roomId: listing.roomId, processId: listing.processId, sessionId, name: nameOf(listing, name), created, time: serverTime() };
    if (listing.publicAddress) a.address = listing.publicAddress;
    if (shared) {
      log.info(`seat in room "${a.name}" for user "${body.userId}" reserved through process ${matchMaker.processId}; ` +
               `the room is on process ${listing.processId}${listing.processId === matchMaker.processId ? ' (this one)' : ' (another)'}`);
    }
    return a;
  };

  if (mode === JoinMode.Random) {
    const rooms = await matchMaker.query({ name: 'quil', private: false, locked: false });
    rooms.sort((a, b) => (a.createdAt > b.createdAt ? 1 : a.createdAt < b.createdAt ? -1 : 0));
    for (const r of rooms) {
      if ((await admit(r, sessionId, joinOptions)) === 0) return answer(r, false);
    }
    return { error: NoRandom, message: 'No open room to join' };
  }

  const roomId = roomIdOf(name);
  return serialised(roomId, async () => {
    for (let attempt = 0; attempt < 50; attempt++) {
      let listing = await findRoom(roomId);
      let created = false;
      if (listing && mode === JoinMode.Create) return { error: Exists, message: 'A room with this name already exists' };
      if (!listing && mode === JoinMode.Join) return { error: NotFound, message: 'No room with this name' };
      if (!listing) {
        if (!(await claimCreate(roomId))) {
          // Another process is creating it: look again shortly.
          await new Promise((r) => setTimeout(r, 20));
          continue;
        }
        try {
          listing = await findRoom(roomId);
          if (!listing) {
            listing = await matchMaker.createRoom('quil', { roomId, name, options });
            created = true;
          }
        } finally {
          await releaseCreate(roomId);
        }
        if (!created && mode === JoinMode.Create) return { error: Exists, message: 'A room with this name already exists' };
      }
      const code = await admit(listing, sessionId, { ...joinOptions, created });
      if (code === RoomError.Gone) {
        // The room is being disposed: look again once it has gone.
        await new Promise((r) => setTimeout(r, 20));
        continue;
      }
      if (code !== 0) {
        const text = {
          [RoomError.RoomFull]: 'Room full',
          [RoomError.RoomClosed]: 'Room closed',
          [RoomError.ActiveUser]: 'Found an active player with the same user id in the room',
        }[code] || 'refused';
        return { error: code, message: text };
      }
      return answer(listing, created);
    }
    return { error: NotFound, message: 'the room did not settle' };
  });
}

function nameOf(listing, fallback) {
  if (!listing.roomId.startsWith('_b64')) return listing.roomId;
  try {
    return Buffer.from(listing.roomId.slice(4), 'base64url').toString('utf8');
  } catch {
    return fallback;
  }
}

// ---- test control (--dev) --------------------------------------------------------------------

function localRoom(name) {
  return name === undefined ? undefined : matchMaker.getLocalRoomById(roomIdOf(String(name)));
}

function b64(v) {
  return Buffer.from(pack(v)).toString('base64');
}

async function devRoute(what, body) {
  const room = localRoom(body.room);
  const api = room && room.pluginApi();
  switch (what) {
    case 'plugin':
      devPluginMode = body.mode === 'echo' ? 'echo' : body.mode === 'record' ? 'record' : '';
      return { ok: true };
    case 'version':
      appVersion = typeof body.appVersion === 'string' ? body.appVersion : '';
      return { ok: true };
    case 'records': {
      if (!room) return { ok: false };
      const r = room.plugin && room.plugin.records;
      if (!r) return { ok: false };
      return {
        ok: true,
        joined: r.joined,
        left: r.left,
        eventCodes: r.eventCodes,
        calls: r.calls.map((c) => ({ sender: c.sender, viewId: c.call.viewId, code: c.call.code, args: b64(c.call.args) })),
        propertySets: r.propertySets.map((p) => ({ sender: p.sender, actor: p.actor, changes: b64(p.changes) })),
        owner: room.owner,
        cached: room.cache.length,
        actors: room.sortedActors(),
      };
    }
    case 'clear': {
      const r = room && room.plugin && room.plugin.records;
      if (r) for (const k of Object.keys(r)) r[k] = [];
      return { ok: !!r };
    }
    case 'raise': {
      if (!api) return { ok: false };
      const content = unpack(Buffer.from(String(body.content || ''), 'base64'));
      return { ok: api.raiseEvent(body.code, content, body.actors || [], !!body.keep) };
    }
    case 'call': {
      if (!api) return { ok: false };
      const args = body.args ? unpack(Buffer.from(String(body.args), 'base64')) : [];
      V.check([V.Tag.List, args]);
      return { ok: api.sendCall(body.viewId, body.code, args, body.actors || []) };
    }
    case 'open':
      if (!api) return { ok: false };
      api.setOpen(!!body.open);
      return { ok: true };
    case 'drop':
      return { ok: !!api && api.drop(body.actor, body.cause) };
    case 'choke':
      return { ok: !!api && api.choke(body.actor, Number(body.holdMs), Number(body.forMs)) };
    case 'rooms': {
      const rooms = await matchMaker.query({ name: 'quil' });
      return { ok: true, rooms: rooms.map((r) => ({ roomId: r.roomId, processId: r.processId, clients: r.clients })) };
    }
    default:
      return undefined;
  }
}

// ---- HTTP ------------------------------------------------------------------------------------

async function handle(req, res) {
  const url = req.url.split('?')[0];
  if (req.method !== 'POST' || !url.startsWith('/realtime/')) {
    send(res, 404, { error: 'not found' });
    return;
  }
  const body = await readJson(req);
  if (!body) {
    log.error(`${url}: malformed request body dropped`);
    send(res, 400, { error: Malformed, message: 'malformed request' });
    return;
  }
  // The sign-in secret goes no further than here: nothing below logs or keeps it.
  delete body.token;
  try {
    if (url === '/realtime/connect') {
      if (appVersion && body.appVersion !== appVersion) {
        log.info(`connect of user "${String(body.userId).slice(0, MaxName)}" refused: version "${String(body.appVersion).slice(0, 32)}"`);
        send(res, 200, { cause: 7, message: 'invalid version' });
        return;
      }
      send(res, 200, { ok: true, time: serverTime() });
      return;
    }
    if (url === '/realtime/join') {
      const a = await join(body);
      if (a.error !== undefined) {
        if (a.error === Malformed) log.error(`join refused: ${a.message}`);
        else log.info(`join of "${String(body.name).slice(0, MaxName)}" by user "${String(body.userId).slice(0, MaxName)}" refused: ${a.error}`);
      }
      send(res, 200, a);
      return;
    }
    if (dev && url.startsWith('/realtime/dev/')) {
      const a = await devRoute(url.slice('/realtime/dev/'.length), body);
      if (a) {
        send(res, 200, a);
        return;
      }
    }
    send(res, 404, { error: 'not found' });
  } catch (e) {
    log.error(`${url} failed: ${e.stack || e.message}`);
    send(res, 500, { error: Malformed, message: 'failed' });
  }
}

const httpServer = http.createServer();
let publicAddress = arg('--public-address', '');
const redisUrl = arg('--redis', '');
const shared = !!redisUrl;
if (shared && !/^redis:\/\/(127\.0\.0\.1|localhost):\d{1,5}(\/\d+)?$/.test(redisUrl)) {
  log.error('--redis takes redis://127.0.0.1:PORT (the service runs on loopback)');
  process.exit(2);
}
// A join answer must name the process holding the room: its own port unless told otherwise.
if (shared && !publicAddress && port > 0) publicAddress = `${host}:${port}`;
if (shared && !publicAddress) {
  log.error('--redis needs a fixed --port (or --public-address): a join answer names the process holding the room');
  process.exit(2);
}
let sharedOptions = {};
if (shared) {
  const { RedisPresence } = require('@colyseus/redis-presence');
  const { RedisDriver } = require('@colyseus/redis-driver');
  sharedOptions = { presence: new RedisPresence(redisUrl), driver: new RedisDriver(redisUrl) };
}
const gameServer = new Server({
  transport: new WebSocketTransport({ server: httpServer, maxPayload: 1024 * 1024 }),
  greet: false,
  gracefullyShutdown: false,
  ...(publicAddress ? { publicAddress } : {}),
  ...sharedOptions,
  // A room lives on the process that took its first seat request: its options never cross the presence.
  selectProcessIdToCreateRoom: async () => matchMaker.processId,
});
// Seats come from the join route only: Colyseus's own matchmaking routes stay closed.
httpServer.removeAllListeners('request');
httpServer.on('request', (req, res) => {
  handle(req, res).catch((e) => {
    log.error(`request failed: ${e.message}`);
    try {
      send(res, 500, { error: Malformed });
    } catch {
      // the socket has gone
    }
  });
});
gameServer.define('quil', QuilRoom);

gameServer.listen(port, host).then(() => {
  log.out({ type: 'listening', port: httpServer.address().port, processId: matchMaker.processId });
});

function shutdown() {
  gameServer.gracefullyShutdown(false).finally(() => process.exit(0));
  setTimeout(() => process.exit(0), 2000).unref();
}
process.on('SIGTERM', shutdown);
process.on('SIGINT', shutdown);
process.stdin.on('end', shutdown);
process.stdin.resume();
