'use strict';
// The room plugin of match rooms (server.js --plugin match-plugin.js): it reads the room-plugin
// parameters the creating client sends (a JSON text: "0" game mode, "1" map, "2" mode option, "3" rn,
// "4" new game, "5" pc, "6" team size) and plays the match rules of that mode. Battle royale
// (modes 4 and 7) follows the rules the client's offline counterpart plays (src/modes/plugin); gems
// grab (mode 3) gets its gem mines, pickups, game states and final scores; other modes get nothing.
//
// Rules of ours where the client's counterpart has none (see README.md of this folder):
// - Start: the room waits for "expectedRealPlayersInRoom" players (the room property the joining
//   clients write), at most the join time-out (20 s) after its creation; then, in battle royale, it asks the room
//   owner for bots for the empty seats (SpawnBotsRPC), and the round starts once every player in the
//   room and every asked-for bot has reported ready, at most the ready time-out (30 s) after that.
// - First spawn (plugin data 3): each team gets its own point index, drawn from those no team holds
//   yet (any index once all are taken); teammates share their team's index.
// - Zone scenario (plugin data 1): drawn once per room, the same index for every request.
// - A player who leaves the room during the round counts as killed.
// - Bad connection: the plugin's measure of a player is the longest silence (milliseconds between two
//   frames from that player) over the last second; the level rises to 1 at "firstLevel" and to 2 at
//   "secondLevel", and falls from 2 below "fixSecondLevel" and from 1 below "fixFirstLevel". A change
//   of level is sent to the player's own view (PlayerIsLaggyRPC: level, measure).
const { T, Tag } = require('./values');

// The start's time-outs; a test whose players all come may lengthen them (configure), so that a slow
// machine cannot make a room start short of its players.
const startTimeouts = { joinSeconds: 20, readySeconds: 30 };
const START_DELAY_SECONDS = 6;
const GENERATORS_AFTER_SECONDS = 6;
const DEFAULT_GENERATOR_DELAY_MS = 15100;
const MAX_BOTS = 20;
const LAG_TICK_MS = 250;
const LAG_WINDOW_MS = 1000;

const Mode = { GemsGrab: 3, BattleRoyale: 4, BattleRoyaleTraining: 7 };
const State = { PrepareGame: 0, RoundInProgress: 1, EndRoundTimer: 2, EndRound: 3 };
const Code = {
  ThrowPickable: 4, CollectPickable: 5, PickableGeneratorInfo: 8, SendScoreChangeOnServer: 11,
  PlayerReconnectInfo: 10, PlayerIsReadyToStart: 14, Respawn: 15, ChangeCurrentGameState: 21, SetUpViewID: 22, CreateBot: 26,
  KillPlayer: 27, DataFromPlugin: 28, SpawnBots: 38, PlayerIsLaggy: 40, SetBadConnectionRules: 41,
};
const Data = { PlayerAskForRespawn: 0, BRData: 1, PlayersScore: 2, PlayerAskForFirstRespawnOnMap: 3 };
const PickableType = { Gem: 0, HealthPack: 1, DamagePack: 2 };
const ScoreNames = ['Kills', 'Flags', 'CurrentGems', 'GemsPickedUp', 'Deaths', 'AbilitiesPoints', 'CommonScore', 'Place'];
const CALL_EVENT = 200;
// The views the answers go to until a client's call names them (the shipped match scenes' ids).
const DEFAULT_VIEWS = { gameController: 1, gameMode: 2, generators: 3, pickables: 4 };

class BadArgs extends Error {}

// ---- tagged values ------------------------------------------------------------------------------

const NUMERIC = new Set([Tag.Byte, Tag.Int16, Tag.Int32, Tag.Int64, Tag.Float, Tag.Double]);

