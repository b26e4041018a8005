'use strict';
// The verdict of scripts/online-run.sh: reads each client's log ("client-<i>.log" in the run's
// folder) and asks the game server for each player's accepted progress, then prints one line and
// exits 0 only when every client exited 0 with a result line, the places differ, every client names
// the same winner, and the game server holds each player's match reward batch. A client the run
// killed on purpose (QUIL_KILLED_CLIENT, 1-based) is held to none of that: the others are, and none
// of them may name the killed player the winner. In a team mode (QUIL_TEAM_MODE, "gemsgrab" or
// "duo") teammates share their result, the teams' results differ (or both are a draw) and the
// winner names are not compared: a team holds the first place (gems grab's place is the player's
// row on the team's score table, so teammates' places may differ).
//   node online-verdict.js <run folder> <N> <game server URL> <exit status of client 1..N>
const fs = require('fs');
const path = require('path');
const http = require('http');

const [folder, countText, server, ...statuses] = process.argv.slice(2);
const count = Number(countText);
const killed = Number(process.env.QUIL_KILLED_CLIENT || 0);
const teamMode = process.env.QUIL_TEAM_MODE || '';
// The reward batch's progress operation (BattleEnd_Reward).
const REWARD_OPERATION = 7;

const RESULT = /\] \[quillory\] result: (victory|defeat|draw|no result), place (\d+|-), (\d+) kills, (\d+) of (\d+) alive at the end, winner (\S+), paid (-?\d+|-) trophies and (\d+|-) tokens/;
const PLAYER = /\] \[quillory\] player (\S+) tapped the lobby's battle button/;
const TEAM = /\] \[quillory\] matchmaking found room "[^"]*": team (\d+)/;

function get(url) {
  return new Promise((resolve) => {
    http.get(url, (res) => {
      let body = '';
      res.on('data', (c) => { body += c; });
      res.on('end', () => {
        try {
          resolve(JSON.parse(body));
        } catch (e) {
          resolve(null);
        }
      });
    }).on('error', () => resolve(null));
  });
}

// Whether an accepted command is the reward batch: a snapshot (63) whose commands carry the
// reward operation first in their "u".
function holdsReward(entry) {
  if (!entry || entry.id !== 63 || !entry.p || !Array.isArray(entry.p.c)) return false;
  return entry.p.c.some((c) => c && Array.isArray(c.u) && c.u[0] === REWARD_OPERATION);
}

function expectedCount() {
  return killed ? count - 1 : count;
}

async function main() {
  const problems = [];
  const clients = [];
  let killedId = '';
  for (let i = 1; i <= count; i++) {
    let log = '';
    let unread = '';
    try {
      log = fs.readFileSync(path.join(folder, 'client-' + i + '.log'), 'utf8');
    } catch (e) {
      // Told apart from a log without a result: a run folder removed from outside is not a match fault.
      unread = e.code || 'unreadable';
    }
    const m = log.match(RESULT);
    const p = log.match(PLAYER);
    if (i === killed) {
      killedId = p ? p[1] : '';
      continue;
    }
    const status = Number(statuses[i - 1]);
    if (status !== 0) problems.push('client ' + i + ' exited ' + status);
    if (!m) {
      problems.push('client ' + i + (unread ? "'s log could not be read (" + unread + ')' : ' reached no result'));
      clients.push(null);
      continue;
    }
    const t = log.match(TEAM);
    clients.push({ i, id: p ? p[1] : '', team: t ? t[1] : '-', result: m[1], place: m[2], kills: Number(m[3]), winner: m[6], trophies: m[7], tokens: m[8] });
  }
  const done = clients.filter((c) => c);
  const places = done.map((c) => c.place);
  if (places.some((p) => p === '-')) problems.push('a client knows no place');
  const winners = new Set(done.map((c) => c.winner));
  const teams = new Map();
  if (teamMode) {
    for (const c of done) {
      if (c.team === '-') problems.push('client ' + c.i + ' printed no team');
      if (!teams.has(c.team)) teams.set(c.team, []);
      teams.get(c.team).push(c);
    }
    if (done.length === expectedCount() && teams.size !== 2) problems.push('the clients form ' + teams.size + ' teams, not 2');
    for (const [team, members] of teams) {
      if (new Set(members.map((c) => c.result)).size > 1) {
        problems.push('team ' + team + "'s clients differ: " + members.map((c) => c.result).join(' / '));
      }
    }
    const results = [...teams.values()].map((members) => members[0].result);
    const drawn = results.every((r) => r === 'draw');
    // In the duo the bots play in teams too: a bot team may outlast both teams of players, and then
    // every client names that one bot winner and none of them won.
    const ids = new Set(done.map((c) => c.id));
    const botWon = teamMode === 'duo' && results.every((r) => r === 'defeat') && winners.size === 1 &&
      !winners.has('-') && !ids.has([...winners][0]);
    if (!drawn && !botWon && results.filter((r) => r === 'victory').length !== 1) {
      problems.push('not one team won (' + results.join(', ') + ')');
    }
  } else {
    if (new Set(places).size !== places.length) problems.push('two clients share a place (' + places.join(', ') + ')');
    if (winners.size > 1) problems.push('the clients name different winners (' + [...winners].join(', ') + ')');
    if (winners.has('-')) problems.push('a client names no winner');
  }
  if (killedId && winners.has(killedId)) problems.push('the killed player ' + killedId + ' is named the winner');
  let rewarded = 0;
  for (const c of done) {
    if (!c.id) {
      problems.push('client ' + c.i + ' printed no player id');
      continue;
    }
    const answer = await get(server + '/dev/progress?player=' + encodeURIComponent(c.id));
    const log = answer && Array.isArray(answer.log) ? answer.log : [];
    if (log.some(holdsReward)) rewarded += 1;
    else problems.push('the game server holds no match reward for client ' + c.i + ' (' + c.id + ')');
  }
  const expected = expectedCount();
  const line = '[run] online: ' + done.length + ' of ' + expected + ' clients reached a result' +
    (killed ? ' (client ' + killed + ' killed)' : '') + '; places ' +
    (places.length ? places.join(', ') : '-') +
    (teamMode
      ? '; teams ' + [...teams].map(([team, members]) => team + ' ' + members[0].result).join(', ')
      : '; winner ' + (winners.size === 1 ? [...winners][0] : '-')) +
    '; rewards on the game server for ' + rewarded + ' of ' + expected;
  if (problems.length === 0) {
    console.log(line + ': ok');
    return 0;
  }
  console.error(line + ': ' + problems.join('; '));
  return 1;
}

main().then((code) => process.exit(code));
