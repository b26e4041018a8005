'use strict';
// Messages no handler may take: nested too deep, too large, or holding a key that reaches an
// object's prototype. Each is refused with an error answer and the server keeps serving.
const assert = require('node:assert');
const http = require('http');
const { describe, it, before, after } = require('node:test');
const { DevServer, Client, signIn, nestedList } = require('./support');

const ERR_REFUSED = 1400;

function getJson(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (res) => {
      let body = '';
      res.on('data', (c) => { body += c; });
      res.on('end', () => resolve(JSON.parse(body)));
    }).on('error', reject);
  });
}

// The modes the server runs in: the tests' (reports on) and the run script's (--quiet).
for (const mode of [['--game'], ['--game', '--quiet']]) {
  describe('a message no handler may take (' + mode.join(' ') + ')', { timeout: 120000 }, () => {
    let server;
    let player;
    before(async () => {
      server = await DevServer.start(mode);
      player = await signIn(server);
      await server.command({ cmd: 'slots_set', player: player.id, slots: { 3: { 1: 5 } }, record: { nick: 'a' } });
    });
    after(async () => {
      player.client.close();
      await server.stop();
    });

    const cases = [
      ['a record holding a list nested 4,500 deep', 'update_player', `{"req_id":1,"x":${nestedList(4500)}}`, /deeper than 64/],
      ['a progress command nested 100,000 deep', 'update_progress',
        `{"req_id":1,"i":"0000abcd","id":11,"p":{"a":${nestedList(100000)}}}`, /deeper than 64/],
      ['slots nested 65 deep', 'create_slots', `{"req_id":1,"slots":{"9":${nestedList(63)}}}`, /deeper than 64/],
      ['a 2 MB record', 'update_player', `{"req_id":1,"x":"${'x'.repeat(2 * 1024 * 1024)}"}`, /larger than/],
      ['a list of 600,000 numbers', 'replace_progress', `{"req_id":1,"slots":{"9":{"d":[${Array(600000).fill(1).join(',')}]}}}`,
        /larger than/],
      ['an event whose name is 2 MB', 'x'.repeat(2 * 1024 * 1024), '{"req_id":1}', /larger than/],
    ];
    for (const [what, event, payload, reason] of cases) {
      it('refuses ' + what + ' with an error answer and keeps serving', async () => {
        const reqId = 1;
        const answered = event.length < 256 ? player.client.replyTo(event, reqId) : null;
        const logged = server.stderr.length;
        player.client.sendRaw(`[${JSON.stringify(event)},${payload}]`);
        await server.until(() => /\[dev-server\] refused a "[^\n]*" message: /.test(server.stderr.slice(logged)));
        assert.match(server.stderr.slice(logged), reason);
        if (answered) {
          const reply = await answered;
          assert.ok(reply, 'an answer');
          assert.strictEqual(reply.err_code, ERR_REFUSED);
          assert.match(reply.reason, reason);
        }
        // The same connection is served, and nothing was stored.
        assert.deepStrictEqual(await player.client.request('get_progress', {}), { req_id: player.client.nextId, slots: { 3: { 1: 5 } } });
        const held = await server.slotsOf(player.id);
        assert.deepStrictEqual(held.slots, { 3: { 1: 5 } });
        assert.deepStrictEqual(held.record, { nick: 'a' });
        assert.ok(server.alive);
      });
    }

    it('answers a refused request that asked for an acknowledgement through it', async () => {
      const reply = await new Promise((resolve) => {
        player.client.socket.emit('update_player', { req_id: 7, x: { constructor: 1 } }, resolve);
      });
      assert.deepStrictEqual(reply, { err_code: ERR_REFUSED, reason: 'holds the key "constructor"', req_id: 7 });
    });

    it('takes a message as deep as the limit', async () => {
      const reply = await player.client.request('update_player', { x: JSON.parse(nestedList(63)) });
      assert.deepStrictEqual(reply, { req_id: player.client.nextId });
      assert.deepStrictEqual((await server.slotsOf(player.id)).record.x, JSON.parse(nestedList(63)));
    });
  });
}