function arg(args, i) {
  if (!Array.isArray(args) || i >= args.length) throw new BadArgs('argument ' + i + ' missing');
  return args[i];
}
function str(args, i) {
  const v = arg(args, i);
  if (!Array.isArray(v) || v[0] !== Tag.String) throw new BadArgs('argument ' + i + ' is not a text');
  return v[1];
}
// Any numeric value, converted to an integer (as the client's counterpart converts).
function int(args, i) {
  const v = arg(args, i);
  if (!Array.isArray(v) || !NUMERIC.has(v[0])) throw new BadArgs('argument ' + i + ' is not a number');
  const n = Number(v[1]);
  if (!Number.isFinite(n)) throw new BadArgs('argument ' + i + ' is not finite');
  return Math.trunc(n);
}
function bool(args, i) {
  const v = arg(args, i);
  if (!Array.isArray(v) || v[0] !== Tag.Bool) throw new BadArgs('argument ' + i + ' is not a bool');
  return v[1];
}
function vec(args, i) {
  const v = arg(args, i);
  if (!Array.isArray(v) || v[0] !== Tag.Vector3 || !v[1].every(Number.isFinite)) throw new BadArgs('argument ' + i + ' is not a vector');
  return v;
}
function contentValue(content, key) {
  const e = Array.isArray(content) ? content.find((x) => Array.isArray(x) && x[0] === key) : undefined;
  return e ? e[1] : undefined;
}
// A call event's view id, code and arguments, or null.
function decodeCall(content) {
  const view = contentValue(content, 0);
  const code = contentValue(content, 5);
  const args = contentValue(content, 4);
  if (!Array.isArray(view) || view[0] !== Tag.Int32 || !Array.isArray(code) || code[0] !== Tag.Byte) return null;
  return { viewId: view[1], code: code[1], args: Array.isArray(args) && args[0] === Tag.List ? args[1] : [] };
}
function tableGet(table, key) {
  if (!table) return undefined;
  if (typeof table.find === 'function' && !Array.isArray(table)) return table.find(key);
  const entries = Array.isArray(table) ? table : table.entries;
  if (!Array.isArray(entries)) return undefined;
  const e = entries.find((x) => Array.isArray(x) && x[0] === key);
  return e ? e[1] : undefined;
}
function numberOf(v) {
  return Array.isArray(v) && NUMERIC.has(v[0]) && Number.isFinite(Number(v[1])) ? Math.trunc(Number(v[1])) : undefined;
}
// Milliseconds of the service clock, wrapped to a signed 32-bit stamp as the client reads it.
function stamp(ms) {
  const wide = Math.floor(ms) % 4294967296;
  return wide | 0;
}
function randomBelow(n) {
  return Math.floor(Math.random() * n);
}

// The room's options (their "pluginOptions" JSON text) or the text itself.
function parseOptions(given) {
  const text = given && typeof given === 'object' && typeof given.pluginOptions === 'string' ? given.pluginOptions : given;
  let o = {};
  try {
    o = typeof text === 'string' && text ? JSON.parse(text) : (text && typeof text === 'object' ? text : {});
  } catch (e) {
    o = {};
  }
  if (!o || typeof o !== 'object') o = {};
  const n = (k, d) => (Number.isInteger(o[k]) ? o[k] : d);
  return {
    mode: n('0', 0), map: typeof o['1'] === 'string' ? o['1'] : '', option: n('2', 0), rn: n('3', 1),
    newGame: o['4'] === true, pc: n('5', 0), teamSize: Math.max(1, n('6', 1)),
  };
}

// ---- what every mode shares ---------------------------------------------------------------------

class MatchRules {
  constructor(room, options) {
    this.room = room;
    this.options = options;
    this.state = State.PrepareGame;
    this.views = Object.assign({}, DEFAULT_VIEWS);
    this.timers = new Set();
    this.createdAt = this.nowMs();
    this.settled = false;
    this.ready = new Map();  // player id -> ready
    this.scores = new Map();  // player id -> Map score name -> amount
    this.expected = 0;
    this.lastHeard = new Map();  // actor -> [times of its recent frames, ms]
    this.lag = new Map();  // actor -> {rules, viewId, level}
    this.lastPickableId = 0;
    this.pickables = new Map();  // id -> {type, position, source: 0 thrown | 1 generated, generator}
    this.generators = new Map();  // type -> [{viewId, type, start, delay}]
  }

