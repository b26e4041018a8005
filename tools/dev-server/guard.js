'use strict';
// What every message a client sends passes before a handler sees it, and what keeps a handler's
// failure from stopping the server.
//
// A message (its event name and arguments) nested deeper than --max-depth (default 64) containers,
// larger than about --max-message-bytes (default 1 MiB; binary attachments count their bytes), or
// holding a key that would reach an object's prototype ("__proto__", "constructor", "prototype")
// anywhere is refused: no handler and no report sees it, the sender gets an error answer
// {"err_code":1400,"reason":T} under the request's event (through its acknowledgement when it asked
// for one) with its "req_id", and the server reports {"type":"refused","event":E,"reason":T}.
// A handler that throws is logged, reported as {"type":"handler_error","event":E,"message":T} and
// answered with {"err_code":1500}; the server keeps serving.
const ERR_REFUSED = 1400;
const ERR_NOT_SIGNED_IN = 1419;
const ERR_FAILED = 1500;

const FORBIDDEN_KEYS = new Set(['__proto__', 'constructor', 'prototype']);
// socket.io's own events: never answered.
const RESERVED = new Set(['disconnect', 'disconnecting', 'error', 'newListener', 'removeListener']);

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const limits = {
  depth: Number(arg('--max-depth', '64')),
  bytes: Number(arg('--max-message-bytes', String(1024 * 1024))),
};

function forbiddenKey(key) {
  return FORBIDDEN_KEYS.has(key);
}

// Why the values may not be taken (too deep, too large, a prototype key), or null. Walks with a
// stack of its own, so no nesting can exhaust the call stack, and stops as soon as a limit is passed.
// The size is that of the JSON text, near enough: texts count their UTF-16 units.
function problemOf(values, max = limits) {
  let size = 0;
  const stack = [];
  for (const v of values) stack.push(v, 1);
  while (stack.length) {
    const depth = stack.pop();
    const v = stack.pop();
    if (typeof v === 'string') size += v.length + 3;
    else if (v === null || typeof v !== 'object') size += 8;
    else if (ArrayBuffer.isView(v) || v instanceof ArrayBuffer) size += v.byteLength;
    else {
      if (depth > max.depth) return 'nested deeper than ' + max.depth;
      if (Array.isArray(v)) {
        size += 2 + v.length;
        if (size > max.bytes) break;
        for (const e of v) stack.push(e, depth + 1);
      } else {
        const keys = Object.keys(v);
        size += 2;
        for (const k of keys) {
          if (forbiddenKey(k)) return 'holds the key "' + k + '"';
          size += k.length + 4;
        }
        if (size > max.bytes) break;
        for (const k of keys) stack.push(v[k], depth + 1);
      }
    }
    if (size > max.bytes) break;
  }
  return size > max.bytes ? 'larger than ' + max.bytes + ' bytes' : null;
}

// A copy of a stored tree without prototype keys at any depth (trees written before they were refused).
function withoutForbiddenKeys(tree) {
  const isTree = (v) => v !== null && typeof v === 'object';
  if (!isTree(tree)) return tree;
  const root = Array.isArray(tree) ? [] : {};
  const stack = [[tree, root]];
  while (stack.length) {
    const [from, to] = stack.pop();
    for (const [k, v] of Object.entries(from)) {
      if (!Array.isArray(from) && forbiddenKey(k)) continue;
      let copy = v;
      if (isTree(v)) {
        copy = Array.isArray(v) ? [] : {};
        stack.push([v, copy]);
      }
      if (Array.isArray(to)) to.push(copy);
      else Object.defineProperty(to, k, { value: copy, enumerable: true, writable: true, configurable: true });
    }
  }
  return root;
}

// An id a request gives (a player's, a slot's): text, or a number as its text; null for any other value.
function idText(v) {
  if (typeof v === 'string') return v;
  if (typeof v === 'number' && Number.isFinite(v)) return String(v);
  return null;
}

// A request's id, when it is one a reply may carry back.
function reqIdOf(payload) {
  if (payload === null || typeof payload !== 'object' || Array.isArray(payload)) return undefined;
  const id = payload.req_id;
  if (typeof id === 'number' && Number.isFinite(id)) return id;
  if (typeof id === 'string' && id.length <= 64) return id;
  return undefined;
}

// Answers a request with an error: through its acknowledgement when it asked for one, else under its
// own event name (not for socket.io's own events, nor for names too long to send back).
function answerError(socket, event, args, code, reason) {
  const ack = args.length > 0 && typeof args[args.length - 1] === 'function' ? args[args.length - 1] : null;
  const reply = { err_code: code };
  if (reason) reply.reason = reason;
  const reqId = reqIdOf(args[0]);
  if (reqId !== undefined) reply.req_id = reqId;
  if (ack) ack(reply);
  else if ((typeof event === 'string' && event.length <= 256 && !RESERVED.has(event)) || typeof event === 'number') {
    socket.emit(event, reply);
  }
}

// Guards every connection of the namespace: attach before any module registers its handlers.
function attach(sio, out) {
  const failed = (socket, event, args, e) => {
    const message = String((e && e.message) || e);
    console.error('[dev-server] the handler of "' + String(event).slice(0, 80) + '" failed: ' +
      ((e && e.stack) || message));
    out({ type: 'handler_error', event: String(event).slice(0, 256), message });
    try {
      if (!RESERVED.has(event)) answerError(socket, event, args, ERR_FAILED, 'the server failed');
    } catch (again) {
      console.error('[dev-server] the error answer failed too: ' + String(again && again.message));
    }
  };
  sio.on('connection', (socket) => {
    const on = socket.on;
    socket.on = function guardedOn(event, fn) {
      return on.call(this, event, function guarded(...args) {
        try {
          return fn.apply(this, args);
        } catch (e) {
          failed(socket, event, args, e);
          return undefined;
        }
      });
    };
    const use = socket.use;
    socket.use = function guardedUse(fn) {
      return use.call(this, (packet, next) => {
        try {
          fn(packet, next);
        } catch (e) {
          failed(socket, packet[0], packet.slice(1), e);
        }
      });
    };
    // Runs before every other middleware and handler; a refused message goes no further.
    socket.use((packet, next) => {
      const [event, ...args] = packet;
      const values = args.length > 0 && typeof args[args.length - 1] === 'function' ? args.slice(0, -1) : args;
      const problem = problemOf([event, ...values]);
      if (!problem) return next();
      const shown = typeof event === 'string' ? event.slice(0, 256) : event;
      console.error('[dev-server] refused a "' + String(shown).slice(0, 80) + '" message: ' + problem);
      out({ type: 'refused', event: shown, reason: problem });
      answerError(socket, event, args, ERR_REFUSED, problem);
      return undefined;
    });
    // A refusal is no error of the connection: the socket stays open.
    socket.on('error', () => {});
  });
}

// The next scripted answer to an event from a module's scripts ({"event","times"?}; without "times"
// a script answers once), taken off the list when used up; null when none is scripted.
function takeScript(scripts, event) {
  const i = scripts.findIndex((s) => s.event === event);
  if (i < 0) return null;
  const s = scripts[i];
  s.times = (s.times === undefined ? 1 : s.times) - 1;
  if (s.times <= 0) scripts.splice(i, 1);
  return s;
}

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

module.exports = {
  attach, problemOf, withoutForbiddenKeys, forbiddenKey, idText, answerError, reqIdOf, limits, takeScript, isObject,
  ERR_REFUSED, ERR_NOT_SIGNED_IN, ERR_FAILED,
};
