'use strict';
// Trophies and clans leaderboards for the local game server. "update_score" {"scores":{key:trophies},
// "region"} keeps each player's trophies per key (0: total, else a character's item id) and region.
// "get_leaderboard" {"leaderboard_id","lb_time","dt_time","region","cat"?} answers incrementally: the
// board of (region, cat) ("ALL": every region) has an id of this server run; with the same id the answer
// holds only the rows ("players") that joined after "lb_time" and the scores ("leaderboard") changed
// after "dt_time", else all of them. "dt_time" and "lb_time" are this server's clock stamps; "league" is
// echoed. "get_leaderboard_clans" {"region"} answers the clans of ./clans.js in "lb" ({"id","name",
// "scores","cm_cnt"}, most trophies first; "ALL": every region), a clan's trophies the sum of its
// members' total trophies.
// "get_player_social_info" {"player_id"} answers {"info":{}} (no social profiles on this server).
//
// Commands (through server.js's standard input):
//   {"cmd":"leaderboards_reply","event":E,"data":{..},"times":N?}   the next answers to E are data
//                                  (with the request's "req_id")
//   {"cmd":"leaderboards_scores"}  reports {"type":"leaderboards_scores","players":{id:{"region","scores"}}}
//   {"cmd":"leaderboards_reset"}   forget scripts and scores
// Only with --game, as the other game modules: the plain server leaves these events unanswered.
const guard = require('./guard');

const enabled = process.argv.includes('--game');

module.exports = function attachLeaderboards(sio, out, slots, progress, clans) {
  const runId = 'lb' + Date.now().toString(36);
  let scripts = [];
  let players = new Map(); // id -> {region, scores: {key: n}, joined: {key: stamp}, scored: {key: stamp}}
  let last = 0;

  function stamp() {
    last = Math.max(Date.now(), last + 1);
    return last;
  }

  function scripted(event) {
    return guard.takeScript(scripts, event);
  }

  function nameOf(id) {
    const record = slots.recordOf(id);
    return record && typeof record.nick === 'string' ? record.nick : id;
  }

  function answer(p) {
    const region = typeof p.region === 'string' ? p.region : '';
    const cat = Number.isInteger(p.cat) ? p.cat : 0;
    const key = String(cat);
    const boardId = runId + ':' + region + ':' + key;
    const same = p.leaderboard_id === boardId;
    const lbTime = same && Number.isInteger(p.lb_time) ? p.lb_time : 0;
    const dtTime = same && Number.isInteger(p.dt_time) ? p.dt_time : 0;
    const rows = [];
    const scores = [];
    let newLb = lbTime;
    let newDt = dtTime;
    for (const [id, pl] of players) {
      if (!(key in pl.scores) || (region !== 'ALL' && pl.region !== region)) continue;
      if (pl.joined[key] > lbTime) rows.push({ id, name: nameOf(id) });
      if (pl.scored[key] > dtTime) {
        const numeric = Number(id);
        if (Number.isInteger(numeric)) scores.push({ id: numeric, score: pl.scores[key] });
      }
      newLb = Math.max(newLb, pl.joined[key]);
      newDt = Math.max(newDt, pl.scored[key]);
    }
    return {
      region, cat, leaderboard_id: boardId, lb_time: newLb, dt_time: newDt,
      players: rows, leaderboard: scores, removed_players: [],
    };
  }

  sio.on('connection', (socket) => {
    if (!enabled) return;
    socket.on('update_score', (payload) => {
      const p = payload && typeof payload === 'object' ? payload : {};
      const id = progress.playerOf(socket);
      if (!id || !p.scores || typeof p.scores !== 'object') return;
      let pl = players.get(id);
      if (!pl) {
        // Keyed by the client's texts: maps without a prototype, so no key is inherited.
        pl = { region: '', scores: Object.create(null), joined: Object.create(null), scored: Object.create(null) };
        players.set(id, pl);
      }
      if (typeof p.region === 'string') pl.region = p.region;
      for (const [key, value] of Object.entries(p.scores)) {
        if (!Number.isInteger(value)) continue;
        const now = stamp();
        if (!(key in pl.scores)) pl.joined[key] = now;
        if (pl.scores[key] !== value || !(key in pl.scored)) pl.scored[key] = now;
        pl.scores[key] = value;
      }
    });
    socket.on('get_leaderboard', (payload) => {
      const p = payload && typeof payload === 'object' ? payload : {};
      const script = scripted('get_leaderboard');
      const reply = script ? Object.assign({}, script.data || {}) : answer(p);
      reply.req_id = p.req_id;
      socket.emit('get_leaderboard', reply);
    });
    socket.on('get_leaderboard_clans', (payload) => {
      const p = payload && typeof payload === 'object' ? payload : {};
      const script = scripted('get_leaderboard_clans');
      const region = typeof p.region === 'string' ? p.region : '';
      const reply = script ? Object.assign({}, script.data || {}) : { region, lb: clans ? clans.boardRows(region) : [] };
      reply.req_id = p.req_id;
      socket.emit('get_leaderboard_clans', reply);
    });
    socket.on('get_player_social_info', (payload) => {
      const p = payload && typeof payload === 'object' ? payload : {};
      const script = scripted('get_player_social_info');
      if (script && script.data === null) return; // scripted silence: the request stays pending
      const reply = script ? Object.assign({}, script.data || {}) : { info: {} };
      reply.req_id = p.req_id;
      socket.emit('get_player_social_info', reply);
    });
  });

  function command(c) {
    switch (c.cmd) {
      case 'leaderboards_reply':
        scripts.push({ event: c.event, data: c.data, times: c.times });
        return true;
      case 'leaderboards_scores': {
        const all = {};
        for (const [id, pl] of players) all[id] = { region: pl.region, scores: pl.scores };
        out({ type: 'leaderboards_scores', players: all });
        return true;
      }
      case 'leaderboards_reset':
        scripts = [];
        players = new Map();
        return true;
      default:
        return false;
    }
  }

  // A player's total trophies (key 0), 0 when unknown.
  function trophiesOf(id) {
    const pl = players.get(id);
    return pl && Number.isInteger(pl.scores['0']) ? pl.scores['0'] : 0;
  }

  return { command, trophiesOf };
};
