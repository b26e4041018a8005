'use strict';
// The statistics endpoint of the local game server: POST /event_stat_add_pl.php with the form
// fields "muid", "did" and "events" (a JSON array of event records). Posts are kept in memory and
// answered "ok", unless scripted to fail. GET /dev/analytics?player=P answers the player's analytics
// commands of the progress log (ids and counts per event) and the posts received for that player.
//
// Commands (through server.js's standard input):
//   {"cmd":"stats_fail","mode":"error"|"status","times":N?}   the next posts answer 200 with a body
//                                              holding "error" (mode error) or 500 (mode status)
//   {"cmd":"stats_posts"}                      reports {"type":"stats_posts","posts":[..]}
//   {"cmd":"stats_reset"}                      forget posts and scripts
// Reports: {"type":"stats_post","muid":M,"did":D,"count":N,"failed":bool} for each post.
const querystring = require('querystring');

const PATH = '/event_stat_add_pl.php';
let posts = [];
let failures = [];
let out = () => {};
let analyticsOf = () => ({ counts: {}, records: [] });

function take() {
  if (failures.length === 0) return null;
  const f = failures[0];
  f.times = (f.times === undefined ? 1 : f.times) - 1;
  if (f.times <= 0) failures.shift();
  return f;
}

function handleHttp(req, res) {
  const [url, query] = (req.url || '').split('?');
  if (url === '/dev/analytics' && req.method === 'GET') {
    const player = String(querystring.parse(query || '').player || 'local');
    const mine = posts.filter((p) => p.muid === player);
    res.writeHead(200, { 'content-type': 'application/json', 'cache-control': 'no-store' });
    res.end(JSON.stringify(Object.assign({ player, posts: mine }, analyticsOf(player))));
    return true;
  }
  if (url !== PATH || req.method !== 'POST') return false;
  const chunks = [];
  let size = 0;
  req.on('data', (d) => {
    size += d.length;
    if (size <= 1024 * 1024) chunks.push(d);
  });
  req.on('end', () => {
    const form = querystring.parse(Buffer.concat(chunks).toString('utf8'));
    let events = null;
    try {
      events = JSON.parse(String(form.events || ''));
    } catch (e) {
      events = null;
    }
    const fail = take();
    const post = { muid: String(form.muid || ''), did: String(form.did || ''), events: Array.isArray(events) ? events : [] };
    out({ type: 'stats_post', muid: post.muid, did: post.did, count: post.events.length, failed: !!fail });
    if (fail && fail.mode === 'status') {
      res.writeHead(500);
      res.end('scripted failure');
      return;
    }
    if (fail) {
      res.writeHead(200, { 'content-type': 'text/plain' });
      res.end('error: scripted failure');
      return;
    }
    if (!Array.isArray(events) || !post.muid) {
      res.writeHead(200, { 'content-type': 'text/plain' });
      res.end('error: bad form');
      return;
    }
    posts.push(post);
    res.writeHead(200, { 'content-type': 'text/plain' });
    res.end('ok');
  });
  return true;
}

function run(c) {
  switch (c.cmd) {
    case 'stats_fail':
      failures.push({ mode: c.mode || 'error', times: c.times });
      return true;
    case 'stats_posts':
      out({ type: 'stats_posts', posts });
      return true;
    case 'stats_reset':
      posts = [];
      failures = [];
      return true;
    default:
      return false;
  }
}

function setReporter(fn) {
  out = fn;
}

function setAnalyticsSource(fn) {
  analyticsOf = fn;
}

module.exports = { handleHttp, run, setReporter, setAnalyticsSource };
