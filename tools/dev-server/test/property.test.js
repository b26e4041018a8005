'use strict';
// Random and mutated messages against the server's message handlers. Whatever a connection sends,
// the server keeps running, no handler fails, a request that still carries its req_id is answered
// (or refused) and no other player's slots or record change.
//
// QUIL_DEVSERVER_PROPERTY_SECONDS sets how long it runs in all (default 12, CI's short run; 300 for a
// campaign); QUIL_DEVSERVER_PROPERTY_SEED replays one sequence of messages (the seed is printed).
const assert = require('node:assert');
const { describe, it } = require('node:test');
const { DevServer, Client, signIn, tempDir } = require('./support');

const SECONDS = Number(process.env.QUIL_DEVSERVER_PROPERTY_SECONDS || 12);
const SEED = Number(process.env.QUIL_DEVSERVER_PROPERTY_SEED || Math.floor(Math.random() * 2 ** 31));
const ANSWER_MS = 3000;

// mulberry32: small, seedable, good enough to pick mutations.
function rngOf(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (n) => Math.floor(next() * n);
  return { next, int, pick: (list) => list[int(list.length)], chance: (p) => next() < p };
}

// An own property, whatever its name ("__proto__" included).
function put(obj, key, value) {
  Object.defineProperty(obj, key, { value, enumerable: true, writable: true, configurable: true });
  return obj;
}

// Texts spliced into the message text after it is written: nesting and sizes JSON.stringify would
// not write (or that would take long to build as values).
const DEEP = '\u0001deep:';
const LONG = '\u0001long:';

function expand(text) {
  return text
    .replace(/"\\u0001deep:(\d+)"/g, (_, n) => '['.repeat(Number(n)) + ']'.repeat(Number(n)))
    .replace(/"\\u0001long:(\d+)"/g, (_, n) => JSON.stringify('y'.repeat(Number(n))));
}

const KEYS = ['__proto__', 'constructor', 'prototype', 'toString', 'valueOf', 'hasOwnProperty', 'req_id', 'player_id',
  'slots', 'd', 'p', 'i', 'id', 's', 'h', 'c', 't', 'v', 'o', '0', '1', '3', '-1', '1e3', '', 'version_slot', 'record'];

function randomValue(r, depth = 0) {
  switch (r.int(depth > 3 ? 7 : 10)) {
    case 0: return r.pick([0, 1, -1, 2 ** 31, -(2 ** 31) - 1, 2 ** 53 + 2, 1e308, -1e308, 0.5, -0, 1004, 63]);
    case 1: return r.pick(['', 'x', '1', '-1', 'None', '1,2', 'ffffffff', '0000abcd', '__proto__', 'constructor', '\u0000', 'Ü']);
    case 2: return r.pick([true, false, null]);
    case 3: return r.chance(0.5) ? DEEP + r.pick([63, 64, 65, 200, 4500, 100000]) : LONG + r.pick([10, 5000, 1100000]);
    case 4: return r.int(1000);
    case 5: return String(r.int(100));
    case 6: return put({}, r.pick(KEYS), r.pick([1, 'x', null]));
    case 7:
    case 8: {
      const list = [];
      for (let n = r.int(4); n > 0; n--) list.push(randomValue(r, depth + 1));
      return list;
    }
    default: {
      const obj = {};
      for (let n = r.int(4); n > 0; n--) put(obj, r.pick(KEYS), randomValue(r, depth + 1));
      return obj;
    }
  }
}

// Every command kind the progress protocol applies, with a payload it takes.
const COMMANDS = {
  1: { n: 'name' }, 67: { a: 3 }, 2: { o: 1, t: 10, i: 1004, c: 3 }, 3: { o: 1, t: 10, i: 1004, c: 1 },
  4: { o: 1, t: 10, i: 5 }, 5: { o: 1, t: 10, i: 5 }, 6: { o: 1, a: 2 }, 7: { o: 1, a: 2 }, 8: { h: 'k', v: [1, 2] },
  10: { c: '1', v: 5 }, 66: { c: '1', v: 1 }, 11: { games: 3 }, 12: { o: 1, c: 5 }, 13: { o: 1, c: 1 },
  14: { o: 1, t: [1], r: 2 }, 15: {}, 16: { o: 2 }, 19: { t: [1, 2] }, 81: { s: 'x' }, 20: { l: 1, t: 0 },
  21: { c: 1, t: 1000 }, 22: { t: 2000 }, 24: {}, 25: {}, 26: { cc: [1], ct: 5, gs: [{ SlotIndex: 1 }] },
  27: { u: { a: 1 }, r: ['b'] }, 29: { s: { 1: { r: 1, d: 2 } } }, 30: { tt: 2, t: ['a', 'b'] }, 31: { d: 3 },
  32: { r: 'a', a: 'c', d: 4 }, 33: { tt: 2 }, 34: { t1: { p: 1 } }, 35: { t1: { c: 1 } }, 36: { t1: { r: 1 } },
  37: { t2: { p: 2 } }, 38: { i: 't1' }, 39: { d: 1, i: 2 }, 40: { i: 1, t: 2 }, 41: { i: 3 }, 42: { t: 'k', v: 1 },
  43: { t: 'k', v: 1 }, 44: { t: 'k' }, 45: { t: 'k', v: 2 }, 46: { c: 'k', p: [{ a: 1 }] }, 47: { c: { 0: ['a'] } },
  48: { c: ['a'] }, 49: { t: 5 }, 68: { 1: { 5: 'x' } }, 69: { 1: '5' }, 80: { t: 3, c: 'x' }, 106: {}, 777: { eid: 5 },
  17: {}, 999: {},
};

