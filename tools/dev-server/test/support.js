'use strict';
// The local game server as a child process for the tests of this folder, and clients that talk to
// it as the game does: socket.io over WebSocket, or raw frames for what socket.io's client refuses
// to encode.
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { io } = require('socket.io-client');
const auth = require('../auth');

const SERVER = path.join(__dirname, '..', 'server.js');

class DevServer {
  // Starts the server with the given options; resolves once it listens.
  static async start(args = []) {
    const server = new DevServer(args);
    await server.report((r) => r.type === 'listening', 20000);
    return server;
  }

  constructor(args) {
    this.args = args;
    this.reports = [];
    this.stderr = '';
    this.waiters = [];
    this.seq = 0;
    this.exited = null;
    this.child = spawn(process.execPath, [SERVER, '--port', '0', ...args], { stdio: ['pipe', 'pipe', 'pipe'] });
    let buffer = '';
    this.child.stdout.on('data', (d) => {
      buffer += d;
      let nl;
      while ((nl = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, nl);
        buffer = buffer.slice(nl + 1);
        let r;
        try {
          r = JSON.parse(line);
        } catch (e) {
          continue;
        }
        if (r.type === 'listening') this.port = r.port;
        this.reports.push(r);
        this.wake();
      }
    });
    this.child.stderr.on('data', (d) => {
      this.stderr += d;
      this.wake();
    });
    this.child.on('exit', (code, signal) => {
      this.exited = { code, signal };
      this.wake();
    });
  }

  get url() {
    return 'http://127.0.0.1:' + this.port;
  }

  get alive() {
    return this.exited === null;
  }

  wake() {
    for (const w of [...this.waiters]) w();
  }

  // The first report (of all so far and to come) that satisfies pred.
  report(pred, timeoutMs = 5000) {
    return new Promise((resolve, reject) => {
      let seen = 0;
      const check = () => {
        for (; seen < this.reports.length; seen++) {
          if (pred(this.reports[seen])) return done(null, this.reports[seen]);
        }
        if (this.exited) return done(new Error('the server stopped: ' + JSON.stringify(this.exited) + '\n' + this.stderr));
        return undefined;
      };
      const timer = setTimeout(() => done(new Error('no such report within ' + timeoutMs + ' ms')), timeoutMs);
      const done = (err, r) => {
        clearTimeout(timer);
        this.waiters = this.waiters.filter((w) => w !== check);
        if (err) reject(err);
        else resolve(r);
      };
      this.waiters.push(check);
      check();
    });
  }

  // Resolves once pred() holds (checked on every output of the server).
  until(pred, timeoutMs = 5000) {
    return new Promise((resolve, reject) => {
      const check = () => {
        if (pred()) done(null);
        else if (this.exited) done(new Error('the server stopped: ' + JSON.stringify(this.exited) + '\n' + this.stderr));
      };
      const timer = setTimeout(() => done(new Error('no such state within ' + timeoutMs + ' ms:\n' + this.stderr.slice(-2000))),
        timeoutMs);
      const done = (err) => {
        clearTimeout(timer);
        this.waiters = this.waiters.filter((w) => w !== check);
        if (err) reject(err);
        else resolve();
      };
      this.waiters.push(check);
      check();
    });
  }

  // Sends a command over standard input; resolves once the server has applied it.
  async command(c) {
    const seq = ++this.seq;
    this.child.stdin.write(JSON.stringify(Object.assign({}, c, { seq })) + '\n');
    await this.report((r) => r.type === 'ok' && r.seq === seq);
  }

  // What the server holds for a player: {slots, record, hashes}.
  async slotsOf(player) {
    const quiet = this.args.includes('--quiet');
    if (quiet) await this.command({ cmd: 'report', on: true });
    const from = this.reports.length;
    await this.command({ cmd: 'slots_get', player });
    if (quiet) await this.command({ cmd: 'report', on: false });
    return this.reports.slice(from).find((r) => r.type === 'slots' && r.player === player);
  }

