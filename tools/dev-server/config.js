'use strict';
// Remote configuration for the local game server: "subscribe"/"unsubscribe" with type
// "config_info_v2". The server's copies start as the client's shipped Test set (assets/config), with
// the bad-connection window switched on; a
// subscription is acknowledged with its req_id, then every document whose hash differs from the
// client's is delivered under "config_info_v2" as {name: {"val", "hash"}}.
//
// Commands (from server.js's standard input):
//   {"cmd":"config","name":N,"val":text|object,"hash":H?,"push":bool?}   set the server's copy of
//        document N (hash computed when absent) and, unless push is false, deliver it to subscribers
//   {"cmd":"configPush","data":{..}}   deliver a raw "config_info_v2" payload to subscribers
//   {"cmd":"configReset"}              the shipped copies again
//   {"cmd":"topics"}                   reports {"type":"topics","connections":[{"id","subscribed":[..],
//                                      "unsubscribed":[..]}]}: the other topics each connection asked
//                                      for or left, in order (not answered otherwise)
const fs = require('fs');
const path = require('path');
const generator = require('../config/generate');

const TOPIC = 'config_info_v2';

function shippedCopies() {
  const copies = new Map();
  const file = path.join(generator.OUT_DIR, 'EmbeddedConfig.Test.json');
  const names = new Map(generator.CONFIG_IDS.map(([id, name]) => [id, generator.documentName(name)]));
  const asset = JSON.parse(fs.readFileSync(file, 'utf8'));
  for (const entry of asset.components[0].Configs) {
    const name = names.get(entry._configId);
    if (name) copies.set(name, { val: entry._configJson, hash: entry._configHash });
  }
  servedOverShipped(copies);
  return copies;
}

// The operator's own values over the shipped defaults: the bad-connection window is switched on
// (the shipped copy keeps it off), with the shipped thresholds.
function servedOverShipped(copies) {
  const name = generator.documentName('BadConnection');
  const copy = copies.get(name);
  if (!copy) return;
  const doc = JSON.parse(copy.val);
  doc.parameters = Object.assign({}, doc.parameters, { enable: 1 });
  const val = JSON.stringify(doc);
  copies.set(name, { val, hash: generator.hashOf(val) });
}

module.exports = function attachConfig(sio, out) {
  let copies = shippedCopies();

  function subscribers() {
    return [...sio.sockets.values()].filter((s) => s.data.configSubscribed);
  }

  const connections = [];

  sio.on('connection', (socket) => {
    const topics = { id: socket.id, subscribed: [], unsubscribed: [] };
    connections.push(topics);
    socket.on('subscribe', (payload) => {
      if (payload && typeof payload.type === 'string' && payload.type !== TOPIC) topics.subscribed.push(payload.type);
      if (!payload || payload.type !== TOPIC) return;
      socket.data.configSubscribed = true;
      socket.emit('subscribe', { req_id: payload.req_id });
      const held = (payload.list && typeof payload.list === 'object') ? payload.list : {};
      const changed = {};
      for (const [name, copy] of copies) {
        if (held[name] !== copy.hash) changed[name] = copy;
      }
      if (Object.keys(changed).length > 0) socket.emit(TOPIC, changed);
    });
    socket.on('unsubscribe', (payload) => {
      if (payload && typeof payload.type === 'string' && payload.type !== TOPIC) topics.unsubscribed.push(payload.type);
      if (!payload || payload.type !== TOPIC) return;
      socket.data.configSubscribed = false;
      socket.emit('unsubscribe', { req_id: payload.req_id });
    });
  });

  return {
    // True when the command was a configuration command.
    command(c) {
      switch (c.cmd) {
        case 'config': {
          const val = typeof c.val === 'string' ? c.val : JSON.stringify(c.val);
          const copy = { val, hash: c.hash || generator.hashOf(val) };
          copies.set(c.name, copy);
          if (c.push !== false) for (const s of subscribers()) s.emit(TOPIC, { [c.name]: copy });
          return true;
        }
        case 'configPush':
          for (const s of subscribers()) s.emit(TOPIC, c.data === undefined ? {} : c.data);
          return true;
        case 'configReset':
          copies = shippedCopies();
          return true;
        case 'topics':
          out({ type: 'topics', connections });
          return true;
        default:
          return false;
      }
    },
  };
};