function hex8(r) {
  return (r.int(2 ** 31) * 2 + r.int(2)).toString(16).padStart(8, '0').slice(-8);
}

function command(r) {
  const id = Number(r.pick(Object.keys(COMMANDS)));
  const msg = { i: hex8(r), id, p: JSON.parse(JSON.stringify(COMMANDS[id])) };
  if (r.chance(0.2)) msg.h = { [String(r.pick([2, 3, 8, 18]))]: 'd41d8cd98f00b204e9800998ecf8427e' };
  if (r.chance(0.2)) msg.s = { [String(r.pick([3, 7, 99]))]: { 1: r.int(10) } };
  return msg;
}

// The requests a client sends, with payloads the handlers take; `answered` when the server always
// answers one that carries its req_id (those marked GAME only with --game).
const GAME = 'game';

function templates(ctx) {
  const victim = () => ctx.r.pick(ctx.victims).id;
  const list = [
    ['update_progress', true, (r) => command(r)],
    ['update_progress', true, (r) => ({ i: hex8(r), id: 63, p: { c: [command(r), command(r), command(r)] } })],
    ['create_slots', true, (r) => ({ slots: { [String(r.int(20))]: { 1: 1 }, version_slot: 1 } })],
    ['replace_progress', true, (r) => ({ index: hex8(r), slots: { 3: { d: { 1: r.int(9) }, h: 'x' }, 7: { d: {} } } })],
    ['sync_full', true, () => ({ slots: { 3: 'h', 99: 'h', version_slot: 'h' } })],
    ['update_player', true, (r) => ({ nick: 'n' + r.int(9), level: r.int(9), sid: 1 })],
    ['get_progress', true, () => ({ player_id: victim(), slots: [3, 7] })],
    ['get_progress', true, () => ({})],
    ['get_progress_slots', true, () => ({ player_id: victim() })],
    ['get_last_command', true, () => ({})],
    ['progress_status', true, () => ({})],
    ['logging_slot_fail', false, () => ({ slots: ['3'] })],
    ['auth', GAME, () => ({ token: ctx.token || 'x', return: '000000000000', device_id: 'd', get_reg_ver: 1 })],
    ['get_time', GAME, () => ({})],
    ['full_check_version', GAME, () => ({ version: '1.0.0' })],
    ['check_binded_id', GAME, () => ({ social_id: 'android_' + victim(), allow_bind: 1, with_info: 0 })],
    ['check_binded_gc', GAME, () => ({ player_id: victim() })],
    ['mark_id_unused', false, () => ({ player_id: victim() })],
    ['subscribe', false, (r) => ({ type: r.pick(['config_info_v2', 'mm_status', 'info_by_id_v2', 'all_short_info_by_id_v2']),
      list: r.chance(0.5) ? [victim(), '-1'] : { a: 'h' } })],
    ['unsubscribe', false, (r) => ({ type: r.pick(['config_info_v2', 'info_by_id_v2']), list: ['-1', victim()] })],
    ['get_all_short_info_by_id_v2', true, () => ({ ids: [victim(), 'nobody'] })],
    ['mm_add', false, () => ({ rn: 1, pl_cnt: 2, sqd: [victim()] })],
    ['mm_remove', false, () => ({})],
    ['update_score', false, (r) => ({ scores: { 0: r.int(100), 7: 3 }, region: 'EU' })],
    ['get_leaderboard', GAME, () => ({ leaderboard_id: 'x', lb_time: 0, dt_time: 0, region: 'ALL', cat: 0 })],
    ['get_leaderboard_clans', GAME, () => ({ region: 'EU' })],
    ['get_player_social_info', GAME, () => ({ player_id: victim() })],
    ['no_such_event', false, () => ({})],
  ];
  return list.map(([event, answered, build]) => [event, answered === GAME ? ctx.game : answered, build]);
}

