'use strict';
// The official socket.io client doing the benchmark's workloads against the local game server, on
// namespace "/sio". Usage: node reference-client.js <url> <workload> <round trips>
//   seq      sequential request/reply round trips ("get_time")
//   inflight 64 requests in flight at all times
//   echo64k  sequential round trips of a 64 KB payload ("echo")
// Prints one JSON line: round trips per second, latency percentiles (ms), CPU seconds used by the
// workload and the process's peak resident memory (KB).
const { io } = require('socket.io-client');

const url = process.argv[2];
const workload = process.argv[3] || 'seq';
const total = Number(process.argv[4] || '2000');
const window = workload === 'inflight' ? 64 : 1;
const event = 'get_time';
const blob = workload === 'echo64k' ? 'x'.repeat(64 * 1024) : undefined;

const socket = io(url + '/sio', { transports: ['websocket'], reconnection: false, query: { client_ver: 'v2', c: '1' } });
const times = [];
const sentAt = new Map();
let nextId = 1;
let started = 0n;
let cpuStart = null;

function send() {
  const id = nextId++;
  sentAt.set(id, process.hrtime.bigint());
  const payload = { req_id: id, sid: socket.io.engine.id };
  if (blob) payload.blob = blob;
  socket.emit(event, payload);
}

function finish() {
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  const cpu = process.cpuUsage(cpuStart);
  times.sort((a, b) => a - b);
  const pct = (p) => times[Math.min(times.length - 1, Math.floor(times.length * p))];
  process.stdout.write(
    JSON.stringify({
      roundTrips: times.length,
      perSecond: times.length / seconds,
      p50Ms: pct(0.5),
      p99Ms: pct(0.99),
      cpuSeconds: (cpu.user + cpu.system) / 1e6,
      peakRssKb: process.resourceUsage().maxRSS,
    }) + '\n',
  );
  socket.close();
  process.exit(0);
}

socket.on(event, (data) => {
  const at = data && sentAt.get(data.req_id);
  if (at === undefined) return;
  sentAt.delete(data.req_id);
  times.push(Number(process.hrtime.bigint() - at) / 1e6);
  if (times.length >= total) return finish();
  if (nextId <= total) send();
});
socket.on('connect', () => {
  started = process.hrtime.bigint();
  cpuStart = process.cpuUsage();
  for (let i = 0; i < window && nextId <= total; i++) send();
});
socket.on('connect_error', (e) => {
  process.stderr.write('connect error: ' + e.message + '\n');
  process.exit(1);
});
setTimeout(() => process.exit(2), 120000);
