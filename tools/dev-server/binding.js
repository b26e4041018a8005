'use strict';
// Account binding for the local game server (with --game): "check_binded_id", "check_binded_gc" and
// "mark_id_unused". A social id may carry the platform's identity token ("id_token",
// "<user id>:<hex HMAC-SHA1 of 'platform-identity:<user id>'>" under --identity-key); a token that does
// not verify, or names another user than the social id, is refused with 1403. Scripted through
// server.js's standard input:
//   {"cmd":"bind","social_id":S,"player_id":P}      bind S to P (each side at most one)
//   {"cmd":"binding_require_token","on":bool}      refuse "check_binded_id" without a token (1403)
//   {"cmd":"binding_reply","event":E,"err_code":N?,"silent":bool?,"data":{..}?,"times":N?,"delayMs":N?}
//        the next answers of E (default once): an error code, none, or exactly `data` (with req_id),
//        optionally late
//   {"cmd":"binding_reset"}                         forget bindings and scripts
// "mark_id_unused" frees only the id the connection signed in with (others are reported refused).
const crypto = require('crypto');
const guard = require('./guard');

const ERR_BAD_TOKEN = 1403;

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const enabled = process.argv.includes('--game');
const identityKey = arg('--identity-key', 'quillory-platform-identity-v1');
let out = () => {};
let secretOf = () => '';

let socialToPlayer = new Map();
let playerToSocial = new Map();
let requireToken = false;
let scripts = [];

function bind(socialId, playerId) {
  const oldPlayer = socialToPlayer.get(socialId);
  if (oldPlayer !== undefined) playerToSocial.delete(oldPlayer);
  const oldSocial = playerToSocial.get(playerId);
  if (oldSocial !== undefined) socialToPlayer.delete(oldSocial);
  socialToPlayer.set(socialId, playerId);
  playerToSocial.set(playerId, socialId);
}

function takeScript(event) {
  const i = scripts.findIndex((s) => s.event === event);
  if (i < 0) return null;
  const s = scripts[i];
  s.left -= 1;
  if (s.left <= 0) scripts.splice(i, 1);
  return s;
}

// The user id the token vouches for, or null.
function verifiedUser(token) {
  if (typeof token !== 'string') return null;
  const cut = token.lastIndexOf(':');
  if (cut <= 0) return null;
  const user = token.slice(0, cut);
  const mac = Buffer.from(token.slice(cut + 1), 'hex');
  const want = crypto.createHmac('sha1', identityKey).update('platform-identity:' + user).digest();
  return mac.length === want.length && crypto.timingSafeEqual(mac, want) ? user : null;
}

function tokenFits(socialId, token) {
  if (token === undefined || token === null || token === '') return !requireToken;
  const user = verifiedUser(token);
  return user !== null && typeof socialId === 'string' && socialId.endsWith('_' + user);
}

function answer(socket, event, p, build) {
  const script = takeScript(event);
  if (script && script.silent) return;
  let reply;
  if (script && script.err_code !== undefined) reply = { err_code: Number(script.err_code) };
  else if (script && script.data !== undefined) reply = Object.assign({}, script.data);
  else reply = build();
  if (reply === null) return;
  reply.req_id = p.req_id;
  if (script && script.delayMs) setTimeout(() => socket.emit(event, reply), script.delayMs);
  else socket.emit(event, reply);
}

function attach(socket) {
  if (!enabled) return;
  socket.on('check_binded_id', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    answer(socket, 'check_binded_id', p, () => {
      const socialId = typeof p.social_id === 'string' ? p.social_id : '';
      if (!socialId || !tokenFits(socialId, p.id_token)) return { err_code: ERR_BAD_TOKEN };
      const sender = socket.data.playerId;
      let bound = socialToPlayer.get(socialId);
      let just = 0;
      if (bound === undefined && (p.allow_bind === 1 || p.allow_bind === '1') && sender !== undefined && !playerToSocial.has(sender)) {
        bind(socialId, sender);
        bound = sender;
        just = 1;
      }
      if (bound === undefined) return { binded_id: '', binded_hash: '', just_binded: 0 };
      return { binded_id: bound, binded_hash: secretOf(bound) || '', just_binded: just };
    });
  });
  socket.on('check_binded_gc', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    answer(socket, 'check_binded_gc', p, () => ({ social_id: playerToSocial.get(guard.idText(p.player_id)) || '' }));
  });
  socket.on('mark_id_unused', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const id = guard.idText(p.player_id);
    // A player gives up only its own id.
    if (id === null || id !== socket.data.playerId) {
      out({ type: 'id_unused', player_id: id, refused: true });
      return;
    }
    const social = playerToSocial.get(id);
    if (social !== undefined) socialToPlayer.delete(social);
    playerToSocial.delete(id);
    out({ type: 'id_unused', player_id: id });
  });
}

// True when the command was one of this module's.
function run(c) {
  switch (c.cmd) {
    case 'bind':
      bind(String(c.social_id), String(c.player_id));
      return true;
    case 'binding_require_token':
      requireToken = !!c.on;
      return true;
    case 'binding_reply':
      scripts.push({ event: c.event, err_code: c.err_code, silent: !!c.silent, data: c.data, left: c.times || 1,
                     delayMs: c.delayMs });
      return true;
    case 'binding_reset':
      socialToPlayer = new Map();
      playerToSocial = new Map();
      requireToken = false;
      scripts = [];
      return true;
    default:
      return false;
  }
}

function setReporter(fn) {
  out = fn;
}

// Where the bound player's session secret comes from (the sign-in's players).
function setSecretSource(fn) {
  secretOf = fn;
}

module.exports = { attach, run, setReporter, setSecretSource };