// Changes a random node of the tree: a new value, a key removed or added, a wrapping.
function mutate(r, value) {
  if (value === null || typeof value !== 'object' || r.chance(0.15)) {
    switch (r.int(4)) {
      case 0: return randomValue(r);
      case 1: return [value];
      case 2: return put({}, r.pick(KEYS), value);
      default: return typeof value === 'string' ? value + r.pick(['', '\u0000', '/', '%2F', '.']) : String(JSON.stringify(value));
    }
  }
  const keys = Object.keys(value);
  if (keys.length === 0 || r.chance(0.2)) {
    if (Array.isArray(value)) value.push(randomValue(r));
    else put(value, r.pick(KEYS), randomValue(r));
    return value;
  }
  const k = r.pick(keys);
  if (!Array.isArray(value) && k !== 'req_id' && r.chance(0.15)) {
    delete value[k];
    return value;
  }
  const changed = mutate(r, value[k]);
  if (Array.isArray(value)) value[k] = changed;
  else put(value, k, changed);
  return value;
}

// Text-level damage: what reaches the parser rather than a handler.
function damage(r, text) {
  const at = r.int(text.length);
  switch (r.int(3)) {
    case 0: return text.slice(0, at);
    case 1: return text.slice(0, at) + r.pick(['"', '[', '{', ',', '\\', '\u0000', 'x']) + text.slice(at);
    default: return text.slice(0, at) + text.slice(at + 1);
  }
}

// A binary event: attachments in the payload, in places and numbers that may not fit.
function binaryMessage(r, event, payload) {
  const count = r.int(3);
  const place = { _placeholder: true, num: r.pick([0, 1, 2, 5, -1, 'x']) };
  const at = r.chance(0.3) ? DEEP.replace('deep', 'placed') + r.pick([10, 5000, 100000]) : place;
  const holder = payload !== null && typeof payload === 'object' && !Array.isArray(payload) ? payload : { v: payload };
  put(holder, r.pick(['blob', 'd', 'p', 'req_id']), at);
  const text = JSON.stringify([event, holder]).replace(/"\\u0001placed:(\d+)"/g,
    (_, n) => '['.repeat(Number(n)) + JSON.stringify(place) + ']'.repeat(Number(n)));
  const attachments = [];
  for (let n = 0; n < count; n++) attachments.push(Buffer.from([1, 2, n]));
  return { text, attachments };
}

// One message: the event, the req_id it carries, its raw text and whether an answer must come.
function message(ctx, client) {
  const { r } = ctx;
  const [event, answered, build] = r.pick(ctx.templates);
  const reqId = ++client.nextId;
  let payload = Object.assign(build(r), { req_id: reqId, sid: 1 });
  for (let n = r.int(4); n > 0; n--) payload = mutate(r, payload);
  if (r.chance(0.04)) return Object.assign({ event, reqId, expect: false }, binaryMessage(r, event, payload));
  let name = event;
  if (r.chance(0.03)) name = r.pick(['', 'error', 'x'.repeat(300), 7, LONG + 1100000]);
  let text = expand(JSON.stringify([name, payload]));
  const damaged = r.chance(0.05);
  if (damaged) text = damage(r, text);
  const intact = !damaged && name === event && payload !== null && typeof payload === 'object' &&
    !Array.isArray(payload) && payload.req_id === reqId;
  return { event, reqId, text, expect: answered && intact };
}

async function connectVictims(server, ctx, handshake) {
  ctx.victims = [];
  for (let n = 0; n < 2; n++) {
    let v;
    if (handshake) {
      const id = ['v_1', 'v.2'][n];
      v = { client: await Client.connect(server, { player_id: id }), id };
    } else {
      v = await signIn(server);
    }
    const slots = { 1: { a: 1, n: 'v' }, 2: { 1: { 10: { 1004: 3, 5: 1 } } }, 3: { 1: 50 }, 5: { 1: [2] }, 6: { k: [1] },
      7: { games: 1 }, 8: { t: { 1: 5 } }, 17: { s: {} }, 18: { st: { k: [1] } } };
    await server.command({ cmd: 'slots_set', player: v.id, slots, record: { nick: 'victim' + n } });
    v.expected = await server.slotsOf(v.id);
    ctx.victims.push(v);
  }
}