// Every writer of stored objects, asked to store a key that would reach an object's prototype.
describe('a prototype key', { timeout: 120000 }, () => {
  let server;
  let player;
  before(async () => {
    server = await DevServer.start(['--game']);
    player = await signIn(server);
  });
  after(async () => {
    player.client.close();
    await server.stop();
  });

  const slots = { 2: { 10: { 1: { 1004: 3 } } }, 3: { 1: 5 }, 7: {} };
  const keys = ['__proto__', 'constructor', 'prototype'];
  // "KEY" stands for the key: an object literal's "__proto__" would set its prototype instead.
  const writers = [
    ['replace_progress names a slot by it', ['replace_progress', { slots: { KEY: { d: { 1: 2 } } } }]],
    ['replace_progress puts it inside a slot', ['replace_progress', { slots: { 3: { d: { KEY: { 1: 2 } } } } }]],
    ['create_slots names a slot by it', ['create_slots', { slots: { KEY: { 1: 2 } } }]],
    ['update_player names a field by it', ['update_player', { KEY: { polluted: 1 } }]],
    ['update_player puts it inside a field', ['update_player', { nick: { KEY: { polluted: 1 } } }]],
    ['update_progress copies a whole slot of that name',
      ['update_progress', { i: 'ffff0000', id: 10, p: { c: '1', v: 1 }, s: { KEY: { 1: 2 } } }]],
    ['update_progress sets a statistic of that name', ['update_progress', { i: 'ffff0001', id: 11, p: { KEY: { a: 1 } } }]],
  ];
  for (const [what, [event, payload]] of writers) {
    for (const k of keys) {
      it(`is refused when ${what} ("${k}")`, async () => {
        await server.command({ cmd: 'slots_set', player: player.id, slots, record: {} });
        const reqId = ++player.client.nextId;
        const answered = player.client.replyTo(event, reqId);
        // JSON text, as a client sends it.
        player.client.sendRaw(JSON.stringify([event, Object.assign({ req_id: reqId }, payload)]).replace('"KEY"', JSON.stringify(k)));
        const reply = await answered;
        assert.strictEqual(reply.err_code, ERR_REFUSED);
        assert.strictEqual(reply.reason, `holds the key "${k}"`);
        const held = await server.slotsOf(player.id);
        assert.deepStrictEqual(held.slots, slots);
        assert.deepStrictEqual(held.record, {});
      });
    }
  }

  // A text value that a command turns into a key of the tree.
  for (const [what, command] of [
    ['an item-holder key', { id: 8, p: { h: 'KEY', v: [1] } }],
    ['a tasks statistic', { id: 42, p: { t: 'KEY', v: 1 } }],
    ['a tasks setting', { id: 45, p: { t: 'KEY', v: 1 } }],
    ['an offer slot key', { id: 46, p: { c: 'KEY', p: [] } }],
  ]) {
    for (const k of keys) {
      it(`is not applied as ${what} ("${k}")`, async () => {
        await server.command({ cmd: 'slots_set', player: player.id, slots: { 6: {}, 17: {}, 18: {} }, record: {} });
        const i = (0x10000000 + Math.floor(Math.random() * 0xfffffff)).toString(16);
        const reply = await player.client.request('update_progress',
          JSON.parse(JSON.stringify(Object.assign({ i }, command)).replace('"KEY"', JSON.stringify(k))));
        assert.strictEqual(reply.err_code, 0);
        const unapplied = await server.report((r) => r.type === 'progress_unapplied' && r.i === i);
        assert.match(unapplied.reason, /may not be a key/);
        // The walk reads the same from the player's progress page.
        const page = await getJson(server.url + '/dev/progress?player=' + encodeURIComponent(player.id));
        assert.ok(page.unapplied.some((u) => u.i === i && /may not be a key/.test(u.reason)));
        const held = await server.slotsOf(player.id);
        assert.deepStrictEqual(held.slots, { 6: {}, 17: {}, 18: {} });
      });
    }
  }

  // A battle-pass reward of a track or level the pass has not: the slot keeps no record of it.
  for (const [what, p, reason] of [
    ['on a third track', { l: 1, t: 2 }, /not a reward track/],
    ['on level 0', { l: 0, t: 0 }, /not a battle-pass level/],
  ]) {
    it(`records no battle-pass reward ${what}`, async () => {
      await server.command({ cmd: 'slots_set', player: player.id, slots: { 9: { c: 1, l: 1, a: 1, r: {} } }, record: {} });
      const i = (0x10000000 + Math.floor(Math.random() * 0xfffffff)).toString(16);
      const reply = await player.client.request('update_progress', { i, id: 20, p });
      assert.strictEqual(reply.err_code, 0);
      const unapplied = await server.report((r) => r.type === 'progress_unapplied' && r.i === i);
      assert.match(unapplied.reason, reason);
      const held = await server.slotsOf(player.id);
      assert.deepStrictEqual(held.slots, { 9: { c: 1, l: 1, a: 1, r: {} } });
    });
  }
});

describe('a value no handler can turn into text', { timeout: 120000 }, () => {
  it('fails no handler, and the server keeps serving', async () => {
    const server = await DevServer.start(['--game', '--handshake-player']);
    const client = await Client.connect(server, { player_id: 'p1' });
    // Texts no handler converts: an object whose toString is no function.
    for (const [event, payload] of [
      ['get_progress', { slots: [{ toString: 1 }] }],
      ['get_progress_slots', { player_id: { toString: 1 } }],
      ['get_all_short_info_by_id_v2', { ids: [{ toString: 1, valueOf: 1 }] }],
      ['subscribe', { type: 'info_by_id_v2', list: [{ toString: 1 }] }],
      ['check_binded_gc', { player_id: { toString: 1 } }],
      ['mark_id_unused', { player_id: { toString: 1 } }],
      ['auth', { token: 'x', get_reg_ver: { toString: 1 } }],
      ['update_progress', { i: '00000001', id: { toString: 1 } }],
      ['update_progress', { i: '00000002', id: 63, p: { c: [{ i: 'x', id: { toString: 1, valueOf: 1 } }] } }],
    ]) {
      await client.request(event, payload, 500);
      assert.ok(server.alive, event);
      assert.ok(!server.reports.some((r) => r.type === 'handler_error'), event + ' failed: ' + server.stderr);
    }
    assert.deepStrictEqual(await client.request('get_progress', {}), { req_id: client.nextId, slots: {} });
    client.close();
    await server.stop();
  });
});

describe('a sign-in body too large', { timeout: 120000 }, () => {
  it('is answered 413 and the next sign-in goes through', async () => {
    const http = require('http');
    const server = await DevServer.start(['--game']);
    const status = await new Promise((resolve, reject) => {
      const req = http.request(server.url + '/auth_v2/', { method: 'POST' }, (res) => {
        res.resume();
        resolve(res.statusCode);
      });
      req.on('error', reject);
      req.end(Buffer.alloc(1024 * 1024, 1));
    });
    assert.strictEqual(status, 413);
    const player = await signIn(server);
    player.client.close();
    await server.stop();
  });
});