  async stop() {
    if (!this.alive) return;
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.child.stdin.end(JSON.stringify({ cmd: 'close' }) + '\n');
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(timer);
  }
}

// A socket.io client of the game's namespace.
class Client {
  static async connect(server, query = {}) {
    const client = new Client(server, query);
    await new Promise((resolve, reject) => {
      client.socket.once('connect', resolve);
      client.socket.once('connect_error', reject);
    });
    return client;
  }

  constructor(server, query) {
    this.nextId = 1000;
    this.socket = io(server.url + '/sio', { transports: ['websocket'], query, reconnection: false, forceNew: true });
    this.received = [];
    this.socket.onAny((event, ...args) => this.received.push({ event, args }));
  }

  // Emits a request and resolves with the reply that carries its req_id (null after timeoutMs).
  request(event, payload = {}, timeoutMs = 3000) {
    const reqId = ++this.nextId;
    this.socket.emit(event, Object.assign({}, payload, { req_id: reqId }));
    return this.replyTo(event, reqId, timeoutMs);
  }

  // Resolves with the reply carrying reqId, or null after timeoutMs or when the connection closes.
  replyTo(event, reqId, timeoutMs = 3000) {
    return new Promise((resolve) => {
      const done = (data) => {
        clearTimeout(timer);
        this.socket.off(event, onReply);
        this.socket.off('disconnect', onClose);
        resolve(data);
      };
      const onReply = (data) => {
        if (data && data.req_id === reqId) done(data);
      };
      const onClose = () => done(null);
      const timer = setTimeout(() => done(null), timeoutMs);
      this.socket.on(event, onReply);
      this.socket.on('disconnect', onClose);
      if (!this.socket.connected) done(null);
    });
  }

  // Sends one socket.io event packet as raw text: `json` is the packet's argument list as JSON text.
  sendRaw(json) {
    this.socket.io.engine.send('2/sio,' + json);
  }

  // A binary event packet as raw frames: the text (its attachments' places marked
  // {"_placeholder":true,"num":N}) and then each attachment.
  sendRawBinary(json, attachments) {
    this.socket.io.engine.send('5' + attachments.length + '-/sio,' + json);
    for (const a of attachments) this.socket.io.engine.send(a);
  }

  close() {
    this.socket.close();
  }
}

function post(url, body) {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method: 'POST' }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve(Buffer.concat(chunks)));
    });
    req.on('error', reject);
    req.end(body);
  });
}

// A new player signed in as the game signs in (HTTP sign-in, then the socket "auth"): {client, id}.
// The server must run with --game.
async function signIn(server, query = {}) {
  const fields = auth.decode(await post(server.url + '/auth_v2/', auth.encode({})));
  const client = await Client.connect(server, query);
  const reply = await client.request('auth', { token: fields.token, return: auth.signInAnswer(fields.token) });
  if (!reply || reply.err_code || reply.id !== fields.player_id) throw new Error('sign-in failed: ' + JSON.stringify(reply));
  return { client, id: reply.id };
}

// A fresh temporary folder, removed when the process exits.
function tempDir() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillory-dev-test-'));
  process.on('exit', () => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
}

// socket.io's client cannot encode a list nested this deep (its binary check recurses): the text.
function nestedList(depth) {
  return '['.repeat(depth) + ']'.repeat(depth);
}

// The next push of `event` to a client that satisfies pred (pushes already received included).
function push(client, event, pred = () => true, timeoutMs = 3000) {
  return new Promise((resolve, reject) => {
    const seen = client.received.find((r) => r.event === event && pred(r.args[0]));
    if (seen) return resolve(seen.args[0]);
    const on = (data) => {
      if (!pred(data)) return;
      clearTimeout(timer);
      client.socket.off(event, on);
      resolve(data);
    };
    const timer = setTimeout(() => reject(new Error('no ' + event + ' push')), timeoutMs);
    client.socket.on(event, on);
  });
}

module.exports = { DevServer, Client, signIn, tempDir, nestedList, push };