  nowMs() {
    return this.room.serverTime() * 1000;
  }
  log(text) {
    const line = '[plugin] room "' + (this.room.name || '') + '": ' + text;
    if (typeof this.room.log === 'function') this.room.log(line);
    else process.stdout.write(JSON.stringify({ type: 'log', level: 'info', text: line }) + '\n');
  }
  // Timers end with the room: the room's own when it has them (they run under its guard).
  after(ms, fn) {
    if (typeof this.room.after === 'function') {
      const t = this.room.after(ms, () => {
        this.timers.delete(t);
        fn();
      });
      this.timers.add(t);
      return t;
    }
    const t = setTimeout(() => {
      this.timers.delete(t);
      fn();
    }, ms);
    this.timers.add(t);
    return t;
  }
  every(ms, fn) {
    const t = typeof this.room.every === 'function' ? this.room.every(ms, fn) : setInterval(fn, ms);
    this.timers.add(t);
    return t;
  }
  cancel(t) {
    if (typeof this.room.cancel === 'function') this.room.cancel(t);
    clearTimeout(t);
    clearInterval(t);
    this.timers.delete(t);
  }

  actors() {
    return (this.room.actors() || []).map((a) => (typeof a === 'object' && a ? a.a : a)).filter(Number.isInteger);
  }
  playerOf(actor) {
    return this.room.player(actor);
  }
  userIdOf(actor) {
    const p = this.playerOf(actor);
    if (!p) return '';
    const prop = tableGet(p.p || p.properties, 'userID');
    if (Array.isArray(prop) && prop[0] === Tag.String && prop[1]) return prop[1];
    return typeof p.u === 'string' ? p.u : (typeof p.userId === 'string' ? p.userId : '');
  }
  teamOfActor(actor) {
    const p = this.playerOf(actor);
    return p ? numberOf(tableGet(p.p || p.properties, 'team')) : undefined;
  }
  actorOfUser(id) {
    return this.actors().find((a) => this.userIdOf(a) === id);
  }

  send(view, code, args) {
    this.room.sendCall(this.views[view], code, args);
  }
  sendGameState(state, timeMs, extra) {
    this.send('gameMode', Code.ChangeCurrentGameState, [T.int32(state), T.int32(stamp(timeMs)), ...extra]);
  }
  changeGameState(state, delayMs, extra) {
    if (state === this.state) return false;
    const previous = this.state;
    this.state = state;
    let time = this.nowMs() + delayMs;
    if (state === State.RoundInProgress && previous === State.PrepareGame) {
      time += START_DELAY_SECONDS * 1000;
      this.after(GENERATORS_AFTER_SECONDS * 1000, () => this.startGenerators());
    }
    this.log('game state ' + previous + ' -> ' + state);
    this.sendGameState(state, time, extra || []);
    return true;
  }
  startGenerators() {}
  // A collected pickable's generator may make the next one.
  scheduleRegeneration(/* entry */) {}
  generate(generatorId, type, position, timeMs) {
    const id = ++this.lastPickableId;
    this.pickables.set(id, { type, position, source: 1, generator: generatorId });
    this.send('generators', Code.ThrowPickable, [T.int32(generatorId), T.int32(id), T.int32(stamp(timeMs))]);
  }

  setScore(id, type, value) {
    if (!this.scores.has(id)) this.scores.set(id, new Map());
    this.scores.get(id).set(type, value);
  }
  scoresJson() {
    const out = {};
    for (const [id, m] of this.scores) {
      out[id] = {};
      for (const [type, v] of m) out[id][type] = v;
    }
    return JSON.stringify(out);
  }

  // ---- hooks ----
  onCreated() {
    this.every(LAG_TICK_MS, () => this.judgeConnections());
    this.after(startTimeouts.joinSeconds * 1000, () => this.settle('the join time-out'));
  }
  onJoined(actor) {
    this.heard(actor);
    this.checkSettled();
  }
  onLeft(actor) {
    this.lastHeard.delete(actor);
    this.lag.delete(actor);
    this.checkReady();
  }
  onPropertiesChanged(sender, actor, changes) {
    this.heard(sender);
    if (actor === -1) {
      const n = numberOf(tableGet(changes, 'expectedRealPlayersInRoom'));
      if (n !== undefined && n > 0) this.expected = n;
    }
    this.checkSettled();
    this.checkReady();
  }
  onCall(sender, call) {
    this.heard(sender);
    this.guard(sender, call.code, () => this.handleCall(sender, call));
  }
  onEvent(sender, code, content) {
    this.heard(sender);
    if (code !== CALL_EVENT) return;
    const call = decodeCall(content);
    if (!call) return;
    this.guard(sender, call.code, () => this.handleObserved(sender, call));
  }
  onDispose() {
    for (const t of [...this.timers]) this.cancel(t);
  }
  guard(sender, code, fn) {
    try {
      fn();
    } catch (e) {
      if (!(e instanceof BadArgs)) throw e;
      this.log('dropped call ' + code + ' from actor ' + sender + ': ' + e.message);
    }
  }

