'use strict';
// The local game server for tests and the run script: a socket.io 4 server on loopback, namespace
// "/sio", scripted over standard input with one JSON command per line. It reports on standard output,
// one JSON object per line: {"type":"listening","port":N} once, then connections, received events,
// disconnections and {"type":"ok","seq":S} after each command that carries a "seq".
//
// Commands:
//   {"cmd":"reply","event":E,"replyEvent":R?,"data":{..}?,"echo":bool?,"delayMs":N?,"times":N?,
//    "binary":[base64..]?,"noReqId":bool?,"ack":bool?}   answer event E (or "*" for any) with R
//                                              (default E); the reply carries the request's "req_id"
//                                              unless noReqId; with ack, through the client's
//                                              acknowledgement callback instead of an event
//   {"cmd":"clear"}                            forget every reply rule
//   {"cmd":"push","event":E,"data":any,"binary":[base64..]?,"nested":{key:base64}?,"dataJson":text?}
//                                              emit to every connected client; "nested" puts binary
//                                              values inside the data object, "dataJson" gives the
//                                              data as JSON text (for strings JSON commands cannot hold)
//   {"cmd":"pushAck","event":E,"data":any,"timeoutMs":N}   emit asking for an acknowledgement;
//                                              reports {"type":"ack","event":E,"error":bool,"args":[..]}
//   {"cmd":"burst","event":E,"count":N}        N events {"n":0..N-1} to every client at once
//   {"cmd":"silence"}                          hold every byte the server writes (heartbeats included)
//   {"cmd":"raw","frame":"text"} / {"cmd":"rawBinary","base64":".."}   one raw WebSocket frame
//   {"cmd":"drop"}                             close every client's transport without a goodbye
//   {"cmd":"disconnect"}                       server-side Socket.IO disconnect of every client
//   {"cmd":"closeMidFrame"}                    write half a WebSocket frame, then cut the TCP connection
//   {"cmd":"report","on":bool}                 switch event reports (off for benchmarks)
//   {"cmd":"close"}                            stop the server and exit
//   {"cmd":"sync"}                             nothing: its "ok" follows every report written before it
// With --game, ./auth.js adds the sign-in and server time (its commands are listed there).
// Every message a client sends passes ./guard.js first (--max-depth, --max-message-bytes): a message
// too deep, too large or holding a prototype key is refused with an error answer, and a handler
// that fails is answered with an error; neither stops the server. --handshake-player (tests only)
// lets a connection that has not signed in act as the player its handshake names (see ./progress.js).
// ./config.js adds the configuration subscription (its commands are listed there).
const http = require('http');
const readline = require('readline');
const { Server } = require('socket.io');
const guard = require('./guard');
const auth = require('./auth');
// ./progress.js adds the progress protocol (its commands are listed there).
const progress = require('./progress');
// ./slots.js adds the slot requests and the player record (its commands are listed there).
const slots = require('./slots');
// ./versions.js adds the version question and the version list (its commands are listed there).
const versions = require('./versions');
// ./binding.js adds the account binding (its commands are listed there).
const binding = require('./binding');
// ./outside.js adds the attribution and push registration messages (its commands are listed there).
const outside = require('./outside');
// ./stats.js adds the statistics endpoint of the in-house analytics (its commands are listed there).
const stats = require('./stats');

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const host = '127.0.0.1';
const port = Number(arg('--port', '0'));
const pingInterval = Number(arg('--ping-interval', '25000'));
const pingTimeout = Number(arg('--ping-timeout', '20000'));
const maxPayload = Number(arg('--max-payload', String(16 * 1024 * 1024)));
let reporting = !process.argv.includes('--quiet');

function out(obj) {
  process.stdout.write(JSON.stringify(obj) + '\n');
}
auth.setReporter((obj) => reporting && out(obj));
progress.setReporter((obj) => reporting && out(obj));
slots.setReporter((obj) => reporting && out(obj));
versions.setReporter((obj) => reporting && out(obj));
binding.setReporter((obj) => reporting && out(obj));
binding.setSecretSource(auth.secretOf);
stats.setReporter((obj) => reporting && out(obj));
outside.setReporter((obj) => reporting && out(obj));
stats.setAnalyticsSource((player) => Object.assign({}, progress.analyticsOf(player), outside.recordsOf(player)));

const httpServer = http.createServer((req, res) => {
  if (auth.handleHttp(req, res)) return;
  if (versions.handleHttp(req, res)) return;
  if (stats.handleHttp(req, res)) return;
  if (progress.handleHttp(req, res)) return;
  res.writeHead(200, { 'content-type': 'text/plain' });
  res.end('quillory dev server\n');
});
const io = new Server(httpServer, { pingInterval, pingTimeout, maxHttpBufferSize: maxPayload });
const sio = io.of('/sio');
// First, so that it guards the handlers every module below adds.
guard.attach(sio, (obj) => reporting && out(obj));
let rules = [];
const config = require('./config')(sio, out);
// ./matchmaking.js adds the matchmaking queue (its commands are listed there).
const matchmaking = require('./matchmaking')(sio, out, { waitMs: Number(arg('--mm-wait-ms', '3000')) });
// ./players.js adds players' public records (its commands are listed there).
const players = require('./players')(sio, out, slots, progress);
// ./clans.js adds the clans and the clan chat's messages (its commands are listed there).
const clans = require('./clans')(sio, out, progress, slots);
// ./leaderboards.js adds the trophies and clans boards (its commands are listed there).
const leaderboards = require('./leaderboards')(sio, out, slots, progress, clans);
clans.setTrophiesSource(leaderboards.trophiesOf);
// ./party.js adds the party (squads) and the chat rooms (its commands are listed there).
const party = require('./party')(sio, out, progress, slots);
// ./friends.js adds the friends lists, the invitations and the presence (its commands are listed there).
const friends = require('./friends')(sio, out, progress, slots);

