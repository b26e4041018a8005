'use strict';
// The game side of the local game server, switched on with --game: the HTTP sign-in at "/auth_v2/"
// (bodies in the sign-in codec), the socket "auth" answer, "get_time", and a few HTTP test routes.
// Scripted through server.js's standard input with these commands (each answered by run()):
//   {"cmd":"auth_http","err_code":N?,"status":N?,"silent":bool?,"times":N?}  next HTTP sign-ins answer so
//   {"cmd":"auth_socket","err_code":N?,"silent":bool?,"times":N?}           next "auth" replies answer so
//   {"cmd":"block","id":ID}                      HTTP sign-ins of that player answer 1402
//   {"cmd":"revoke_tokens"}                      every issued token is forgotten ("auth" answers 1419)
//   {"cmd":"time","value":N?,"silent":bool?}     "get_time" answers with that time / not at all
//   {"cmd":"auth_reset"}                         forget scripts, players and tokens
// Reports: {"type":"http_auth","fields":{..}} and {"type":"socket_auth","id":..,"code":N}.
// The socket "auth" reply says "new_player":"true" on the first sign-in of a player the HTTP sign-in
// created, and carries "reg_ver" and "reg_time" when the request asks with "get_reg_ver". With
// --data DIR the players (ids, secrets, registration times) are kept in DIR/players.json, so a
// later server signs the same player in with the stored session.
const crypto = require('crypto');

const ERR_REVOKED = 1419;
const ERR_BAD_ANSWER = 1420;
// A sign-in body holds a few short fields.
const MAX_BODY = 64 * 1024;

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const enabled = process.argv.includes('--game');
const answerKey = arg('--answer-key', 'quillory-sign-in-answer-v1');
let out = () => {};

let httpScript = [];
let socketScript = [];
let blocked = new Set();
let players = new Map(); // id -> secret
let tokens = new Map(); // token -> player id
let timeValue = null;
let timeSilent = false;
let nextPlayer = 1;
let freshTokens = new Set(); // tokens of players created by that HTTP sign-in
let registered = new Map(); // id -> registration time (seconds)
const fs = require('fs');
const path = require('path');
const dataDir = arg('--data', '');
const playersFile = dataDir ? path.join(dataDir, 'players.json') : '';

function loadPlayers() {
  if (!playersFile || !fs.existsSync(playersFile)) return;
  try {
    const saved = JSON.parse(fs.readFileSync(playersFile, 'utf8'));
    for (const [id, p] of Object.entries(saved.players || {})) {
      players.set(id, p.secret);
      registered.set(id, p.reg_time);
    }
    nextPlayer = Number(saved.next || 1);
  } catch (e) {
    process.stderr.write('players.json unreadable: ' + e.message + '\n');
  }
}

function savePlayers() {
  if (!playersFile) return;
  const all = {};
  for (const [id, secret] of players) all[id] = { secret, reg_time: registered.get(id) };
  fs.mkdirSync(dataDir, { recursive: true });
  fs.writeFileSync(playersFile, JSON.stringify({ next: nextPlayer, players: all }));
}

// The codec: UTF-16LE texts, every code unit shifted by k; per pair a 16-bit key byte length, a
// 16-bit value byte length (2 more on the last pair), the key, the value; then k and a 0 byte.
function decode(buf) {
  const fields = {};
  if (buf.length === 0) return fields;
  if (buf.length < 2) throw new Error('short body');
  const k = buf[buf.length - 2];
  let pos = 0;
  while (pos + 2 < buf.length) {
    if (pos + 4 > buf.length) throw new Error('truncated lengths');
    const kl = buf.readUInt16LE(pos);
    let vl = buf.readUInt16LE(pos + 2);
    const ks = pos + 4;
    const vs = ks + kl;
    if (vs + vl >= buf.length) vl -= 2;
    if (kl % 2 || vl < 0 || vl % 2 || vs + vl > buf.length - 2) throw new Error('bad lengths');
    fields[unshift(buf.subarray(ks, vs), k)] = unshift(buf.subarray(vs, vs + vl), k);
    pos = vs + vl;
  }
  return fields;
}

function unshift(bytes, k) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 2) s += String.fromCharCode((bytes.readUInt16LE(i) - k + 65536) % 65536);
  return s;
}

function encode(fields) {
  const k = crypto.randomInt(0, 255);
  const pairs = Object.entries(fields).map(([a, b]) => [String(a), String(b)]);
  const parts = [];
  pairs.forEach(([key, value], i) => {
    const kb = shift(key, k);
    const vb = shift(value, k);
    const head = Buffer.alloc(4);
    head.writeUInt16LE(kb.length, 0);
    head.writeUInt16LE(vb.length + (i === pairs.length - 1 ? 2 : 0), 2);
    parts.push(head, kb, vb);
  });
  parts.push(Buffer.from([k, 0]));
  return Buffer.concat(parts);
}

function shift(text, k) {
  const b = Buffer.alloc(text.length * 2);
  for (let i = 0; i < text.length; i++) b.writeUInt16LE((text.charCodeAt(i) + k) % 65536, i * 2);
  return b;
}

// The genuineness answer to a token: HMAC-SHA1 under the shared key, 12 decimal digits.
function signInAnswer(token) {
  const tag = crypto.createHmac('sha1', answerKey).update(token, 'utf8').digest();
  const n = tag.readBigUInt64BE(0) % 1000000000000n;
  return n.toString().padStart(12, '0');
}

function take(script) {
  if (script.length === 0) return null;
  const s = script[0];
  s.times = (s.times === undefined ? 1 : s.times) - 1;
  if (s.times <= 0) script.shift();
  return s;
}

function nowSeconds() {
  return timeValue !== null ? String(timeValue) : String(Math.floor(Date.now() / 1000));
}