  // The calls every mode reads; a subclass adds its own.
  handleCall(sender, call) {
    const args = call.args;
    switch (call.code) {
      case Code.SetUpViewID: {
        const names = ['gameMode', 'pickables', 'generators', 'gameController'];
        const target = int(args, 0);
        if (target >= 0 && target < names.length) this.views[names[target]] = int(args, 1);
        return;
      }
      case Code.SendScoreChangeOnServer: {
        const type = int(args, 1);
        this.setScore(str(args, 0), ScoreNames[type] || String(type), int(args, 2));
        return;
      }
      case Code.SetBadConnectionRules: {
        const rules = [0, 1, 2, 3, 4].map((i) => int(args, i));
        this.lag.set(sender, { rules, viewId: call.viewId, level: 0 });
        this.log(`actor ${sender}'s bad-connection rules: ${rules.join(', ')}`);
        return;
      }
      case Code.ThrowPickable: {
        this.views.pickables = call.viewId;
        const type = int(args, 0);
        const start = vec(args, 1);
        const landing = vec(args, 2);
        const id = ++this.lastPickableId;
        this.pickables.set(id, { type, position: landing, source: 0, generator: 0 });
        this.send('pickables', Code.ThrowPickable, [T.int32(id), T.int32(type), start, landing]);
        return;
      }
      case Code.CollectPickable: {
        this.views.pickables = call.viewId;
        const id = int(args, 0);
        const collector = str(args, 1);
        const entry = this.pickables.get(id);
        if (!entry) return;  // the first collector wins
        this.scheduleRegeneration(entry);
        this.pickables.delete(id);
        this.send('pickables', Code.CollectPickable, [T.int32(id), T.string(collector)]);
        return;
      }
      case Code.PickableGeneratorInfo: {
        this.views.generators = call.viewId;
        const info = { viewId: int(args, 0), type: int(args, 1), start: vec(args, 2), delay: args.length > 3 ? int(args, 3) : DEFAULT_GENERATOR_DELAY_MS };
        if (!this.generators.has(info.type)) this.generators.set(info.type, []);
        this.generators.get(info.type).push(info);
        return;
      }
      default:
    }
  }
  handleObserved(/* sender, call */) {}

  // ---- the start ----
  humansInRoom() {
    return this.actors().length;
  }
  // Every expected player is in and has its team: the bots' teams follow theirs.
  checkSettled() {
    if (this.settled || this.expected <= 0 || this.humansInRoom() < this.expected) return;
    if (this.actors().some((a) => this.teamOfActor(a) === undefined)) return;
    this.settle('every expected player joined');
  }
  settle(why) {
    if (this.settled) return;
    this.settled = true;
    this.log('seats settled (' + why + '): ' + this.humansInRoom() + ' of ' + this.expected + ' expected players');
    this.onSettled();
    this.after(startTimeouts.readySeconds * 1000, () => this.startRound('the ready time-out'));
    this.checkReady();
  }
  onSettled() {}
  everyoneReady() {
    for (const actor of this.actors()) {
      if (this.ready.get(this.userIdOf(actor)) !== true) return false;
    }
    return true;
  }
  checkReady() {
    if (this.settled && this.state === State.PrepareGame && this.everyoneReady()) this.startRound('everyone is ready');
  }
  startRound(why) {
    if (this.state !== State.PrepareGame) return;
    if (![...this.ready.values()].some((r) => r)) return;
    this.log('round starts: ' + why);
    this.changeGameState(State.RoundInProgress, 0, []);
  }
  setReady(id, ready) {
    this.ready.set(id, ready);
    this.checkReady();
  }

