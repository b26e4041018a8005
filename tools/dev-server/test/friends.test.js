'use strict';
// The friends lists, the invitations and the presence between two signed-in players: a request
// accepted, refused or crossing one the other sent, a removal, what a player may not do to another's
// lists, scripted errors, the lists kept across a restart.
const assert = require('node:assert');
const { describe, it } = require('node:test');
const { DevServer, Client, signIn, tempDir, push } = require('./support');

async function subscribed(who) {
  for (const type of ['friends_list', 'friend_invites']) await who.client.request('subscribe', { type });
  return who;
}

describe('friends', { timeout: 120000 }, () => {
  it('makes a friendship from a request and an acceptance, and ends it', async () => {
    const server = await DevServer.start(['--game']);
    const a = await subscribed(await signIn(server));
    const b = await subscribed(await signIn(server));
    assert.deepStrictEqual(await push(a.client, 'friends_list'), { friends: [] });

    const sent = await a.client.request('friend_request', { whom: b.id, type: 0, origin: 4 });
    assert.strictEqual(sent.err_code, undefined);
    const invite = await push(b.client, 'friend_invites', (d) => d.delta === 1);
    assert.deepStrictEqual(invite.incoming, [{ id: a.id, o: 4 }]);
    assert.strictEqual((await b.client.request('accept_friend', { acceptee_id: a.id })).err_code, undefined);
    assert.deepStrictEqual(await push(a.client, 'friend_added'), { id: b.id });
    assert.deepStrictEqual(await push(b.client, 'friend_added'), { id: a.id });

    // Presence: B watches A and sees each update.
    await a.client.request('update_player_online', { online_status: 3 });
    await b.client.request('subscribe', { type: 'player_online', list: [a.id] });
    assert.strictEqual((await push(b.client, 'player_online', (d) => d[a.id]))[a.id].online_status, 3);
    await a.client.request('update_player_online', { online_status: 7 });
    await push(b.client, 'player_online', (d) => d[a.id] && d[a.id].online_status === 7);

    assert.strictEqual((await a.client.request('reject_friendship', { rejectee_id: b.id })).err_code, undefined);
    assert.deepStrictEqual(await push(b.client, 'friend_removed'), { id: a.id });
    a.client.close();
    await push(b.client, 'player_online', (d) => d[a.id] && d[a.id].online_status === 1);
    await server.stop();
  });

  it('turns crossing requests into a friendship and tells a refused inviter', async () => {
    const server = await DevServer.start(['--game']);
    const a = await subscribed(await signIn(server));
    const b = await subscribed(await signIn(server));
    const c = await subscribed(await signIn(server));
    await a.client.request('friend_request', { whom: b.id, type: 0, origin: 0 });
    await b.client.request('friend_request', { whom: a.id, type: 0, origin: 0 });
    assert.deepStrictEqual(await push(a.client, 'friend_added'), { id: b.id });
    await c.client.request('friend_request', { whom: a.id, type: 0, origin: 0 });
    assert.strictEqual((await a.client.request('reject_invite_friendship', { rejectee_id: c.id })).err_code, undefined);
    assert.deepStrictEqual(await push(c.client, 'outcoming_invite_rejected'), { id: a.id });
    await server.stop();
  });

  it('refuses what the acting player may not do and changes nothing', async () => {
    const server = await DevServer.start(['--game']);
    const a = await signIn(server);
    const b = await signIn(server);
    const refused = [
      ['friend_request', { whom: a.id, type: 0, origin: 0 }],
      ['friend_request', { whom: b.id, type: 1, origin: 0 }],
      ['friend_request', { whom: { id: b.id }, type: 0, origin: 0 }],
      ['accept_friend', { acceptee_id: b.id }],
      ['reject_invite_friendship', { rejectee_id: b.id }],
      ['reject_friendship', { rejectee_id: b.id }],
      ['update_player_online', { online_status: 'x' }],
      ['possible_friends_list', { played: 'x' }],
    ];
    for (const [event, payload] of refused) assert.strictEqual((await a.client.request(event, payload)).err_code, 1400, event);
    // A payload naming another acting player is still the signed-in one's request.
    await b.client.request('friend_request', { whom: a.id, type: 0, origin: 0, id: a.id, player_id: a.id });
    const from = server.reports.length;
    await server.command({ cmd: 'friends_state' });
    const state = server.reports.slice(from).find((r) => r.type === 'friends');
    assert.deepStrictEqual(state.players[b.id].outgoing, [a.id]);
    assert.deepStrictEqual(state.players[a.id].incoming, [b.id]);
    assert.deepStrictEqual(state.players[a.id].friends, []);

    const stranger = await Client.connect(server);
    assert.strictEqual((await stranger.request('friend_request', { whom: a.id, type: 0, origin: 0 })).err_code, 1419);
    await server.command({ cmd: 'friends_reply', event: 'accept_friend', data: { err_code: 1500 } });
    assert.strictEqual((await a.client.request('accept_friend', { acceptee_id: b.id })).err_code, 1500);
    assert.strictEqual((await a.client.request('accept_friend', { acceptee_id: b.id })).err_code, undefined);
    await server.stop();
  });

  it('suggests known players who are not friends and keeps friendships across a restart', async () => {
    const data = tempDir();
    let server = await DevServer.start(['--game', '--handshake-player', '--data', data]);
    let a = await Client.connect(server, { player_id: 'fa' });
    let b = await Client.connect(server, { player_id: 'fb' });
    await b.request('update_player', { player: { name: 'Bea' } });
    const suggested = await a.request('possible_friends_list', { platform_id: 0, rank: 1, version: '1', ids: [], teamed: ['fb', 'fa', 'nobody'] });
    assert.deepStrictEqual(suggested.teamed.map((e) => e.id), ['fb']);
    assert.deepStrictEqual(suggested.played, []);
    await a.request('friend_request', { whom: 'fb', type: 0, origin: 5 });
    await b.request('accept_friend', { acceptee_id: 'fa' });
    a.close();
    b.close();
    await server.stop();
    server = await DevServer.start(['--game', '--handshake-player', '--data', data]);
    a = await Client.connect(server, { player_id: 'fa' });
    await a.request('subscribe', { type: 'friends_list' });
    assert.deepStrictEqual(await push(a, 'friends_list'), { friends: ['fb'] });
    await server.stop();
  });
});
