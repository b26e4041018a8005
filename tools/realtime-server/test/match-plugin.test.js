'use strict';
// The match plugin's rules against a stand-in room: what it answers to the calls and events a
// battle-royale room sees, in the order the clients send them.
const test = require('node:test');
const assert = require('node:assert');
const { T, Tag } = require('../values');
const { create, MatchRules, stamp } = require('../match-plugin');

// A room of players {actor, id, team}; records what the plugin sends.
function fakeRoom(players) {
  const room = {
    players: players.map((p) => ({ a: p.actor, u: p.id, p: [['userID', T.string(p.id)], ['team', T.byte(p.team)]] })),
    sent: [],
    logs: [],
    clock: 100,
    serverTime() { return this.clock; },
    actors() { return this.players.map((p) => p.a); },
    player(a) { return this.players.find((p) => p.a === a); },
    ownerActor() { return this.players.length ? this.players[0].a : 0; },
    sendCall(viewId, code, args, actors) { this.sent.push({ viewId, code, args: plain(args), actors }); },
    log(t) { this.logs.push(t.replace(/^\[plugin\] room "[^"]*": /, '')); },
  };
  return room;
}
function plain(args) {
  return args.map((v) => (v[0] === Tag.Vector3 ? v[1] : v[1]));
}
function call(code, args, viewId = 2) {
  return { viewId, prefix: 0, stamp: 0, code, args };
}
function callEvent(code, args, viewId = 1) {
  return [[0, T.int32(viewId)], [2, T.int32(0)], [4, T.list(args)], [5, T.byte(code)]];
}
const opts = (mode, pc, teamSize = 1) => JSON.stringify({ 0: mode, 1: 'Map', 2: 0, 3: 1, 4: true, 5: pc, 6: teamSize });

function startedRoom(players, pc, bots = 0) {
  const room = fakeRoom(players);
  const plugin = create(room, opts(4, pc));
  plugin.onCreated();
  for (const p of players) plugin.onJoined(p.actor);
  plugin.onPropertiesChanged(1, -1, [['expectedRealPlayersInRoom', T.int32(players.length)]]);
  for (const p of players) plugin.onEvent(p.actor, 200, callEvent(14, [T.string(p.id), T.bool(true)]));
  for (let i = 0; i < bots; i++) plugin.onCall(1, call(26, [T.string(players[0].id), T.string('bot' + i), T.int32(100 + i)], 1));
  return { room, plugin };
}
const kill = (plugin, actor, id) => plugin.onEvent(actor, 200, callEvent(27, [T.string(id), T.string('')], 7));
const ofCode = (room, code) => room.sent.filter((s) => s.code === code);

test('battle royale: seats, bots and the start', async (t) => {
  await t.test('bots for the empty seats are asked of the room owner once every expected player joined', () => {
    const room = fakeRoom([{ actor: 1, id: 'a', team: 1 }, { actor: 2, id: 'b', team: 2 }]);
    const second = room.players.pop();
    const plugin = create(room, opts(4, 10));
    plugin.onCreated();
    plugin.onJoined(1);
    plugin.onPropertiesChanged(1, -1, [['expectedRealPlayersInRoom', T.int32(2)]]);
    assert.strictEqual(ofCode(room, 38).length, 0, 'not before the second player');
    const team = second.p.pop();
    room.players.push(second);
    plugin.onJoined(2);
    assert.strictEqual(ofCode(room, 38).length, 0, 'not before the second player has its team');
    second.p.push(team);
    plugin.onPropertiesChanged(2, 2, [team]);
    const spawn = ofCode(room, 38);
    assert.strictEqual(spawn.length, 1);
    assert.deepStrictEqual(spawn[0].args, ['a', 8, '[3,4,5,6,7,8,9,10]']);
    assert.strictEqual(spawn[0].viewId, 1);
    // The round waits for the players and the eight bots.
    plugin.onEvent(1, 200, callEvent(14, [T.string('a'), T.bool(true)]));
    plugin.onEvent(2, 200, callEvent(14, [T.string('b'), T.bool(true)]));
    assert.strictEqual(ofCode(room, 21).length, 0);
    for (let i = 0; i < 8; i++) plugin.onCall(1, call(26, [T.string('a'), T.string('bot' + i), T.int32(3 + i)], 1));
    const state = ofCode(room, 21);
    assert.strictEqual(state.length, 1);
    assert.deepStrictEqual(state[0].args, [1, stamp(100 * 1000 + 6000)]);
    assert.strictEqual(state[0].viewId, 2);
    plugin.onDispose();
  });

  await t.test('a ready report naming another player is dropped', () => {
    const room = fakeRoom([{ actor: 1, id: 'a', team: 1 }, { actor: 2, id: 'b', team: 2 }]);
    const plugin = create(room, opts(4, 2));
    plugin.onCreated();
    plugin.onJoined(1);
    plugin.onJoined(2);
    plugin.onPropertiesChanged(1, -1, [['expectedRealPlayersInRoom', T.int32(2)]]);
    plugin.onEvent(1, 200, callEvent(14, [T.string('a'), T.bool(true)]));
    plugin.onEvent(1, 200, callEvent(14, [T.string('b'), T.bool(true)]));
    assert.strictEqual(ofCode(room, 21).length, 0);
    assert.ok(room.logs.some((l) => l.includes('dropped call 14')));
    plugin.onDispose();
  });
});

test('battle royale: kills, places and the end', async (t) => {
  await t.test('four solo players: places 4 and 3 are sent, 2 travels in the scores, the last team wins', () => {
    const players = [1, 2, 3, 4].map((n) => ({ actor: n, id: 'p' + n, team: n }));
    const { room, plugin } = startedRoom(players, 4);
    kill(plugin, 1, 'p1');
    kill(plugin, 1, 'p1');  // a repeated kill changes nothing
    kill(plugin, 2, 'p2');
    kill(plugin, 3, 'p3');
    const places = ofCode(room, 28).filter((s) => s.args[0] === 2).map((s) => s.args.slice(1));
    assert.deepStrictEqual(places, [['p1', 4], ['p2', 3]]);
    const end = ofCode(room, 21).filter((s) => s.args[0] === 3);
    assert.strictEqual(end.length, 1);
    assert.strictEqual(end[0].args[2], 4);
    assert.deepStrictEqual(JSON.parse(end[0].args[3]), {
      p1: { CommonScore: 4, Place: 4 }, p2: { CommonScore: 3, Place: 3 }, p3: { CommonScore: 2, Place: 2 }, p4: { CommonScore: 1, Place: 1 },
    });
    kill(plugin, 4, 'p4');
    assert.strictEqual(ofCode(room, 21).filter((s) => s.args[0] === 3).length, 1, 'one end only');
    plugin.onDispose();
  });

  await t.test('bots take places like players; a player who leaves mid-round is out', () => {
    const players = [{ actor: 1, id: 'a', team: 1 }, { actor: 2, id: 'b', team: 2 }];
    const { room, plugin } = startedRoom(players, 3, 1);
    assert.strictEqual(ofCode(room, 21).length, 1, 'the round started');
    kill(plugin, 1, 'bot0');
    room.players = room.players.filter((p) => p.a !== 2);
    plugin.onLeft(2);
    const end = ofCode(room, 21).filter((s) => s.args[0] === 3);
    assert.strictEqual(end.length, 1);
    assert.strictEqual(end[0].args[2], 1);
    const scores = JSON.parse(end[0].args[3]);
    assert.strictEqual(scores.bot0.Place, 3);
    assert.strictEqual(scores.b.Place, 2);
    assert.strictEqual(scores.a.Place, 1);
    plugin.onDispose();
  });

  await t.test('a team out counts once: a member seen respawning after it fell takes no second place', () => {
    const players = [1, 2, 3, 4].map((n) => ({ actor: n, id: 'p' + n, team: n }));
    const { room, plugin } = startedRoom(players, 4);
    kill(plugin, 1, 'p1');
    plugin.onEvent(1, 200, callEvent(15, [T.string('p1')], 7));
    kill(plugin, 1, 'p1');
    kill(plugin, 2, 'p2');
    const places = ofCode(room, 28).filter((s) => s.args[0] === 2).map((s) => s.args.slice(1));
    assert.deepStrictEqual(places, [['p1', 4], ['p2', 3]]);
    assert.strictEqual(ofCode(room, 21).filter((s) => s.args[0] === 3).length, 0, 'two players are still in');
    kill(plugin, 3, 'p3');
    const end = ofCode(room, 21).filter((s) => s.args[0] === 3);
    assert.strictEqual(end.length, 1);
    const scores = JSON.parse(end[0].args[3]);
    assert.deepStrictEqual([scores.p1.Place, scores.p2.Place, scores.p3.Place, scores.p4.Place], [4, 3, 2, 1]);
    plugin.onDispose();
  });

  await t.test("a death is reported by the player's own client, a bot's by the room owner only", () => {
    const players = [1, 2, 3].map((n) => ({ actor: n, id: 'p' + n, team: n }));
    const { room, plugin } = startedRoom(players, 4, 1);
    kill(plugin, 2, 'p3');
    kill(plugin, 2, 'bot0');
    plugin.onEvent(2, 200, callEvent(15, [T.string('p3')], 7));
    assert.strictEqual(ofCode(room, 28).filter((s) => s.args[0] === 2).length, 0, 'no place for a forged report');
    assert.strictEqual(room.logs.filter((l) => l.includes('does not control')).length, 3);
    kill(plugin, 1, 'bot0');
    kill(plugin, 3, 'p3');
    const places = ofCode(room, 28).filter((s) => s.args[0] === 2).map((s) => s.args.slice(1));
    assert.deepStrictEqual(places, [['bot0', 4], ['p3', 3]]);
    plugin.onDispose();
  });

  await t.test('a revive is granted while a teammate lives, and keeps the team in until the respawn is seen', () => {
    const players = [{ actor: 1, id: 'a', team: 1 }, { actor: 2, id: 'b', team: 1 }, { actor: 3, id: 'c', team: 2 }];
    const { room, plugin } = startedRoom(players, 3);
    kill(plugin, 1, 'a');
    plugin.onCall(1, call(28, [T.int32(0), T.string('a')]));
    kill(plugin, 2, 'b');
    plugin.onCall(2, call(28, [T.int32(0), T.string('b')]));
    const revives = ofCode(room, 28).filter((s) => s.args[0] === 0).map((s) => s.args.slice(1));
    assert.deepStrictEqual(revives, [['a', true], ['b', false]]);
    assert.strictEqual(ofCode(room, 21).filter((s) => s.args[0] === 3).length, 0, 'a revive in progress keeps team 1 in');
    plugin.onEvent(1, 200, callEvent(15, [T.string('a'), T.vector3(0, 0, 0), T.quaternion(0, 0, 0, 1)]));
    kill(plugin, 1, 'a');
    const end = ofCode(room, 21).filter((s) => s.args[0] === 3);
    assert.strictEqual(end.length, 1);
    assert.strictEqual(end[0].args[2], 2);
    plugin.onDispose();
  });
});

test('battle royale: spawn points, zone and pickables', async (t) => {
  await t.test('each team gets its own first-spawn index, teammates share it; the zone index is drawn once', () => {
    const players = [{ actor: 1, id: 'a', team: 1 }, { actor: 2, id: 'b', team: 1 }, { actor: 3, id: 'c', team: 2 }];
    const { room, plugin } = startedRoom(players, 3);
    for (const [actor, id, team] of [[1, 'a', 1], [2, 'b', 1], [3, 'c', 2]]) {
      plugin.onCall(actor, call(28, [T.int32(3), T.string(id), T.int32(team), T.int32(2)], 5));
    }
    const spawns = ofCode(room, 28).filter((s) => s.args[0] === 3).map((s) => s.args.slice(1));
    assert.strictEqual(spawns.length, 3);
    assert.strictEqual(spawns[0][2], spawns[1][2]);
    assert.notStrictEqual(spawns[0][2], spawns[2][2]);
    assert.ok(spawns.every((s) => s[1] === 0 && s[2] >= 0 && s[2] < 2));
    for (let i = 0; i < 5; i++) plugin.onCall(1, call(28, [T.int32(1), T.int32(7)]));
    const zones = ofCode(room, 28).filter((s) => s.args[0] === 1).map((s) => s.args[1]);
    assert.strictEqual(new Set(zones).size, 1);
    assert.ok(zones[0] >= 0 && zones[0] < 7);
    plugin.onDispose();
  });

  await t.test('pickable ids run in one sequence; the first collector wins; a thrown pack is not regenerated', () => {
    const { room, plugin } = startedRoom([{ actor: 1, id: 'a', team: 1 }], 1);
    plugin.onCall(1, call(8, [T.int32(11), T.int32(1), T.vector3(1, 0, 1)], 3));
    plugin.onCall(1, call(8, [T.int32(12), T.int32(0), T.vector3(2, 0, 2), T.int32(500)], 3));
    plugin.onCall(1, call(4, [T.int32(3), T.vector3(0, 0, 0), T.vector3(1, 0, 0)], 4));
    plugin.startGenerators();
    const throws = ofCode(room, 4);
    assert.deepStrictEqual(throws.map((s) => [s.viewId, s.args[0], s.args[1]]), [[4, 1, 3], [3, 11, 2]]);
    assert.strictEqual(throws[1].args[2], stamp(100 * 1000 + 15100));
    plugin.onCall(1, call(5, [T.double(2), T.string('a')], 4));
    plugin.onCall(1, call(5, [T.int32(2), T.string('b')], 4));
    plugin.onCall(1, call(5, [T.int32(1), T.string('a')], 4));
    assert.deepStrictEqual(ofCode(room, 5).map((s) => s.args), [[2, 'a'], [1, 'a']]);
    assert.deepStrictEqual(ofCode(room, 4).slice(2).map((s) => s.args.slice(0, 2)), [[11, 3]], 'only the generated pack comes back');
    plugin.onDispose();
  });

  await t.test('malformed arguments are dropped with a log line and change nothing', () => {
    const { room, plugin } = startedRoom([{ actor: 1, id: 'a', team: 1 }], 1);
    const before = room.sent.length;
    plugin.onCall(1, call(5, [T.string('x')], 4));
    plugin.onCall(1, call(28, [T.int32(3), T.string('a')], 5));
    plugin.onCall(1, call(4, [T.int32(1), T.vector3(NaN, 0, 0), T.vector3(0, 0, 0)], 4));
    plugin.onEvent(1, 200, [[0, T.string('no')]]);
    assert.strictEqual(room.sent.length, before);
    assert.strictEqual(room.logs.filter((l) => l.startsWith('dropped call')).length, 3);
    plugin.onDispose();
  });
});

test('bad-connection verdicts rise at the levels and fall below the fix levels', () => {
  const rules = [1, 300, 200, 600, 400];
  const walk = [[100, 0], [320, 1], [250, 1], [190, 0], [650, 2], [450, 2], [350, 1], [610, 2], [150, 0]];
  let level = 0;
  for (const [lag, want] of walk) {
    level = MatchRules.verdict(level, lag, rules);
    assert.strictEqual(level, want, 'lag ' + lag);
  }
});

test('a training room asks for no bots; other modes get no rules', () => {
  const room = fakeRoom([{ actor: 1, id: 'a', team: 1 }]);
  const plugin = create(room, opts(7, 10));
  plugin.onCreated();
  plugin.onJoined(1);
  plugin.onPropertiesChanged(1, -1, [['expectedRealPlayersInRoom', T.int32(1)]]);
  assert.strictEqual(ofCode(room, 38).length, 0);
  plugin.onDispose();
  assert.deepStrictEqual(Object.keys(create(room, opts(1, 2))), []);
  assert.deepStrictEqual(Object.keys(create(room, 'not json')), []);
  // The service hands the room's options, the parameters' JSON text among them.
  assert.ok(create(room, { isOpen: true, pluginOptions: opts(4, 10) }) instanceof MatchRules);
});

test('gems grab: mines, pickups, holding ten gems, a rejoin and the end', () => {
  const room = fakeRoom([{ actor: 1, id: 'a', team: 1 }, { actor: 2, id: 'b', team: 1 }, { actor: 3, id: 'c', team: 2 }, { actor: 4, id: 'd', team: 2 }]);
  // The room's timers, run by the test.
  const timers = [];
  room.after = (ms, fn) => { const t = { ms, fn, once: true }; timers.push(t); return t; };
  room.every = (ms, fn) => { const t = { ms, fn, once: false }; timers.push(t); return t; };
  room.cancel = (t) => { const i = timers.indexOf(t); if (i >= 0) timers.splice(i, 1); };
  const run = (ms) => { for (const t of timers.filter((x) => x.ms === ms)) { if (t.once) room.cancel(t); t.fn(); } };
  const plugin = create(room, opts(3, 4, 2));
  plugin.onCreated();
  for (const p of [1, 2, 3, 4]) plugin.onJoined(p);
  plugin.onPropertiesChanged(1, -1, [['expectedRealPlayersInRoom', T.int32(4)]]);
  plugin.onCall(1, call(8, [T.int32(1), T.int32(0), T.vector3(0, 0, 0)], 3));  // a gem mine
  plugin.onCall(1, call(8, [T.int32(2), T.int32(1), T.vector3(5, 0, 0)], 3));  // a health pack: not a mine
  for (const [actor, id] of [[1, 'a'], [2, 'b'], [3, 'c'], [4, 'd']]) plugin.onEvent(actor, 200, callEvent(14, [T.string(id), T.bool(true)]));
  assert.deepStrictEqual(ofCode(room, 38), [], 'no bots in gems grab');
  assert.deepStrictEqual(ofCode(room, 21).map((s) => s.args[0]), [1]);
  run(6000);  // the generators start
  for (let i = 0; i < 14; i++) run(2000);
  const mined = ofCode(room, 4);
  assert.strictEqual(mined.length, 12, 'at most twelve of a mine\'s gems lie uncollected');
  assert.ok(mined.every((s) => s.viewId === 3 && s.args[0] === 1));
  // Collecting one lets the mine make the next; a death's gem takes the next id and is no mine's.
  plugin.onCall(1, call(5, [T.int32(mined[0].args[1]), T.string('a')], 4));
  plugin.onCall(3, call(4, [T.int32(0), T.vector3(0, 0.3, 0), T.vector3(1, 0, 1)], 4));
  run(2000);
  assert.deepStrictEqual(ofCode(room, 4).slice(12).map((s) => [s.viewId, s.args[0], s.args[1]]), [[4, 13, 0], [3, 1, 14]]);
  // Ten gems held by team 1 start the hold countdown; falling below calls it off; holding wins.
  const gems = (actor, id, n) => plugin.onCall(actor, call(11, [T.string(id), T.int32(2), T.int32(n)]));
  gems(1, 'a', 6);
  gems(2, 'b', 4);
  gems(3, 'a', 0);  // another client's copy of a's count is not believed
  assert.deepStrictEqual(ofCode(room, 21).slice(1).map((s) => s.args[0]), [2]);
  assert.strictEqual(ofCode(room, 21)[1].args[2], 1);
  gems(2, 'b', 0);
  assert.deepStrictEqual(ofCode(room, 21).slice(2).map((s) => s.args[0]), [1]);
  gems(2, 'b', 4);
  // A player cut off comes back as a new actor: it alone gets the scores so far and the round's
  // state, the hold countdown with it; a report naming another player gets nothing.
  room.players = room.players.filter((p) => p.a !== 4);
  plugin.onLeft(4);
  room.players.push({ a: 5, u: 'd', p: [['userID', T.string('d')], ['team', T.byte(2)]] });
  plugin.onJoined(5);
  const before = room.sent.length;
  plugin.onEvent(5, 200, callEvent(10, [T.string('c')]));
  assert.strictEqual(room.sent.length, before);
  plugin.onEvent(5, 200, callEvent(10, [T.string('d')]));
  const back = room.sent.slice(before);
  assert.deepStrictEqual(back.map((m) => [m.code, m.actors]), [[10, [5]], [21, [5]], [21, [5]]]);
  assert.strictEqual(JSON.parse(back[0].args[1]).a.CurrentGems, 6);
  assert.deepStrictEqual([back[1].args[0], back[2].args[0], back[2].args[2]], [1, 2, 1]);
  run(15000);
  const end = ofCode(room, 21).filter((s) => s.args[0] === 3);
  assert.strictEqual(end.length, 1);
  assert.strictEqual(end[0].args[2], 1);
  assert.strictEqual(JSON.parse(end[0].args[3]).a.CurrentGems, 6);
  plugin.onDispose();
});