  // ---- bad connection ----
  heard(actor) {
    if (!Number.isInteger(actor) || actor <= 0) return;
    const now = Date.now();
    const list = this.lastHeard.get(actor) || [];
    list.push(now);
    while (list.length > 2 && now - list[1] > LAG_WINDOW_MS) list.shift();
    this.lastHeard.set(actor, list);
  }
  // The longest silence of an actor over the last second, the silence up to now included.
  measure(actor) {
    const now = Date.now();
    const list = this.lastHeard.get(actor) || [];
    let worst = list.length ? now - list[list.length - 1] : 0;
    for (let i = 1; i < list.length; i++) {
      if (now - list[i] <= LAG_WINDOW_MS) worst = Math.max(worst, list[i] - list[i - 1]);
    }
    return worst;
  }
  static verdict(level, lagMs, rules) {
    const [, first, fixFirst, second, fixSecond] = rules;
    if (lagMs >= second || (level === 2 && lagMs >= fixSecond)) return 2;
    if (lagMs >= first || (level >= 1 && lagMs >= fixFirst)) return 1;
    return 0;
  }
  judgeConnections() {
    for (const [actor, entry] of this.lag) {
      if (entry.rules[0] !== 1) continue;
      const measure = this.measure(actor);
      const level = MatchRules.verdict(entry.level, measure, entry.rules);
      if (level === entry.level) continue;
      entry.level = level;
      this.log(`actor ${actor}'s connection at level ${level} (longest silence ${measure} ms)`);
      this.room.sendCall(entry.viewId, Code.PlayerIsLaggy, [T.int32(level), T.int32(Math.min(measure, 2147483647))], [actor]);
    }
  }
}

// ---- battle royale ------------------------------------------------------------------------------

class BattleRoyaleRules extends MatchRules {
  constructor(room, options) {
    super(room, options);
    this.teams = new Map();  // team -> Map player id -> {killed, reviving}
    this.teamsAlive = 0;
    this.teamsAliveStatus = new Map();
    this.playersAlive = 0;
    this.teamOfPlayer = new Map();
    this.botsAsked = 0;
    this.botsReady = 0;
    this.zoneIndex = undefined;
    this.spawnIndexOfTeam = new Map();
    this.bots = new Set();
  }

  onSettled() {
    if (this.options.mode !== Mode.BattleRoyale) return;
    const humans = this.actors();
    const seats = Math.min(MAX_BOTS + humans.length, Math.max(0, this.options.pc));
    const count = Math.min(MAX_BOTS, Math.max(0, seats - humans.length));
    const owner = this.room.ownerActor();
    if (count === 0 || !owner) return;
    // Bots get teams of their own, team-size bots a team, numbered after the highest human team.
    // A player whose team is not known yet (the join time-out) still holds one of the first teams.
    let team = Math.max(Math.ceil(humans.length / this.options.teamSize), ...humans.map((a) => this.teamOfActor(a) || 0));
    const teams = [];
    for (let i = 0; i < count; i++) {
      if (i % this.options.teamSize === 0) team += 1;
      teams.push(team);
    }
    this.botsAsked = count;
    this.log('asks ' + this.userIdOf(owner) + ' (actor ' + owner + ') for ' + count + ' bots');
    this.send('gameController', Code.SpawnBots, [T.string(this.userIdOf(owner)), T.int32(count), T.string(JSON.stringify(teams))]);
  }
  everyoneReady() {
    return super.everyoneReady() && this.botsReady >= this.botsAsked;
  }

  register(id, team) {
    if (team === undefined) {
      const actor = this.actorOfUser(id);
      const p = actor ? this.playerOf(actor) : undefined;
      this.log('no team known for ' + id + ': not entered (properties ' + JSON.stringify(p ? p.p : null) + ')');
      return;
    }
    this.teamOfPlayer.set(id, team);
    if (!this.teams.has(team)) {
      this.teams.set(team, new Map());
      this.teamsAlive += 1;
      this.teamsAliveStatus.set(team, true);
    }
    const members = this.teams.get(team);
    if (!members.has(id)) {
      members.set(id, { killed: false, reviving: false });
      this.playersAlive += 1;
      this.log(id + ' entered in team ' + team + ' (' + this.teamsAlive + ' teams)');
    }
  }

  handleCall(sender, call) {
    const args = call.args;
    switch (call.code) {
      case Code.CreateBot: {
        const id = str(args, 1);
        const team = int(args, 2);
        if (!this.ready.has(id)) this.botsReady += 1;
        this.bots.add(id);
        this.register(id, team);
        this.setReady(id, true);
        return;
      }
      case Code.DataFromPlugin:
        this.handleData(sender, call);
        return;
      default:
        super.handleCall(sender, call);
    }
  }

