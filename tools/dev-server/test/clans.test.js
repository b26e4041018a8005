'use strict';
// The clan chat's "send_clan_message": confirmations, scripted errors and what a sender may not do.
const assert = require('node:assert');
const { describe, it } = require('node:test');
const { DevServer, Client, signIn, tempDir, push } = require('./support');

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

describe('clans', { timeout: 120000 }, () => {
  it('goes from create to ask, accept, promote and leave, with the deltas to the subscribed', async (t) => {
    const server = await DevServer.start(['--game']);
    // A failed step must not leave the sockets and the server holding the run open.
    t.after(() => server.stop());
    const a = await signIn(server);
    t.after(() => a.client.close());
    const b = await signIn(server);
    t.after(() => b.client.close());
    const created = await a.client.request('create_clan', { name: 'Whiskers', logo: 1, slogan: 's', type: 3, country: 'DE', min_rank: 0 });
    const id = created.data.clan.clan_core.id;
    assert.deepStrictEqual(created.data.clan.clan_members.map((m) => [m.id, m.role]), [[a.id, 1]]);
    assert.strictEqual((await a.client.request('subscribe', { type: 'get_clan_requests_delta' })).err_code, undefined);
    await a.client.request('subscribe', { type: 'get_full_clan_delta' });
    const found = await b.client.request('get_clan_info_by_param', { param: 'whisk' });
    assert.deepStrictEqual(found.data.map((c) => c.clan_core.id), [id]);
    assert.strictEqual((await b.client.request('join_clan', { clan_id: id })).err_code, 1703);  // invite-only
    assert.deepStrictEqual(await b.client.request('ask_to_join_clan', { clan_id: id, name: 'B', text: '' }), { req_id: b.client.nextId });
    // Another client's push may come after this client's own answer.
    const ask = await push(a.client, 'get_clan_requests_delta');
    assert.strictEqual(ask.clan.clan_incoming_requests[0].id, b.id);
    const info = await b.client.request('get_clan_info', { clan_ids: [id, 'nope'] });
    assert.deepStrictEqual(info.data.map((c) => c.has_request), [1]);
    // Only a leader or officer answers requests, kicks and changes roles; a player acts only for themself.
    assert.strictEqual((await b.client.request('accept_request_to_join_clan', { clan_id: id, receiver_id: b.id })).err_code, 1703);
    assert.deepStrictEqual(await a.client.request('accept_request_to_join_clan', { clan_id: id, receiver_id: b.id }), { req_id: a.client.nextId });
    assert.strictEqual((await a.client.request('accept_request_to_join_clan', { clan_id: id, receiver_id: b.id })).err_code, 1705);
    await push(b.client, 'change_clan_state', (d) => d.state === 'joined' && d.added_clan !== undefined);
    const own = await b.client.request('get_full_clan', { last_timeStamp: 0, last_timeStamp_service: 0, clan_id: 0 });
    assert.deepStrictEqual(own.clan.clan_members.map((m) => m.id).sort(), [a.id, b.id].sort());
    assert.strictEqual((await b.client.request('kick_from_clan', { player_id: a.id, clan_id: Number(id) })).err_code, 1703);
    assert.strictEqual((await b.client.request('change_clan_role', { clan_id: id, role_id: 2, player_id: b.id })).err_code, 1703);
    assert.strictEqual((await b.client.request('delete_clan', { player_id: a.id, clan_id: id })).err_code, 1403);
    assert.strictEqual((await b.client.request('delete_clan', { player_id: b.id, clan_id: id })).err_code, 1703);
    assert.strictEqual((await b.client.request('change_clan_params', { clan_id: Number(id), slogan: 'mine' })).err_code, 1703);
    assert.deepStrictEqual(await a.client.request('change_clan_role', { clan_id: id, role_id: 2, player_id: b.id }), { req_id: a.client.nextId });
    const sent = await b.client.request('send_clan_message', { sender_id: b.id, sender_name: 'B', text: 'hello', timeStamp: 1, last_timeStamp: 0 });
    const chat = await a.client.request('get_full_clan', { last_timeStamp: 0, last_timeStamp_service: 0, clan_id: Number(id) });
    assert.deepStrictEqual(chat.clan.clan_messages.people_messages, [{ [sent.timestamp]: { sender_id: b.id, sender_name: 'B', text: 'hello' } }]);
    const later = await a.client.request('get_full_clan', { last_timeStamp: Number(sent.timestamp), last_timeStamp_service: 0, clan_id: Number(id) });
    assert.strictEqual(later.clan.clan_messages, undefined);
    await b.client.request('leave_clan', { clan_id: id });
    await push(a.client, 'get_full_clan_delta', (d) => d.clan.clan_members && d.clan.clan_members.some((m) => m.delta === -1));
    const deltas = a.client.received.filter((r) => r.event === 'get_full_clan_delta').map((r) => r.args[0].clan);
    assert.deepStrictEqual(deltas.map((d) => d.clan_members && d.clan_members.map((m) => [m.id, m.delta])).filter(Boolean),
      [[[b.id, 1]], [[b.id, 0]], [[b.id, -1]]]);
    assert.ok(deltas.some((d) => d.clan_messages));
    const board = await b.client.request('get_leaderboard_clans', { region: 'ALL' });
    assert.deepStrictEqual(board.lb, [{ id, name: 'Whiskers', scores: 0, cm_cnt: 1 }]);
  });

  it('keeps the clans across a restart, scripts errors and refuses bad payloads', async () => {
    const data = tempDir();
    let server = await DevServer.start(['--game', '--data', data]);
    let a = await signIn(server);
    const created = await a.client.request('create_clan', { name: 'Stays', logo: 0, slogan: '', type: 1, country: '', min_rank: 0 });
    const id = created.data.clan.clan_core.id;
    const cases = [
      ['create_clan', { name: 'Second', type: 1 }, 1708],  // already in a clan
      ['create_clan', { name: 5 }, 1708],
      ['change_clan_params', { clan_id: Number(id), logo: 'big' }, 1400],
      ['join_clan', { clan_id: 'nope' }, 1702],
      ['ask_to_join_clan', { clan_id: id, name: 'x'.repeat(31) }, 1708],
    ];
    for (const [event, payload, code] of cases) {
      const reply = await a.client.request(event, payload);
      assert.strictEqual(reply && reply.err_code, code, event + ' ' + JSON.stringify(payload));
    }
    // Sent as raw text: a client object cannot carry the key.
    a.client.sendRaw('["change_clan_params",{"clan_id":' + id + ',"__proto__":{"limit":1},"req_id":77}]');
    assert.strictEqual((await a.client.replyTo('change_clan_params', 77)).err_code, 1400);
    await server.command({ cmd: 'clans_reply', event: 'get_clan_status', data: { err_code: 2400, clan_timeout: 60 } });
    assert.strictEqual((await a.client.request('get_clan_status', {})).err_code, 2400);
    assert.strictEqual((await a.client.request('get_clan_status', {})).clan_status, 1);
    const stranger = await Client.connect(server);
    assert.strictEqual((await stranger.request('create_clan', { name: 'Ghost' })).err_code, 1419);
    stranger.close();
    a.client.close();
    await server.stop();

    server = await DevServer.start(['--game', '--data', data]);
    a = await signIn(server);
    const found = await a.client.request('get_clan_info_by_param', { param: id });
    assert.deepStrictEqual(
      found.data.map((c) => [c.clan_core.id, c.clan_core.name, c.clan_core.limit, c.clan_core.limit_clan_officers]),
      [[id, 'Stays', 30, 5]]);
    a.client.close();
    await server.stop();
  });
});
