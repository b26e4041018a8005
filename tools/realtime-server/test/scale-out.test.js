'use strict';
// Two service processes on one Redis (server.js --redis): a seat reserved through either process is
// in the one room of that name, wherever it lives, and its socket opens at the address the answer
// names. Skipped where no redis-server is installed (scripts/install-deps.sh installs it).
const test = require('node:test');
const assert = require('node:assert');
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const WebSocket = require('ws');
const { unpack } = require('@colyseus/msgpackr');

const SERVER = path.join(__dirname, '..', 'server.js');
const haveRedis = spawnSync('redis-server', ['--version']).status === 0;

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
    s.on('error', reject);
  });
}

// A child process with its standard output kept as lines; resolves once `ready` matches a line.
function start(cmd, args, ready) {
  const child = spawn(cmd, args, { stdio: ['pipe', 'pipe', 'pipe'] });
  child.lines = [];
  let buffer = '';
  let err = '';
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${cmd} did not start: ${err}${child.lines.join('\n')}`)), 20000);
    const check = (line) => {
      if (ready(line)) {
        clearTimeout(timer);
        resolve(child);
      }
    };
    child.stdout.on('data', (d) => {
      buffer += d;
      let nl;
      while ((nl = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, nl);
        buffer = buffer.slice(nl + 1);
        child.lines.push(line);
        check(line);
      }
    });
    child.stderr.on('data', (d) => { err += d; });
    child.on('exit', (code) => reject(new Error(`${cmd} exited ${code}: ${err}`)));
  });
}

function post(port, route, body) {
  return new Promise((resolve, reject) => {
    const data = JSON.stringify(body);
    const req = http.request({ host: '127.0.0.1', port, path: route, method: 'POST', headers: { 'content-type': 'application/json' } }, (res) => {
      let text = '';
      res.on('data', (c) => { text += c; });
      res.on('end', () => resolve(JSON.parse(text)));
    });
    req.on('error', reject);
    req.end(data);
  });
}

const join = (port, name, user) => post(port, '/realtime/join', { mode: 2, name, appVersion: '0.1', userId: user, nickName: user });

// Takes up a seat: the room's socket at the answer's address, the handshake, then the join answer.
function takeSeat(seat) {
  return new Promise((resolve, reject) => {
    const ws = new WebSocket(`ws://${seat.address}/${seat.processId}/${seat.roomId}?sessionId=${seat.sessionId}`);
    const timer = setTimeout(() => reject(new Error('no join answer')), 10000);
    ws.on('message', (data) => {
      const b = Buffer.from(data);
      if (b[0] === 10) {
        ws.send(Buffer.from([10]));
      } else if (b[0] === 17 && b[1] === 101) {
        clearTimeout(timer);
        resolve({ ws, answer: unpack(b.subarray(2)) });
      }
    });
    ws.on('error', reject);
  });
}

test('two service processes on one Redis', { skip: !haveRedis && 'no redis-server' }, async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quil-redis-'));
  const redisPort = await freePort();
  const redis = await start('redis-server', ['--port', String(redisPort), '--bind', '127.0.0.1', '--save', '', '--appendonly', 'no', '--dir', dir],
    (l) => l.includes('Ready to accept connections'));
  const ports = [await freePort(), await freePort()];
  const services = [];
  t.after(() => {
    for (const s of services) s.kill('SIGKILL');
    redis.kill('SIGKILL');
    fs.rmSync(dir, { recursive: true, force: true });
  });
  for (const p of ports) {
    services.push(await start(process.execPath, [SERVER, '--port', String(p), '--redis', `redis://127.0.0.1:${redisPort}`],
      (l) => l.includes('"type":"listening"')));
  }
  const processIds = services.map((s) => JSON.parse(s.lines.find((l) => l.includes('"listening"'))).processId);
  assert.notStrictEqual(processIds[0], processIds[1]);

  await t.test('a room created through one process takes seats reserved through the other', async () => {
    const first = await join(ports[0], 'arena', 'u1');
    assert.strictEqual(first.created, true);
    assert.strictEqual(first.processId, processIds[0]);
    assert.strictEqual(first.address, `127.0.0.1:${ports[0]}`);
    const second = await join(ports[1], 'arena', 'u2');
    assert.strictEqual(second.created, false);
    assert.strictEqual(second.processId, processIds[0], 'the room stays where it was created');
    assert.strictEqual(second.address, `127.0.0.1:${ports[0]}`);
    // The same user again through the other process: still the active user of that room.
    assert.strictEqual((await join(ports[1], 'arena', 'u1')).error, 32746);
    const a = await takeSeat(first);
    const b = await takeSeat(second);
    assert.deepStrictEqual([a.answer.a, b.answer.a], [1, 2]);
    assert.deepStrictEqual(b.answer.r.players.map((p) => p.u), ['u1', 'u2']);
    a.ws.close();
    b.ws.close();
  });

  await t.test('joins of a new name racing through both processes end in one room', async () => {
    const seats = await Promise.all([0, 1, 2, 3, 4, 5].map((i) => join(ports[i % 2], 'race', 'r' + i)));
    for (const s of seats) assert.strictEqual(s.error, undefined, JSON.stringify(s));
    assert.strictEqual(new Set(seats.map((s) => `${s.processId}/${s.roomId}`)).size, 1);
    assert.strictEqual(seats.filter((s) => s.created).length, 1);
  });

  await t.test('each join answer says which process reserved the seat and which holds the room', () => {
    const line = services[1].lines.find((l) => l.includes('seat in room \\"arena\\" for user \\"u2\\"'));
    assert.ok(line, services[1].lines.join('\n'));
    assert.match(line, new RegExp(`reserved through process ${processIds[1]}; the room is on process ${processIds[0]} \\(another\\)`));
  });
});