  handleObserved(sender, call) {
    const args = call.args;
    switch (call.code) {
      case Code.PlayerIsReadyToStart: {
        this.views.gameController = call.viewId;
        const id = str(args, 0);
        const ready = bool(args, 1);
        // A player reports itself only.
        if (id !== this.userIdOf(sender)) throw new BadArgs('a ready report for another player');
        this.register(id, this.teamOfActor(sender));
        this.setReady(id, ready);
        return;
      }
      case Code.Respawn:
        this.playerRespawned(this.reportedPlayer(sender, str(args, 0)));
        return;
      case Code.KillPlayer:
        this.playerKilled(this.reportedPlayer(sender, str(args, 0)));
        return;
      default:
    }
  }

  handleData(sender, call) {
    const args = call.args;
    const code = int(args, 0);
    switch (code) {
      case Data.PlayerAskForRespawn: {
        this.views.gameMode = call.viewId;
        const id = str(args, 1);
        const members = this.teams.get(this.teamOfPlayer.get(id));
        const own = members && members.get(id);
        const mateAlive = members && [...members].some(([other, r]) => other !== id && !r.killed);
        const granted = this.state === State.RoundInProgress && !!own && !!mateAlive;
        if (granted) own.reviving = true;
        this.send('gameMode', Code.DataFromPlugin, [T.int32(Data.PlayerAskForRespawn), T.string(id), T.bool(granted)]);
        return;
      }
      case Data.BRData: {
        this.views.gameMode = call.viewId;
        const count = int(args, 1);
        if (this.zoneIndex === undefined) this.zoneIndex = count > 0 ? randomBelow(count) : 0;
        this.send('gameMode', Code.DataFromPlugin, [T.int32(Data.BRData), T.int32(this.zoneIndex)]);
        return;
      }
      case Data.PlayerAskForFirstRespawnOnMap: {
        const id = str(args, 1);
        const team = int(args, 2);
        const count = int(args, 3);
        if (count <= 0) throw new BadArgs('no spawn points');
        let index = this.spawnIndexOfTeam.get(team);
        if (index === undefined || index >= count) {
          const taken = new Set(this.spawnIndexOfTeam.values());
          const free = [];
          for (let i = 0; i < count; i++) if (!taken.has(i)) free.push(i);
          index = free.length ? free[randomBelow(free.length)] : randomBelow(count);
          this.spawnIndexOfTeam.set(team, index);
        }
        this.send('gameMode', Code.DataFromPlugin, [T.int32(Data.PlayerAskForFirstRespawnOnMap), T.string(id), T.int32(0), T.int32(index)]);
        return;
      }
      default:
    }
  }

  // A death or a respawn is reported by the player's own client; a bot's by the room owner, who
  // runs the bots.
  reportedPlayer(sender, id) {
    const own = id === this.userIdOf(sender);
    const bot = this.bots.has(id) && sender === this.room.ownerActor();
    if (!own && !bot) throw new BadArgs('a report for a player the sender does not control');
    return id;
  }

  playerRespawned(id) {
    const members = this.teams.get(this.teamOfPlayer.get(id));
    const r = members && members.get(id);
    if (!r || !r.killed) return;
    r.killed = false;
    r.reviving = false;
    this.playersAlive += 1;
  }

  playerKilled(id) {
    const team = this.teamOfPlayer.get(id);
    const members = this.teams.get(team);
    if (!members) return;
    const r = members.get(id);
    if (r) {
      if (r.killed) return;
      r.killed = true;
      this.playersAlive -= 1;
    }
    // A team counts out once: a kill after it fell (of a member seen respawning since) gives no
    // second place and ends no round.
    if (this.teamsAliveStatus.get(team) !== true) {
      this.log('kill of ' + id + ' in team ' + team + ', which is out already: counted once');
      return;
    }
    for (const [, m] of members) if (!m.killed || m.reviving) return;
    for (const [member] of members) {
      this.setScore(member, 'CommonScore', this.teamsAlive);
      this.setScore(member, 'Place', this.teamsAlive);
    }
    this.log('team ' + team + ' is out, place ' + this.teamsAlive);
    this.teamsAlive -= 1;
    if (this.teamsAliveStatus.has(team)) this.teamsAliveStatus.set(team, false);
    if (this.teamsAlive < 2) {
      let winner = 0;
      for (const [t, alive] of this.teamsAliveStatus) {
        if (!alive) continue;
        winner = t;
        for (const [member] of this.teams.get(t) || []) {
          this.setScore(member, 'CommonScore', 1);
          this.setScore(member, 'Place', 1);
        }
        break;
      }
      this.changeGameState(State.EndRound, 0, [T.int32(winner), T.string(this.scoresJson())]);
      return;
    }
    const place = this.scores.has(id) ? this.scores.get(id).get('Place') : undefined;
    if (place !== undefined) this.send('gameMode', Code.DataFromPlugin, [T.int32(Data.PlayersScore), T.string(id), T.int32(place)]);
  }

