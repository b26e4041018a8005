'use strict';
// Whose slots a connection reaches, and where each player's slots are kept.
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { describe, it } = require('node:test');
const { DevServer, Client, signIn, tempDir } = require('./support');

const ERR_NOT_SIGNED_IN = 1419;

describe('a connection that has not signed in', { timeout: 120000 }, () => {
  // The writes a connection makes for its own player, each with the victim named in its handshake.
  const writes = [
    ['create_slots', { slots: { 9: { 1: 1 } } }],
    ['replace_progress', { slots: { 3: { d: { 1: 999 } } } }],
    ['update_player', { nick: 'taken' }],
    ['update_progress', { i: '0000abcd', id: 10, p: { c: '1', v: 100 } }],
    ['sync_full', { slots: { 3: {} } }],
    ['get_last_command', {}],
    ['get_progress', {}],
  ];

  it('reaches no player, whatever its handshake names', async () => {
    const server = await DevServer.start(['--game']);
    const victim = await signIn(server);
    const slots = { 3: { 1: 5 } };
    await server.command({ cmd: 'slots_set', player: victim.id, slots, record: { nick: 'v' } });
    const hostile = await Client.connect(server, { player_id: victim.id });
    for (const [event, payload] of writes) {
      const reply = await hostile.request(event, payload);
      assert.strictEqual(reply && reply.err_code, ERR_NOT_SIGNED_IN, event);
    }
    const held = await server.slotsOf(victim.id);
    assert.deepStrictEqual(held.slots, slots);
    assert.deepStrictEqual(held.record, { nick: 'v' });
    // The signed-in player writes its own.
    assert.deepStrictEqual(await victim.client.request('update_player', { nick: 'w' }), { req_id: victim.client.nextId });
    assert.deepStrictEqual((await server.slotsOf(victim.id)).record, { nick: 'w' });
    hostile.close();
    victim.client.close();
    await server.stop();
  });

  it('is the player its handshake names only under the test option', async () => {
    const server = await DevServer.start(['--handshake-player']);
    const named = await Client.connect(server, { player_id: 'p1' });
    const unnamed = await Client.connect(server);
    assert.deepStrictEqual(await named.request('update_player', { nick: 'one' }), { req_id: named.nextId });
    assert.deepStrictEqual(await unnamed.request('update_player', { nick: 'local' }), { req_id: unnamed.nextId });
    assert.deepStrictEqual((await server.slotsOf('p1')).record, { nick: 'one' });
    assert.deepStrictEqual((await server.slotsOf('local')).record, { nick: 'local' });
    named.close();
    unnamed.close();
    await server.stop();
  });
});

describe('the players\' files', { timeout: 120000 }, () => {
  // Ids that the earlier naming gave one file, and ids that name no plain file.
  const ids = ['v_1', 'v/1', 'v?1', 'v%2F1', 'v%252F1', '.', '..', '../x', 'Ü', 'x'.repeat(300), 'x'.repeat(301)];

  it('keep every player\'s slots apart across a restart', async () => {
    const data = tempDir();
    let server = await DevServer.start(['--handshake-player', '--data', data]);
    for (const [n, id] of ids.entries()) {
      const client = await Client.connect(server, { player_id: id });
      assert.deepStrictEqual(await client.request('create_slots', { slots: { 3: { 1: n } } }), { req_id: client.nextId }, id);
      assert.deepStrictEqual(await client.request('update_progress', { i: (0x10000000 + n).toString(16), id: 10, p: { c: '1', v: 1 } }),
        { req_id: client.nextId, i: (0x10000000 + n).toString(16), err_code: 0 });
      client.close();
    }
    await server.stop();
    // Every file is in the data folder, one per player and kind.
    const files = fs.readdirSync(data).filter((f) => f !== 'players.json');
    assert.strictEqual(files.length, 2 * ids.length, files.join(' '));
    for (const f of files) assert.ok(fs.statSync(path.join(data, f)).isFile());
    server = await DevServer.start(['--handshake-player', '--data', data]);
    for (const [n, id] of ids.entries()) {
      const client = await Client.connect(server, { player_id: id });
      const reply = await client.request('get_progress', {});
      assert.deepStrictEqual(reply.slots, { 3: { 1: n + 1 } }, id);
      const last = await client.request('get_last_command', {});
      assert.strictEqual(last.index, (0x10000000 + n).toString(16), id);
      client.close();
    }
    await server.stop();
  });

  it('from the earlier naming are taken over by the player they were named for', async () => {
    const data = tempDir();
    // What the earlier server wrote: no owner in the file, the id with '_' for what a name cannot hold.
    fs.writeFileSync(path.join(data, 'slots-p_1.json'), JSON.stringify({ slots: { 3: { 1: 7 } }, record: { nick: 'old' } }));
    fs.writeFileSync(path.join(data, 'progress-p_1.jsonl'), JSON.stringify({ i: '0000abcd', n: 0, id: 10, p: {} }) + '\n');
    let server = await DevServer.start(['--handshake-player', '--data', data]);
    // An id the earlier naming changed does not take the file it cannot tell apart from p_1's.
    const other = await Client.connect(server, { player_id: 'p/1' });
    assert.deepStrictEqual((await other.request('get_progress', {})).slots, {});
    const owner = await Client.connect(server, { player_id: 'p_1' });
    assert.deepStrictEqual((await owner.request('get_progress', {})).slots, { 3: { 1: 7 } });
    assert.strictEqual((await owner.request('get_last_command', {})).index, '0000abcd');
    assert.deepStrictEqual(await owner.request('update_player', { level: 2 }), { req_id: owner.nextId });
    other.close();
    owner.close();
    await server.stop();
    // Written again with its owner, and still read after the next start.
    assert.strictEqual(JSON.parse(fs.readFileSync(path.join(data, 'slots-p_1.json'), 'utf8')).player, 'p_1');
    server = await DevServer.start(['--handshake-player', '--data', data]);
    const again = await Client.connect(server, { player_id: 'p_1' });
    assert.deepStrictEqual((await again.request('get_progress', {})).slots, { 3: { 1: 7 } });
    assert.deepStrictEqual((await server.slotsOf('p_1')).record, { nick: 'old', level: 2 });
    again.close();
    await server.stop();
  });

  it('of another player are not read', async () => {
    const data = tempDir();
    fs.writeFileSync(path.join(data, 'slots-p1.json'), JSON.stringify({ player: 'p2', slots: { 3: { 1: 7 } }, record: {} }));
    const server = await DevServer.start(['--handshake-player', '--data', data]);
    const client = await Client.connect(server, { player_id: 'p1' });
    assert.deepStrictEqual((await client.request('get_progress', {})).slots, {});
    assert.match(server.stderr, /belongs to another player/);
    client.close();
    await server.stop();
  });

  it('drop the prototype keys an earlier server stored', async () => {
    const data = tempDir();
    fs.writeFileSync(path.join(data, 'slots-p1.json'),
      '{"slots":{"3":{"1":2},"constructor":{"1":1},"__proto__":{"x":1}},"record":{"nick":{"prototype":1,"a":1}}}');
    const server = await DevServer.start(['--handshake-player', '--data', data]);
    const client = await Client.connect(server, { player_id: 'p1' });
    assert.deepStrictEqual(await client.request('get_progress_slots', {}), { req_id: client.nextId, slots: [3] });
    assert.deepStrictEqual((await server.slotsOf('p1')).record, { nick: { a: 1 } });
    client.close();
    await server.stop();
  });
});
