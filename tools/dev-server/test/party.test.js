'use strict';
// The party and the squad chat rooms: inviting, joining, statuses, the master's rights, scripted
// errors, and what a sender outside the squad or the room may not do.
const assert = require('node:assert');
const { describe, it } = require('node:test');
const { DevServer, signIn, push } = require('./support');

async function state(server) {
  const from = server.reports.length;
  await server.command({ cmd: 'party_state' });
  return server.reports.slice(from).find((r) => r.type === 'party');
}

// A squad of a (master) and b, both in its chat room.
async function squadOfTwo(server) {
  const a = await signIn(server);
  const b = await signIn(server);
  const invited = await a.client.request('invite_to_party', { player_ids: [b.id] });
  const invite = await push(b.client, 'party_invite');
  assert.deepStrictEqual(invite, { master: a.id, id: invited.lobby_id });
  assert.deepStrictEqual(await b.client.request('join_party', { lobby_id: invite.id }), { lobby_id: invite.id, req_id: b.client.nextId });
  const status = await push(a.client, 'party_status', (s) => s.players.length === 2);
  for (const c of [a, b]) {
    const joined = await c.client.request('join_chat', { chat_type: 1, chat_id: status.chat_id });
    assert.deepStrictEqual([joined.chat_type, joined.chat_id], [1, status.chat_id]);
  }
  return { a, b, id: invite.id, chat: status.chat_id };
}