function newPlayer() {
  // Numeric text, as the game's ids are: the leaderboards carry them as integers.
  const id = String(1000000 + nextPlayer++) + String(crypto.randomInt(1000, 10000));
  const secret = crypto.randomBytes(16).toString('hex');
  players.set(id, secret);
  registered.set(id, Math.floor(Date.now() / 1000));
  savePlayers();
  return id;
}

function answerHttp(req, res, body) {
  let fields;
  try {
    fields = decode(body);
  } catch (e) {
    res.writeHead(400);
    res.end();
    out({ type: 'http_auth', error: String(e.message) });
    return;
  }
  out({ type: 'http_auth', fields });
  const script = take(httpScript);
  if (script && script.silent) return; // never answered: the client's time-out ends it
  if (script && script.status) {
    res.writeHead(script.status);
    res.end('scripted failure');
    return;
  }
  const send = (reply) => {
    res.writeHead(200, { 'content-type': 'application/octet-stream' });
    res.end(encode(Object.assign({ server_time: nowSeconds() }, reply)));
  };
  if (script && script.err_code !== undefined) {
    const reply = { err_code: String(script.err_code) };
    if (script.critical !== undefined) reply.notification = JSON.stringify({ critical: !!script.critical });
    send(reply);
    return;
  }
  let id = fields.uniq_id || '';
  if (blocked.has(id)) {
    send({ err_code: '1402' });
    return;
  }
  let reply = {};
  let fresh = false;
  if (!id || fields.new_id === '1' || players.get(id) !== fields.hash) {
    id = newPlayer();
    reply = { player_id: id, hash: players.get(id) };
    fresh = true;
  }
  const token = crypto.randomBytes(18).toString('base64url');
  tokens.set(token, id);
  if (fresh) freshTokens.add(token);
  const port = req.socket.localPort;
  send(Object.assign(reply, { url: 'ws://127.0.0.1:' + port, token }));
}

function handleHttp(req, res) {
  const url = req.url || '';
  if (url.startsWith('/http-test/')) return testRoute(req, res, url);
  if (!enabled || !url.startsWith('/auth_v2/')) return false;
  const chunks = [];
  let size = 0;
  req.on('data', (c) => {
    size += c.length;
    if (size <= MAX_BODY) chunks.push(c);
  });
  req.on('end', () => {
    if (size > MAX_BODY) {
      res.writeHead(413);
      res.end();
      out({ type: 'http_auth', error: 'a body of ' + size + ' bytes' });
      return;
    }
    if (req.method !== 'POST') {
      res.writeHead(405);
      res.end();
      return;
    }
    answerHttp(req, res, Buffer.concat(chunks));
  });
  return true;
}

// Routes for the HTTP adapter's tests: echo, a chosen status, and a slow answer.
function testRoute(req, res, url) {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const body = Buffer.concat(chunks);
    const status = /^\/http-test\/status\/(\d+)/.exec(url);
    const slow = /^\/http-test\/slow\/(\d+)/.exec(url);
    const reply = () => {
      res.writeHead(status ? Number(status[1]) : 200, { 'content-type': 'application/json' });
      res.end(JSON.stringify({ method: req.method, url, headers: req.headers, body: body.toString('base64') }));
    };
    if (slow) setTimeout(reply, Number(slow[1]));
    else reply();
  });
  return true;
}

function attach(socket) {
  if (!enabled) return;
  socket.on('auth', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const script = take(socketScript);
    if (script && script.silent) return;
    const reply = { req_id: p.req_id };
    let code = 0;
    const id = tokens.get(p.token || '');
    if (script && script.err_code !== undefined) code = Number(script.err_code);
    else if (id === undefined) code = ERR_REVOKED;
    else if (p.return !== signInAnswer(p.token)) code = ERR_BAD_ANSWER;
    if (code !== 0) {
      reply.err_code = code;
    } else {
      reply.id = id;
      reply.secret = players.get(id);
      socket.data.playerId = id;
      reply.time = nowSeconds();
      reply.country = 'NL';
      reply.continent = 'EU';
      if (freshTokens.delete(p.token)) reply.new_player = 'true';
      if (p.get_reg_ver === 1 || p.get_reg_ver === '1') {
        reply.reg_ver = '1.0.0';
        reply.reg_time = String(registered.get(id) || 0);
      }
    }
    out({ type: 'socket_auth', id: id === undefined ? null : id, code });
    socket.emit('auth', reply);
  });
  socket.on('get_time', (payload) => {
    if (timeSilent) return;
    const p = payload && typeof payload === 'object' ? payload : {};
    socket.emit('get_time', { req_id: p.req_id, time: nowSeconds() });
  });
}

// True when the command was one of this module's.
function run(c) {
  switch (c.cmd) {
    case 'auth_http':
      httpScript.push(Object.assign({}, c));
      return true;
    case 'auth_socket':
      socketScript.push(Object.assign({}, c));
      return true;
    case 'block':
      blocked.add(String(c.id));
      return true;
    case 'revoke_tokens':
      tokens = new Map();
      return true;
    case 'time':
      if (c.value !== undefined) timeValue = c.value;
      timeSilent = !!c.silent;
      return true;
    case 'auth_reset':
      httpScript = [];
      socketScript = [];
      blocked = new Set();
      players = new Map();
      tokens = new Map();
      freshTokens = new Set();
      registered = new Map();
      timeValue = null;
      timeSilent = false;
      return true;
    default:
      return false;
  }
}

loadPlayers();

function setReporter(fn) {
  out = fn;
}

function secretOf(id) {
  return players.get(String(id));
}

module.exports = { handleHttp, attach, run, setReporter, encode, decode, signInAnswer, secretOf };