// The attackers: one signed in (its own slots to change), one that never signs in and whose
// handshake names a victim (or, under the test option, an id that only looks like one).
async function connectAttackers(server, ctx, handshake) {
  let own;
  if (handshake) {
    const id = ctx.r.pick(['v/1', 'v?2', 'v%2F1', 'v.2 ', 'V_1', 'local']);
    own = { client: await Client.connect(server, { player_id: id }), id };
  } else {
    own = await signIn(server);
  }
  await server.command({ cmd: 'slots_set', player: own.id,
    slots: Object.fromEntries([...Array(19).keys()].map((n) => [String(n), {}])) });
  const stranger = handshake ? own.client : await Client.connect(server, { player_id: ctx.victims[0].id });
  return [own.client, stranger];
}

async function check(server, ctx, what) {
  assert.ok(server.alive, what + ': the server stopped\n' + server.stderr.slice(-4000));
  const failed = /\[dev-server\] the handler of [^\n]*(\n {4}at [^\n]*){0,3}/.exec(server.stderr);
  assert.ok(!failed, what + ': ' + (failed && failed[0]));
  for (const v of ctx.victims) {
    const held = await server.slotsOf(v.id);
    assert.deepStrictEqual(held.slots, v.expected.slots, what + ': the slots of ' + v.id + ' changed');
    assert.deepStrictEqual(held.record, v.expected.record, what + ': the record of ' + v.id + ' changed');
    const reply = await v.client.request('get_progress', {}, ANSWER_MS);
    assert.ok(reply, what + ': ' + v.id + ' is not served');
  }
}

async function campaign(args, seconds, seed, handshake) {
  const r = rngOf(seed);
  const data = tempDir();
  const server = await DevServer.start([...args, '--data', data]);
  const ctx = { r, game: args.includes('--game'), stats: { sent: 0, answered: 0, refused: 0, reconnects: 0 } };
  ctx.templates = templates(ctx);
  await connectVictims(server, ctx, handshake);
  let attackers = await connectAttackers(server, ctx, handshake);
  const end = Date.now() + seconds * 1000;
  let last = '';
  const recent = [];
  try {
    while (Date.now() < end) {
      for (let n = 0; n < 40; n++) {
        if (attackers.some((a) => !a.socket.connected)) {
          for (const a of attackers) a.close();
          attackers = await connectAttackers(server, ctx, handshake);
          ctx.stats.reconnects++;
        }
        const client = r.pick(attackers);
        const m = message(ctx, client);
        last = m.text.length > 600 ? m.text.slice(0, 600) + '… (' + m.text.length + ' characters)' : m.text;
        recent.push(last);
        const answer = m.expect ? client.replyTo(m.event, m.reqId, ANSWER_MS) : null;
        if (m.attachments) client.sendRawBinary(m.text, m.attachments);
        else client.sendRaw(m.text);
        ctx.stats.sent++;
        if (answer) {
          const reply = await answer;
          // A connection the message closed (a frame socket.io cannot parse) owes no answer.
          assert.ok(reply || !client.socket.connected, 'no answer to ' + last);
          if (reply) ctx.stats.answered++;
          if (reply && reply.err_code === 1400) ctx.stats.refused++;
        }
      }
      await check(server, ctx, 'after one of these messages:\n' + recent.join('\n') + '\n');
      recent.length = 0;
    }
    // What was stored is what the next server reads.
    await server.stop();
    const again = await DevServer.start([...args, '--data', data]);
    for (const v of ctx.victims) {
      assert.deepStrictEqual((await again.slotsOf(v.id)).slots, v.expected.slots, 'the stored slots of ' + v.id);
    }
    await again.stop();
  } finally {
    for (const a of attackers) a.close();
    for (const v of ctx.victims) v.client.close();
    await server.stop();
  }
  return ctx.stats;
}

describe('random and mutated messages (seed ' + SEED + ', ' + SECONDS + ' s)', { timeout: SECONDS * 2000 + 120000 }, () => {
  const phases = [
    ['the game server', ['--game'], false],
    ['the game server, quiet', ['--game', '--quiet'], false],
    ['the test fallback', ['--handshake-player'], true],
  ];
  for (const [n, [what, args, handshake]] of phases.entries()) {
    it('stop neither ' + what + ' nor change another player\'s slots', async () => {
      const stats = await campaign(args, SECONDS / phases.length, SEED + n, handshake);
      console.log(what + ': ' + JSON.stringify(stats));
      assert.ok(stats.sent > 0);
    });
  }
});