describe('party', { timeout: 120000 }, () => {
  it('forms a squad from an invitation and pushes every change to its members', async () => {
    const server = await DevServer.start(['--game']);
    const { a, b, id, chat } = await squadOfTwo(server);
    const status = await push(b.client, 'party_status', (s) => s.players.length === 2);
    assert.strictEqual(status.master, a.id);
    assert.deepStrictEqual(status.players, [a.id, b.id]);
    for (const key of ['id', 'name', 'master', 'start', 'players', 'del_time', 'params', 'data']) assert.ok(key in status, key);

    await b.client.request('update_party_player', { ready: 2, cat: { indexCat: 3, indexSkin: 'S' }, lobby_id: id });
    const ready = await push(a.client, 'party_status', (s) => s.data.ready[b.id] === 2);
    assert.deepStrictEqual(ready.data.cats[b.id], { indexCat: 3, indexSkin: 'S' });
    await a.client.request('update_party_params', { player_id: '', lobby_id: id, game_mode: { mode: 4, map: 'M', ts: 2, pl_cnt: 10 } });
    const mode = await push(b.client, 'party_status', (s) => s.game_mode && s.game_mode.map === 'M');
    assert.strictEqual(mode.game_mode.ts, 2);
    await a.client.request('update_party_params', { player_id: '', lobby_id: id, start: 1 });
    await push(b.client, 'party_status', (s) => s.start === 1);
    await b.client.request('update_party_params', { player_id: b.id, lobby_id: id, sm: { [b.id]: 'key_1' }, cat_rec: { [a.id]: 7 } });
    const later = await push(b.client, 'party_status', (s) => s.data.sm[b.id] === 'key_1');
    assert.strictEqual(later.start, 0);  // the stop travels once
    assert.deepStrictEqual(later.data.cats_rec, { [a.id]: { [b.id]: 7 } });

    await a.client.request('send_chat_message', { chat_id: chat, msg: 'hello' });
    const message = await push(b.client, 'chat_messages');
    assert.deepStrictEqual([message.player.id, message.msg, message.chat_id], [a.id, 'hello', chat]);
    assert.ok(Number.isInteger(message.time));

    await b.client.request('leave_party', { lobby_id: id });
    await push(a.client, 'party_status', (s) => s.players.length === 1);
    const s = await state(server);
    assert.deepStrictEqual(s.squads.map((q) => q.players), [[a.id]]);
    assert.deepStrictEqual(s.chats[chat], [a.id]);
    a.client.close();
    b.client.close();
    await server.stop();
  });

  it('refuses what a sender outside the squad, the room or the master role may not do', async () => {
    const server = await DevServer.start(['--game']);
    const { a, b, id, chat } = await squadOfTwo(server);
    const c = await signIn(server);
    const cases = [
      [c, 'join_party', { lobby_id: id }, 1400],  // not invited
      [c, 'update_party_player', { ready: 2, cat: { indexCat: 1, indexSkin: '' }, lobby_id: id }, 1400],
      [c, 'send_chat_message', { chat_id: chat, msg: 'let me in' }, 1400],
      [c, 'join_chat', { chat_type: 1, chat_id: chat }, 1400],
      [c, 'join_chat', { chat_type: 4 }, 1400],
      [b, 'kick_from_party', { player_id: a.id, lobby_id: id }, 1403],
      [b, 'update_party_params', { player_id: '', lobby_id: id, start: 1 }, 1403],
      [b, 'invite_to_party', { player_ids: [c.id] }, 1403],
      [b, 'update_party_params', { player_id: b.id, lobby_id: id, sm: { [a.id]: 'not mine' } }, 1400],
      [b, 'update_party_params', { player_id: b.id, lobby_id: id, cat_rec: { [c.id]: 1 } }, 1400],
      [b, 'update_party_player', { ready: 9, cat: { indexCat: 1, indexSkin: '' }, lobby_id: id }, 1400],
      [b, 'update_party_player', { ready: 2, cat: 'cat', lobby_id: id }, 1400],
      [b, 'send_chat_message', { chat_id: chat, msg: 'x'.repeat(201) }, 1400],
      [b, 'send_chat_message', { chat_id: chat, msg: '' }, 1400],
      [b, 'send_chat_message', { chat_id: chat, msg: 'x', params: [{}] }, 1400],
      [a, 'invite_to_party', { player_ids: [a.id] }, 1400],
      [a, 'invite_to_party', { player_ids: ['1', '2', '3', '4'] }, 1400],
    ];
    for (const [who, event, payload, code] of cases) {
      const reply = await who.client.request(event, payload);
      assert.strictEqual(reply && reply.err_code, code, event + ' ' + JSON.stringify(payload));
    }
    const s = await state(server);
    assert.deepStrictEqual(s.squads[0].players, [a.id, b.id]);
    assert.deepStrictEqual(s.squads[0].data.ready, {});
    assert.deepStrictEqual(s.messages, []);
    for (const x of [a, b, c]) x.client.close();
    await server.stop();
  });

  it('answers scripted errors, a full squad, a kick and a connection that has not signed in', async () => {
    const server = await DevServer.start(['--game']);
    const { a, b, id } = await squadOfTwo(server);
    const c = await signIn(server);
    await a.client.request('invite_to_party', { player_ids: [c.id], lobby_id: id });
    await push(c.client, 'party_invite');
    await server.command({ cmd: 'party_reply', event: 'join_party', data: { err_code: 1740 } });
    assert.strictEqual((await c.client.request('join_party', { lobby_id: id })).err_code, 1740);
    assert.strictEqual((await c.client.request('join_party', { lobby_id: id })).lobby_id, id);
    await a.client.request('kick_from_party', { player_id: b.id, lobby_id: id });
    await push(b.client, 'party_status', (s) => s.id === '');
    const s = await state(server);
    assert.deepStrictEqual(s.squads[0].players, [a.id, c.id]);
    await server.command({ cmd: 'party_set', lobby_id: id, del_time: 5 });
    await push(c.client, 'party_status', (q) => q.del_time === 5);
    const { Client } = require('./support');
    const stranger = await Client.connect(server);
    assert.strictEqual((await stranger.request('get_party_status', { lobby_id: '' })).err_code, 1419);
    for (const x of [a.client, b.client, c.client, stranger]) x.close();
    await server.stop();
  });
});
