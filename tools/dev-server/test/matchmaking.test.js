'use strict';
// The local game server's grouping matchmaker, seen from socket.io clients: requests of one mode and
// map share a room, seats close it, the wait closes it, other maps get rooms of their own, a client
// that leaves the queue is not answered, and the scripted "found" answers still come a room each.
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { spawn } = require('child_process');
const readline = require('readline');
const { io } = require('socket.io-client');

function startServer(args) {
  const child = spawn('node', [path.join(__dirname, '..', 'server.js'), '--port', '0', ...args], {
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  const reports = [];
  return new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).on('line', (line) => {
      const r = JSON.parse(line);
      reports.push(r);
      if (r.type === 'listening') resolve({ child, port: r.port, reports, command: (c) => child.stdin.write(JSON.stringify(c) + '\n') });
    });
    child.on('exit', () => reject(new Error('server exited')));
  });
}

function connect(port) {
  return new Promise((resolve) => {
    const s = io('http://127.0.0.1:' + port + '/sio', { transports: ['websocket'], reconnection: false });
    s.on('connect', () => resolve(s));
  });
}

function request(socket, reqId, map, extra) {
  const answer = new Promise((resolve) => socket.once('mm_add', resolve));
  socket.emit('mm_add', Object.assign({ rn: 2, tm_cnt: 1, pl_cnt: 3, sqd: [], params: [4, map, 0], req_id: reqId }, extra || {}));
  return answer;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

test('grouping matchmaker', async (t) => {
  const server = await startServer(['--mm-wait-ms', '600']);
  const sockets = [];
  for (let i = 0; i < 5; i++) sockets.push(await connect(server.port));
  t.after(() => {
    for (const s of sockets) s.close();
    server.child.kill();
  });

  await t.test('the seats of the mode close the room: one room id, a team each, the same players', async () => {
    const answers = await Promise.all([0, 1, 2].map((i) => request(sockets[i], 10 + i, 'MapA', { rn: 1 + i * 2 })));
    assert.deepStrictEqual(answers.map((a) => a.req_id), [10, 11, 12]);
    assert.strictEqual(new Set(answers.map((a) => a.room_id)).size, 1);
    assert.deepStrictEqual(answers.map((a) => a.team).sort(), [1, 2, 3]);
    for (const a of answers) {
      assert.strictEqual(a.pc, 3);
      assert.strictEqual(a.rn, 3);  // the mean rank of 1, 3 and 5
      assert.strictEqual(a.players.length, 3);
      assert.deepStrictEqual(a.players, answers[0].players);
    }
  });

  await t.test('the wait closes a room that is not full; another map forms a room of its own', async () => {
    const started = Date.now();
    const [a, b, c] = await Promise.all([
      request(sockets[0], 20, 'MapB'), request(sockets[1], 21, 'MapB'), request(sockets[2], 22, 'MapC'),
    ]);
    assert.ok(Date.now() - started >= 500, 'closed before the wait');
    assert.strictEqual(a.room_id, b.room_id);
    assert.notStrictEqual(a.room_id, c.room_id);
    assert.strictEqual(a.players.length, 2);
    assert.strictEqual(a.pc, 3);  // the empty seat is the room plugin's to fill
    assert.deepStrictEqual(c.players.length, 1);
  });

  await t.test('a request removed from the queue is neither answered nor in the room', async () => {
    let late = null;
    sockets[3].once('mm_add', (m) => { late = m; });
    sockets[3].emit('mm_add', { rn: 1, tm_cnt: 1, pl_cnt: 3, sqd: [], params: [4, 'MapD', 0], req_id: 30 });
    await sleep(50);
    sockets[3].emit('mm_remove', {});
    const a = await request(sockets[4], 31, 'MapD');
    await sleep(100);
    assert.strictEqual(late, null);
    assert.strictEqual(a.players.length, 1);
  });

  await t.test('solo requests fill teams of the mode team size; a squad request shares one team', async () => {
    const answers = await Promise.all([
      request(sockets[0], 40, 'MapE', { tm_cnt: 2, pl_cnt: 6 }),
      request(sockets[1], 41, 'MapE', { tm_cnt: 2, pl_cnt: 6 }),
      request(sockets[2], 42, 'MapE', { tm_cnt: 2, pl_cnt: 6, sqd: ['s1', 's2'] }),
      request(sockets[3], 43, 'MapE', { tm_cnt: 2, pl_cnt: 6 }),
    ]);
    assert.deepStrictEqual(answers.map((a) => a.team), [1, 1, 2, 3]);
    assert.strictEqual(answers[0].players.length, 5);
    assert.ok(answers[0].players.includes('s1') && answers[0].players.includes('s2'));
  });

  await t.test('every member of one squad searching gets the same room and team, the squad counted once', async () => {
    const answers = await Promise.all([
      request(sockets[0], 45, 'MapH', { tm_cnt: 2, pl_cnt: 4, sqd: ['s1', 's2'] }),
      request(sockets[1], 46, 'MapH', { tm_cnt: 2, pl_cnt: 4, sqd: ['s2', 's1'] }),
      request(sockets[2], 47, 'MapH', { tm_cnt: 2, pl_cnt: 4 }),
      request(sockets[3], 48, 'MapH', { tm_cnt: 2, pl_cnt: 4 }),
    ]);
    assert.strictEqual(new Set(answers.map((a) => a.room_id)).size, 1);
    assert.deepStrictEqual(answers.map((a) => a.team), [1, 1, 2, 2]);
    assert.deepStrictEqual(answers[0].players, ['s1', 's2', answers[0].players[2], answers[0].players[3]]);
    assert.strictEqual(answers[0].players.length, 4);
  });

  await t.test('a squad member leaving the queue hands the squad seats to the next member', async () => {
    sockets[0].emit('mm_add', { rn: 1, tm_cnt: 2, pl_cnt: 3, sqd: ['s1', 's2'], params: [4, 'MapI', 0], req_id: 49 });
    await sleep(50);
    const b = request(sockets[1], 50, 'MapI', { tm_cnt: 2, pl_cnt: 3, sqd: ['s1', 's2'] });
    await sleep(50);
    sockets[0].emit('mm_remove', {});
    await sleep(50);
    const c = await request(sockets[2], 51, 'MapI', { tm_cnt: 2, pl_cnt: 3 });
    const answer = await b;
    assert.strictEqual(answer.room_id, c.room_id);
    assert.deepStrictEqual(answer.players.slice(0, 2), ['s1', 's2']);
  });

  await t.test('a scripted "size" closes the room once that many requests are in', async () => {
    server.command({ cmd: 'mm', mode: 'group', waitMs: 60000, size: 2 });
    await sleep(100);
    const [a, b] = await Promise.all([request(sockets[0], 50, 'MapF', { pl_cnt: 10 }), request(sockets[1], 51, 'MapF', { pl_cnt: 10 })]);
    assert.strictEqual(a.room_id, b.room_id);
    assert.strictEqual(a.pc, 10);
  });

  await t.test('the scripted "found" answers keep a room per request', async () => {
    server.command({ cmd: 'mm', mode: 'found', delayMs: 10 });
    await sleep(100);
    const [a, b] = await Promise.all([request(sockets[0], 60, 'MapG'), request(sockets[1], 61, 'MapG')]);
    assert.notStrictEqual(a.room_id, b.room_id);
    assert.strictEqual(a.team, 1);
    assert.deepStrictEqual(a.players, []);
    const [c, d, e] = await Promise.all([
      request(sockets[0], 62, 'MapG', { sqd: ['s1', 's2'] }),
      request(sockets[1], 63, 'MapG', { sqd: ['s1', 's2'] }),
      request(sockets[2], 64, 'MapG', { sqd: ['s1', 's2'] }),  // a third search of the squad: a new room
    ]);
    assert.strictEqual(c.room_id, d.room_id);
    assert.notStrictEqual(c.room_id, e.room_id);
    assert.deepStrictEqual(c.players, ['s1', 's2']);
  });

  await t.test('malformed requests are ignored without harm', async () => {
    server.command({ cmd: 'mmReset' });
    await sleep(100);
    sockets[0].emit('mm_add', 'text');
    sockets[0].emit('mm_add', [1, 2]);
    sockets[0].emit('mm_add', { params: 'x', pl_cnt: -4, tm_cnt: 1e9, rn: 'a', req_id: 70 });
    const a = await new Promise((resolve) => sockets[0].once('mm_add', resolve));
    assert.strictEqual(a.req_id, 70);
    assert.strictEqual(a.pc, 10);
    assert.strictEqual(a.rn, 1);
  });
});
