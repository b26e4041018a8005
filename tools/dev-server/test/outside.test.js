'use strict';
// The outside services' messages: attribution and push registration are kept for the signed-in
// player only, answered with scripted errors on demand, and the push token never leaves the server.
const assert = require('node:assert');
const http = require('http');
const { describe, it } = require('node:test');
const { DevServer, Client, signIn } = require('./support');

function getJson(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (res) => {
      const chunks = [];
      res.on('data', (d) => chunks.push(d));
      res.on('end', () => resolve(JSON.parse(Buffer.concat(chunks).toString('utf8'))));
    }).on('error', reject);
  });
}

describe('update_player_source and register_push', { timeout: 60000 }, () => {
  it('keep what a signed-in player sends for itself only', async () => {
    const server = await DevServer.start(['--game']);
    const player = await signIn(server);
    const stranger = await Client.connect(server);
    assert.strictEqual((await stranger.request('register_push', { player_id: player.id, device_token: 't' })).err_code, 1);
    assert.strictEqual((await stranger.request('update_player_source', { af_status: 'Organic' })).err_code, 1);
    const other = await player.client.request('register_push', { player_id: 'someone-else', device_token: 't' });
    assert.strictEqual(other.err_code, 1);
    assert.deepStrictEqual(await player.client.request('update_player_source', { af_status: 'Organic', raw_conversion_data: '{}' }),
                           { req_id: player.client.nextId });
    await server.command({ cmd: 'outside_reply', event: 'register_push', err_code: 500 });
    assert.strictEqual((await player.client.request('register_push', { player_id: player.id, device_token: 'secret' })).err_code, 500);
    assert.deepStrictEqual(await player.client.request('register_push', { player_id: player.id, device_token: 'secret', level: 3 }),
                           { req_id: player.client.nextId });
    const seen = await getJson(server.url + '/dev/analytics?player=' + encodeURIComponent(player.id));
    assert.strictEqual(seen.sources.length, 1);
    assert.strictEqual(seen.sources[0].af_status, 'Organic');
    assert.strictEqual(seen.pushes.length, 1);
    assert.strictEqual(seen.pushes[0].token_length, 6);
    assert.ok(!JSON.stringify(seen).includes('secret'));
    stranger.close();
    player.client.close();
    await server.stop();
  });
});