  onLeft(actor) {
    // A player gone from the room during the round is out of it.
    const id = this.leftIds && this.leftIds.get(actor);
    super.onLeft(actor);
    if (id && this.state === State.RoundInProgress) this.playerKilled(id);
  }
  onJoined(actor) {
    super.onJoined(actor);
  }
  // The user id of each actor, kept for its leave (the room no longer knows it then).
  rememberIds() {
    if (!this.leftIds) this.leftIds = new Map();
    for (const a of this.actors()) {
      const id = this.userIdOf(a);
      if (id) this.leftIds.set(a, id);
    }
  }
  onPropertiesChanged(sender, actor, changes) {
    super.onPropertiesChanged(sender, actor, changes);
    this.rememberIds();
  }
  setReady(id, ready) {
    this.rememberIds();
    super.setReady(id, ready);
  }

  startGenerators() {
    for (const [type, infos] of this.generators) {
      if (type !== PickableType.HealthPack && type !== PickableType.DamagePack) continue;
      for (const info of infos) this.generate(info.viewId, type, info.start, this.nowMs() + info.delay);
    }
  }
  scheduleRegeneration(entry) {
    if (entry.source !== 1 || (entry.type !== PickableType.HealthPack && entry.type !== PickableType.DamagePack)) return;
    const info = (this.generators.get(entry.type) || []).find((i) => i.viewId === entry.generator);
    const delay = info ? info.delay : DEFAULT_GENERATOR_DELAY_MS;
    this.generate(entry.generator, entry.type, entry.position, this.nowMs() + delay);
  }
}

// ---- gems grab ----------------------------------------------------------------------------------

// Two teams; the round starts as in battle royale (no bots); gems come from the map's mines and from
// the players who die holding some (thrown by their clients); a team wins when it holds WIN_GEMS gems
// for HOLD_SECONDS (EndRoundTimer while it holds them, back to RoundInProgress when it drops below),
// or the team holding more gems when the round's ROUND_SECONDS are up (a draw when even).
class GemsGrabRules extends MatchRules {
  constructor(room, options) {
    super(room, options);
    this.gems = new Map();  // player id -> gems held
    this.holder = 0;
  }
  static get WIN_GEMS() { return 10; }
  static get HOLD_SECONDS() { return 15; }
  static get ROUND_SECONDS() { return 300; }
  // Each gem mine (a generator of gems) makes a gem every MINE_SECONDS while fewer than
  // MAX_FIELD_GEMS of its gems lie uncollected.
  static get MINE_SECONDS() { return 2; }
  static get MAX_FIELD_GEMS() { return 12; }

  startGenerators() {
    const mines = this.generators.get(PickableType.Gem) || [];
    if (mines.length === 0) return;
    this.every(GemsGrabRules.MINE_SECONDS * 1000, () => {
      if (this.state !== State.RoundInProgress && this.state !== State.EndRoundTimer) return;
      for (const mine of mines) {
        let lying = 0;
        for (const [, p] of this.pickables) if (p.source === 1 && p.generator === mine.viewId) lying += 1;
        if (lying < GemsGrabRules.MAX_FIELD_GEMS) this.generate(mine.viewId, PickableType.Gem, mine.start, this.nowMs());
      }
    });
  }

