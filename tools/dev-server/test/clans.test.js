'use strict';
// The clan chat's "send_clan_message": confirmations, scripted errors and what a sender may not do.
const assert = require('node:assert');
const { describe, it } = require('node:test');
const { DevServer, Client, signIn } = require('./support');

describe('send_clan_message', { timeout: 120000 }, () => {
  it('confirms with the server time and the sent time, under the signed-in player', async () => {
    const server = await DevServer.start(['--game']);
    const me = await signIn(server);
    const sent = { sender_id: me.id, sender_name: 'Me', text: 'hi', timeStamp: 1800000000, last_timeStamp: 0 };
    const first = await me.client.request('send_clan_message', sent);
    const second = await me.client.request('send_clan_message', Object.assign({}, sent, { timeStamp: 1800000000.5 }));
    assert.strictEqual(first.client_timestamp, '1800000000');
    assert.strictEqual(second.client_timestamp, '1800000000.5');
    assert.ok(Number(second.timestamp) > Number(first.timestamp));
    await server.command({ cmd: 'clans_messages' });
    const report = await server.report((r) => r.type === 'clans_messages');
    assert.deepStrictEqual(report.messages.map((m) => [m.player, m.text]), [[me.id, 'hi'], [me.id, 'hi']]);
    me.client.close();
    await server.stop();
  });

  it('answers scripted errors, then confirms again', async () => {
    const server = await DevServer.start(['--game']);
    const me = await signIn(server);
    await server.command({ cmd: 'clans_reply', event: 'send_clan_message', data: { err_code: 7 }, times: 2 });
    const sent = { sender_id: me.id, sender_name: 'Me', text: 'hi', timeStamp: 5, last_timeStamp: 0 };
    assert.deepStrictEqual(await me.client.request('send_clan_message', sent), { err_code: 7, req_id: me.client.nextId });
    assert.deepStrictEqual(await me.client.request('send_clan_message', sent), { err_code: 7, req_id: me.client.nextId });
    assert.strictEqual((await me.client.request('send_clan_message', sent)).client_timestamp, '5');
    me.client.close();
    await server.stop();
  });

  it('refuses another sender, a missing sign-in and a bad text, and keeps nothing of them', async () => {
    const server = await DevServer.start(['--game']);
    const me = await signIn(server);
    const stranger = await Client.connect(server, { player_id: me.id });
    const good = { sender_id: me.id, sender_name: 'Me', text: 'hi', timeStamp: 5, last_timeStamp: 0 };
    const cases = [
      [me.client, Object.assign({}, good, { sender_id: 'someone else' }), 1403],
      [stranger, good, 1419],
      [me.client, Object.assign({}, good, { text: 5 }), 1400],
      [me.client, Object.assign({}, good, { text: 'x'.repeat(201) }), 1400],
      [me.client, Object.assign({}, good, { timeStamp: 'soon' }), 1400],
    ];
    for (const [client, payload, code] of cases) {
      const reply = await client.request('send_clan_message', payload);
      assert.strictEqual(reply && reply.err_code, code, JSON.stringify(payload).slice(0, 80));
    }
    await server.command({ cmd: 'clans_messages' });
    const report = await server.report((r) => r.type === 'clans_messages');
    assert.deepStrictEqual(report.messages, []);
    stranger.close();
    me.client.close();
    await server.stop();
  });
});