function buffersOf(list) {
  return (list || []).map((b) => Buffer.from(b, 'base64'));
}

function ruleFor(event) {
  const i = rules.findIndex((r) => r.event === event || r.event === '*');
  if (i < 0) return null;
  const r = rules[i];
  if (r.times !== undefined) {
    r.times -= 1;
    if (r.times <= 0) rules.splice(i, 1);
  }
  return r;
}

sio.on('connection', (socket) => {
  if (reporting) out({ type: 'connected', id: socket.id, sid: socket.conn.id, query: socket.handshake.query });
  auth.attach(socket);
  progress.attach(socket);
  slots.attach(socket);
  versions.attach(socket);
  binding.attach(socket);
  outside.attach(socket);
  // A middleware rather than a listener of every event: it runs after the guard has passed the message.
  socket.use((packet, next) => {
    observe(socket, packet);
    next();
  });
  socket.on('disconnect', (reason) => {
    if (reporting) out({ type: 'disconnected', id: socket.id, reason });
  });
});

// Reports a received message and answers it by the first reply rule for its event.
function observe(socket, packet) {
  const [event, ...args] = packet;
  const ack = args.length > 0 && typeof args[args.length - 1] === 'function' ? args.pop() : null;
  const payload = args.length > 0 ? args[0] : undefined;
  if (reporting) {
    const binary = args.slice(1).filter((a) => Buffer.isBuffer(a)).map((b) => b.toString('base64'));
    out({ type: 'event', event, data: payload === undefined ? null : payload, binary });
  }
  const rule = ruleFor(event);
  if (!rule) return;
  const reply = Object.assign({}, rule.echo && payload && typeof payload === 'object' ? payload : {}, rule.data || {});
  if (!rule.noReqId && payload && typeof payload === 'object' && payload.req_id !== undefined) {
    reply.req_id = payload.req_id;
  }
  const send = () => {
    if (rule.ack && ack) ack(reply, ...buffersOf(rule.binary));
    else socket.emit(rule.replyEvent || event, reply, ...buffersOf(rule.binary));
  };
  if (rule.delayMs) setTimeout(send, rule.delayMs);
  else send();
}

function eachWebSocket(fn) {
  for (const [, socket] of sio.sockets) {
    const transport = socket.conn && socket.conn.transport;
    if (transport && transport.socket) fn(transport.socket, socket);
  }
}

function run(c) {
  switch (c.cmd) {
    case 'reply':
      rules.push(c);
      break;
    case 'clear':
      rules = [];
      break;
    case 'push': {
      let data = c.dataJson !== undefined ? JSON.parse(c.dataJson) : c.data === undefined ? {} : c.data;
      for (const [key, b64] of Object.entries(c.nested || {})) data[key] = Buffer.from(b64, 'base64');
      sio.emit(c.event, data, ...buffersOf(c.binary));
      break;
    }
    case 'pushAck':
      for (const [, socket] of sio.sockets) {
        socket.timeout(c.timeoutMs || 2000).emit(c.event, c.data === undefined ? {} : c.data, (err, ...args) => {
          const shown = args.map((a) => (Buffer.isBuffer(a) ? { base64: a.toString('base64') } : a));
          out({ type: 'ack', event: c.event, error: !!err, args: shown });
        });
      }
      break;
    case 'burst':
      for (let i = 0; i < (c.count || 0); i++) sio.emit(c.event, { n: i });
      break;
    case 'silence':
      eachWebSocket((ws) => ws._socket && ws._socket.cork());
      break;
    case 'raw':
      eachWebSocket((ws) => ws.send(String(c.frame)));
      break;
    case 'rawBinary':
      eachWebSocket((ws) => ws.send(Buffer.from(c.base64 || '', 'base64')));
      break;
    case 'drop':
      for (const [, socket] of sio.sockets) socket.conn.close();
      break;
    case 'disconnect':
      sio.disconnectSockets(true);
      break;
    case 'closeMidFrame':
      eachWebSocket((ws) => {
        const tcp = ws._socket;
        if (!tcp) return;
        tcp.write(Buffer.concat([Buffer.from([0x81, 0x7e, 0x01, 0x00]), Buffer.from('42/sio,["auth",{"req')]));
        setTimeout(() => tcp.destroy(), 20);
      });
      break;
    case 'report':
      reporting = !!c.on;
      break;
    case 'sync':
      break;
    case 'close':
      io.close();
      httpServer.close();
      process.exit(0);
      break;
    default:
      if (auth.run(c)) break;
      if (config.command(c)) break;
      if (matchmaking.command(c)) break;
      if (players.command(c)) break;
      if (leaderboards.command(c)) break;
      if (clans.command(c)) break;
      if (party.command(c)) break;
      if (friends.command(c)) break;
      if (progress.run(c)) break;
      if (slots.run(c)) break;
      if (versions.run(c)) break;
      if (binding.run(c)) break;
      if (outside.run(c)) break;
      if (stats.run(c)) break;
      out({ type: 'error', message: 'unknown command ' + c.cmd });
  }
}

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  if (!line.trim()) return;
  let c;
  try {
    c = JSON.parse(line);
  } catch (e) {
    out({ type: 'error', message: 'bad command line' });
    return;
  }
  try {
    run(c);
  } catch (e) {
    out({ type: 'error', message: String(e && e.message) });
  }
  if (c.seq !== undefined) out({ type: 'ok', seq: c.seq });
}).on('close', () => {
  // The test that started us has gone: stop.
  process.exit(0);
});

httpServer.listen(port, host, () => {
  out({ type: 'listening', port: httpServer.address().port });
});