  handleCall(sender, call) {
    if (call.code === Code.SendScoreChangeOnServer) {
      const id = str(call.args, 0);
      const type = int(call.args, 1);
      const amount = int(call.args, 2);
      // Every client reports every player's scores: the player's own client is the one believed.
      if (id !== this.userIdOf(sender)) return;
      this.setScore(id, ScoreNames[type] || String(type), amount);
      if (ScoreNames[type] === 'CurrentGems') {
        this.gems.set(id, Math.max(0, amount));
        this.judgeGems();
      }
      return;
    }
    super.handleCall(sender, call);
  }
  handleObserved(sender, call) {
    if (call.code === Code.PlayerReconnectInfo) {
      this.rejoined(sender, call);
      return;
    }
    if (call.code !== Code.PlayerIsReadyToStart) return;
    this.views.gameController = call.viewId;
    const id = str(call.args, 0);
    if (id !== this.userIdOf(sender)) throw new BadArgs('a ready report for another player');
    this.setReady(id, bool(call.args, 1));
  }
  // A player back in the room after a cut tells the others it is there (one argument, its id): it
  // gets the scores so far and the round's state, only when the round runs.
  rejoined(sender, call) {
    const id = str(call.args, 0);
    if (call.args.length !== 1 || id !== this.userIdOf(sender)) return;
    if (this.state !== State.RoundInProgress && this.state !== State.EndRoundTimer) return;
    this.log(id + ' is back in the room: sent the scores and the round state');
    this.room.sendCall(call.viewId, Code.PlayerReconnectInfo, [T.string(id), T.string(this.scoresJson())], [sender]);
    this.room.sendCall(this.views.gameMode, Code.ChangeCurrentGameState, [T.int32(State.RoundInProgress), T.int32(stamp(this.nowMs()))], [sender]);
    if (this.state === State.EndRoundTimer) {
      this.room.sendCall(this.views.gameMode, Code.ChangeCurrentGameState,
        [T.int32(State.EndRoundTimer), T.int32(stamp(this.holdEndsMs)), T.int32(this.holder)], [sender]);
    }
  }
  changeGameState(state, delayMs, extra) {
    const changed = super.changeGameState(state, delayMs, extra);
    if (changed && state === State.EndRoundTimer) this.holdEndsMs = this.nowMs() + delayMs;
    if (changed && state === State.RoundInProgress && !this.roundTimer) {
      this.roundTimer = this.after((GemsGrabRules.ROUND_SECONDS + START_DELAY_SECONDS) * 1000, () => this.endRound(this.leadingTeam()));
    }
    return changed;
  }
  teamGems() {
    const byTeam = new Map();
    for (const a of this.actors()) {
      const id = this.userIdOf(a);
      const team = this.teamOfActor(a) || 0;
      byTeam.set(team, (byTeam.get(team) || 0) + (this.gems.get(id) || 0));
    }
    return byTeam;
  }
  leadingTeam() {
    let best = 0;
    let bestGems = -1;
    let tie = false;
    for (const [team, g] of this.teamGems()) {
      if (g > bestGems) {
        best = team;
        bestGems = g;
        tie = false;
      } else if (g === bestGems) {
        tie = true;
      }
    }
    return tie ? 0 : best;
  }
  judgeGems() {
    if (this.state !== State.RoundInProgress && this.state !== State.EndRoundTimer) return;
    let holder = 0;
    for (const [team, g] of this.teamGems()) if (g >= GemsGrabRules.WIN_GEMS) holder = holder ? -1 : team;
    if (holder > 0 && this.state === State.RoundInProgress) {
      this.holder = holder;
      this.changeGameState(State.EndRoundTimer, GemsGrabRules.HOLD_SECONDS * 1000, [T.int32(holder)]);
      this.holdTimer = this.after(GemsGrabRules.HOLD_SECONDS * 1000, () => this.endRound(this.holder));
    } else if (holder <= 0 && this.state === State.EndRoundTimer) {
      this.cancel(this.holdTimer);
      this.holder = 0;
      this.changeGameState(State.RoundInProgress, 0, []);
    }
  }
  endRound(winner) {
    if (this.state === State.EndRound) return;
    this.changeGameState(State.EndRound, 0, [T.int32(winner), T.string(this.scoresJson())]);
  }
}

// Server options (server.js passes --join-seconds and --ready-seconds); bad values keep the defaults.
function configure(options) {
  for (const key of ['joinSeconds', 'readySeconds']) {
    const v = Number(options && options[key]);
    if (Number.isFinite(v) && v > 0) startTimeouts[key] = v;
  }
}

function create(room, pluginOptions) {
  const options = parseOptions(pluginOptions);
  if (options.mode === Mode.BattleRoyale || options.mode === Mode.BattleRoyaleTraining) return new BattleRoyaleRules(room, options);
  if (options.mode === Mode.GemsGrab) return new GemsGrabRules(room, options);
  return {};
}

module.exports = { configure, create, parseOptions, MatchRules, BattleRoyaleRules, GemsGrabRules, stamp };
