'use strict';
// The official socket.io client doing the benchmark's workload: sequential request/reply round trips
// on namespace "/sio". Usage: node reference-client.js <url> <round trips>. Prints one JSON line.
const { io } = require('socket.io-client');

const url = process.argv[2];
const total = Number(process.argv[3] || '2000');
const socket = io(url + '/sio', { transports: ['websocket'], reconnection: false, query: { client_ver: 'v2', c: '1' } });
const times = [];
let reqId = 1;
let sentAt = 0n;
let started = 0n;

function next() {
  sentAt = process.hrtime.bigint();
  socket.emit('get_time', { req_id: reqId, sid: socket.io.engine.id });
}

socket.on('get_time', (data) => {
  if (!data || data.req_id !== reqId) return;
  times.push(Number(process.hrtime.bigint() - sentAt) / 1e6);
  reqId += 1;
  if (times.length < total) return next();
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  times.sort((a, b) => a - b);
  process.stdout.write(JSON.stringify({ roundTrips: total, perSecond: total / seconds, medianMs: times[Math.floor(times.length / 2)] }) + '\n');
  socket.close();
  process.exit(0);
});
socket.on('connect', () => {
  started = process.hrtime.bigint();
  next();
});
socket.on('connect_error', (e) => {
  process.stderr.write('connect error: ' + e.message + '\n');
  process.exit(1);
});
setTimeout(() => process.exit(2), 60000);
