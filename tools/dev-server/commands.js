'use strict';
// Applies accepted progress commands to a player's stored slots the way the client applies them
// to its own slots, so that what the server hands back on the next sign-in is what the client had.
//
// applyMessage(slots, msg) changes `slots` (slot id text -> data tree) in place and answers
// {changed: [slot ids], problems: [{i, id, reason}], mismatches: [{i, id, slot, expected, got}]}.
// A snapshot (63) applies its inner commands in order. A command that is malformed, of a kind the
// client never sends, for a slot the server does not hold, or that cannot be applied (spending more
// than is held) changes nothing and is listed as a problem; the others are applied to a copy of
// the slot that replaces it only when the whole command went through. After each command the
// slots named in its "h" are hashed as the client hashes them; a different hash is a mismatch.
const crypto = require('crypto');
const guard = require('./guard');

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
const VACANT_CARDS = 1004;
const PLAYER_TROPHIES = 3003;
const CAT_TROPHIES = 7003;
const DAILY_GROUP = 2;
// DateTime's default (0001-01-01) as Unix seconds: the offer slot's time before one was stored.
const NO_DAILY_TIME = -62135596800;

class Bad extends Error {}

function fail(reason) {
  throw new Bad(reason);
}

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

function int32(v, what) {
  if (!Number.isInteger(v) || v < INT32_MIN || v > INT32_MAX) fail(what + ' is not a 32-bit integer');
  return v;
}

function int64(v, what) {
  if (!Number.isSafeInteger(v)) fail(what + ' is not an integer');
  return v;
}

function text(v, what) {
  if (typeof v !== 'string') fail(what + ' is not a text');
  return v;
}

// A text that becomes a key of the tree: one that would reach an object's prototype is refused.
function key(v, what) {
  const k = text(v, what);
  if (guard.forbiddenKey(k)) fail(what + ' "' + k + '" may not be a key');
  return k;
}

function has(map, k) {
  return Object.prototype.hasOwnProperty.call(map, k);
}

function intList(v, what) {
  if (!Array.isArray(v)) fail(what + ' is not a list');
  return v.map((e) => int32(e, what + ' element'));
}

function textList(v, what) {
  if (!Array.isArray(v)) fail(what + ' is not a list');
  return v.map((e) => text(e, what + ' element'));
}

function saturated(a, b) {
  return Math.min(INT32_MAX, Math.max(INT32_MIN, a + b));
}

function unique(list) {
  return [...new Set(list)];
}

function obj(tree, key) {
  if (!isObject(tree[key])) tree[key] = {};
  return tree[key];
}

function list(tree, key) {
  if (!Array.isArray(tree[key])) tree[key] = [];
  return tree[key];
}

// Decimal integer text as the client writes map keys.
function intKey(v, what) {
  const s = String(v);
  if (!/^-?\d+$/.test(s)) fail(what + ' is not an integer key');
  return String(int32(Number(s), what));
}

// --- per-slot shapes: the tree the client's slot writes after holding this state ---

function shapeTrophy(t) {
  const trophies = isObject(t.t) ? t.t : {};
  return {
    t: trophies,
    r: unique(Array.isArray(t.r) ? t.r : []),
    s: unique(Array.isArray(t.s) ? t.s : []),
    u: unique(Array.isArray(t.u) ? t.u : []),
    i: Number.isInteger(t.i) ? t.i : -2,
  };
}

function shapeBattlePass(t) {
  const out = {};
  for (const k of ['l', 'c']) if (Number.isInteger(t[k]) && t[k] !== 0) out[k] = t[k];
  for (const k of ['m', 'a', 'f']) if (t[k]) out[k] = 1;
  for (const k of ['s', 'e']) if (Number.isInteger(t[k]) && t[k] > 0) out[k] = t[k];
  const rewards = {};
  for (const [level, tracks] of Object.entries(isObject(t.r) ? t.r : {})) {
    if (Array.isArray(tracks) && tracks.length) rewards[level] = tracks;
  }
  out.r = rewards;
  return out;
}

function shapeTasksProgress(t) {
  const tasks = {};
  for (const [id, task] of Object.entries(isObject(t.tp) ? t.tp : {})) {
    if (!isObject(task)) continue;
    const e = {};
    if (task.p > 0) e.p = task.p;
    if (task.c > 0) e.c = 1;
    if (task.r > 0) e.r = 1;
    if (Object.keys(e).length) tasks[id] = e;
  }
  return Object.keys(tasks).length ? { tp: tasks } : {};
}

function shapeTasksSystem(t) {
  const out = {};
  for (const k of ['st', 'sett', 'ut', 'ct']) if (isObject(t[k]) && Object.keys(t[k]).length) out[k] = t[k];
  for (const k of ['lg', 'lr', 'ligd', 'ldg', 'lto', 'ligb']) if (Number.isInteger(t[k]) && t[k] >= 0) out[k] = t[k];
  if (Number.isInteger(t.lio) && t.lio > 0) out.lio = t.lio;
  return out;
}

function shapeTapRewards(t) {
  return {
    CatsUpdateTime: Number.isInteger(t.CatsUpdateTime) ? t.CatsUpdateTime : 0,
    SelectedCats: Array.isArray(t.SelectedCats) ? t.SelectedCats : null,
    GameSlots: Array.isArray(t.GameSlots) ? t.GameSlots : null,
  };
}

function shapeOffers(t) {
  return {
    s: isObject(t.s) ? t.s : {},
    ccc: unique(Array.isArray(t.ccc) ? t.ccc : []),
    ccpq: isObject(t.ccpq) ? t.ccpq : {},
    dsut: Number.isInteger(t.dsut) ? t.dsut : NO_DAILY_TIME,
  };
}

// --- the command kinds: [slot id, apply(tree, p) -> tree] ---

function items(o, t, i) {
  return [intKey(o, '"o"'), intKey(t, '"t"'), intKey(i, '"i"')];
}

function addItem(tree, p, count) {
  const [o, t, i] = items(p.o, p.t, p.i);
  const ids = obj(obj(tree, o), t);
  ids[i] = saturated(Number.isInteger(ids[i]) ? ids[i] : 0, count);
  return tree;
}

function removeItem(tree, p, count) {
  const [o, t, i] = items(p.o, p.t, p.i);
  if (count <= 0) fail('a count of ' + count + ' is removed');
  const types = isObject(tree[o]) ? tree[o] : {};
  const ids = isObject(types[t]) ? types[t] : {};
  const held = Number.isInteger(ids[i]) ? ids[i] : 0;
  if (held < count) fail('removes ' + count + ' of item ' + i + ' but ' + held + ' are held');
  ids[i] = held - count;
  if (ids[i] === 0) {
    delete ids[i];
    if (!Object.keys(ids).length) {
      delete types[t];
      if (!Object.keys(types).length) delete tree[o];
    }
  }
  return tree;
}

function tasksSystem(fn) {
  return [18, (tree, p) => shapeTasksSystem(fn(tree, p) || tree)];
}

function markUsed(tree, group, id) {
  const used = list(obj(tree, 'ut'), group);
  if (used.includes(id)) return false;
  used.push(id);
  return true;
}

function taskChanges(tree, p) {
  if (!isObject(p) || !Object.keys(p).length) fail('no task changes');
  const tasks = obj(tree, 'tp');
  for (const [id, changes] of Object.entries(p)) {
    if (!isObject(changes)) fail('the changes of task ' + id + ' are not an object');
    const task = isObject(tasks[id]) ? tasks[id] : (tasks[id] = {});
    for (const [k, v] of Object.entries(changes)) {
      if (!['p', 'c', 'r'].includes(k)) fail('task change "' + k + '" is unknown');
      task[k] = int32(v, 'task change "' + k + '"');
    }
  }
  return shapeTasksProgress(tree);
}

function utilityId(v) {
  const s = text(v, 'a utility id');
  return s === 'None' ? 0 : Number(intKey(s, 'a utility id'));
}

const KINDS = {
  1: [1, (t, p) => ({ a: Number.isInteger(t.a) ? t.a : 0, n: text(p.n, '"n"') })],
  67: [1, (t, p) => ({ a: int32(p.a, '"a"'), n: typeof t.n === 'string' ? t.n : '' })],
  2: [2, (t, p) => {
    const c = int32(p.c, '"c"');
    addItem(t, p, c);
    if (p.i === VACANT_CARDS) list(t, 'v').push(c);
    return t;
  }],
  3: [2, (t, p) => {
    removeItem(t, p, int32(p.c, '"c"'));
    if (p.i === VACANT_CARDS) list(t, 'v').shift();
    return t;
  }],
  4: [2, (t, p) => addItem(t, p, 1)],
  5: [2, (t, p) => removeItem(t, p, 1)],
  6: [5, (t, p) => {
    const ids = list(t, intKey(int32(p.o, '"o"'), '"o"'));
    const a = int32(p.a, '"a"');
    if (!ids.includes(a)) ids.push(a);
    return t;
  }],
  7: [5, (t, p) => {
    const cat = intKey(int32(p.o, '"o"'), '"o"');
    const a = int32(p.a, '"a"');
    if (Array.isArray(t[cat])) t[cat] = t[cat].filter((e) => e !== a);
    return t;
  }],
  8: [6, (t, p) => {
    t[key(p.h, '"h"')] = intList(p.v, '"v"');
    return t;
  }],
  10: [3, (t, p) => {
    const id = intKey(text(p.c, '"c"'), '"c"');
    const v = int32(p.v, '"v"');
    if (v <= 0) fail('adds ' + v + ' of currency ' + id);
    const sum = (Number.isInteger(t[id]) ? t[id] : 0) + v;
    if (sum > INT32_MAX) fail('currency ' + id + ' would pass the largest count');
    t[id] = Math.max(0, sum);
    return t;
  }],
  66: [3, (t, p) => {
    const id = intKey(text(p.c, '"c"'), '"c"');
    const v = int32(p.v, '"v"');
    if (v <= 0) fail('spends ' + v + ' of currency ' + id);
    const held = Number.isInteger(t[id]) ? t[id] : 0;
    if (held - v < 0) fail('spends ' + v + ' of currency ' + id + ' but ' + held + ' are held');
    t[id] = held - v;
    return t;
  }],
  11: [7, (t, p) => {
    if (!Object.keys(p).length) fail('no statistic');
    return Object.assign(t, p);
  }],
  12: [8, (t, p) => {
    const s = shapeTrophy(t);
    const o = intKey(int32(p.o, '"o"'), '"o"');
    s.t[o] = saturated(Number.isInteger(s.t[o]) ? s.t[o] : 0, int32(p.c, '"c"'));
    return s;
  }],
  13: [8, (t, p) => {
    const s = shapeTrophy(t);
    const o = intKey(int32(p.o, '"o"'), '"o"');
    const c = int32(p.c, '"c"');
    const held = Number.isInteger(s.t[o]) ? s.t[o] : null;
    if (c <= 0 || held === null || held < c) fail('removes ' + c + ' trophies of ' + o + ' but ' + held + ' are held');
    s.t[o] = held - c;
    return s;
  }],
  14: [8, (t, p) => {
    const s = shapeTrophy(t);
    const season = int32(p.o, '"o"');
    intList(p.t, '"t"');
    const special = p.s !== undefined;
    const reward = int32(special ? p.s : p.r, special ? '"s"' : '"r"');
    // A season reward of another season is not marked (the client sends the command anyway).
    if (special && season !== s.i) return s;
    const set = special ? s.s : s.r;
    if (!set.includes(reward)) set.push(reward);
    s.u = s.u.filter((e) => e !== reward);
    return s;
  }],
  15: [8, (t) => Object.assign(shapeTrophy(t), { s: [] })],
  16: [8, (t, p) => Object.assign(shapeTrophy(t), { i: int32(p.o, '"o"') })],
  19: [8, (t, p) => Object.assign(shapeTrophy(t), { u: unique(intList(p.t, '"t"')) })],
  // The season record is kept on the device only: it is no part of the slot's tree.
  81: [8, (t, p) => {
    text(p.s, '"s"');
    return shapeTrophy(t);
  }],
  20: [9, (t, p) => {
    const s = shapeBattlePass(t);
    const level = intKey(int32(p.l, '"l"'), '"l"');
    if (Number(level) < 1) fail('"l" is not a battle-pass level');
    const track = int32(p.t, '"t"');
    // The free (0) and the premium (1) track only: any other number would stay in the slot for good.
    if (track !== 0 && track !== 1) fail('"t" is not a reward track');
    const tracks = Array.isArray(s.r[level]) ? s.r[level] : (s.r[level] = []);
    if (!tracks.includes(track)) tracks.push(track);
    return shapeBattlePass(s);
  }],
  21: [9, (t, p) => {
    const season = int32(p.c, '"c"');
    return shapeBattlePass({ l: season, c: season, a: 1, s: int64(p.t, '"t"'), r: {} });
  }],
  22: [9, (t, p) => {
    const s = shapeBattlePass(t);
    delete s.a;
    delete s.c;
    delete s.s;
    s.e = int64(p.t, '"t"');
    return shapeBattlePass(s);
  }],
  24: [9, (t) => shapeBattlePass(Object.assign(shapeBattlePass(t), { f: 1 }))],
  25: [9, (t) => shapeBattlePass(Object.assign(shapeBattlePass(t), { m: 1 }))],
  26: [12, (t, p) => {
    const s = shapeTapRewards(t);
    if (p.cc === undefined && p.ct === undefined && p.gs === undefined) fail('no tap-reward change');
    if (p.cc !== undefined) s.SelectedCats = intList(p.cc, '"cc"');
    if (p.ct !== undefined) s.CatsUpdateTime = int32(p.ct, '"ct"');
    if (p.gs !== undefined) {
      if (!Array.isArray(p.gs)) fail('"gs" is not a list');
      s.GameSlots = p.gs.filter(isObject).map((g) => ({
        SlotIndex: g.SlotIndex == null ? 0 : int32(g.SlotIndex, 'SlotIndex'),
        ChangeTime: g.ChangeTime == null ? 0 : int32(g.ChangeTime, 'ChangeTime'),
        RewardGained: g.RewardGained == null ? 0 : int32(g.RewardGained, 'RewardGained'),
      }));
    }
    return s;
  }],
  27: [13, (t, p) => {
    if (p.u === undefined && p.r === undefined) fail('no marker change');
    if (p.u !== undefined) {
      if (!isObject(p.u)) fail('"u" is not an object');
      for (const [k, v] of Object.entries(p.u)) if (k) t[k] = int32(v, 'marker ' + k);
    }
    if (p.r !== undefined) for (const k of textList(p.r, '"r"')) if (has(t, k)) delete t[k];
    return t;
  }],
  29: [16, (t, p) => {
    if (!isObject(p.s)) fail('"s" is not an object');
    const s = obj(t, 's');
    for (const [k, e] of Object.entries(p.s)) {
      if (!isObject(e)) fail('rotation ' + k + ' is not an object');
      s[k] = { r: e.r == null ? 0 : int32(e.r, '"r"'), d: e.d == null ? 0 : int32(e.d, '"d"') };
    }
    return { s };
  }],
  30: tasksSystem((t, p) => {
    const group = intKey(int32(p.tt, '"tt"'), '"tt"');
    const ids = textList(p.t, '"t"');
    if (!ids.length) fail('no current tasks');
    let any = false;
    for (const id of ids) any = markUsed(t, group, id) || any;
    if (any) obj(t, 'ct')[group] = ids;
  }),
  31: tasksSystem((t, p) => {
    t.lg = int32(p.d, '"d"');
  }),
  32: tasksSystem((t, p) => {
    const oldId = text(p.r, '"r"');
    const newId = text(p.a, '"a"');
    const day = int32(p.d, '"d"');
    const group = String(DAILY_GROUP);
    const used = isObject(t.ut) && Array.isArray(t.ut[group]) ? t.ut[group] : [];
    if (!oldId || !newId || !used.includes(oldId)) fail('task ' + oldId + ' is not a used daily task');
    const current = obj(t, 'ct');
    if (Array.isArray(current[group])) current[group] = current[group].filter((e) => e !== oldId);
    if (!markUsed(t, group, newId)) fail('task ' + newId + ' is used already');
    list(current, group).push(newId);
    t.lr = day;
  }),
  33: tasksSystem((t, p) => {
    const group = intKey(int32(p.tt, '"tt"'), '"tt"');
    if (!isObject(t.ut) || !Array.isArray(t.ut[group])) return;
    t.ut[group] = isObject(t.ct) && Array.isArray(t.ct[group]) ? [...t.ct[group]] : [];
  }),
  34: [10, taskChanges],
  35: [10, taskChanges],
  36: [10, taskChanges],
  37: [10, taskChanges],
  38: [10, (t, p) => {
    const id = text(p.i, '"i"');
    if (isObject(t.tp) && has(t.tp, id)) delete t.tp[id];
    return shapeTasksProgress(t);
  }],
  39: tasksSystem((t, p) => {
    t.ldg = int32(p.d, '"d"');
    t.ligd = int32(p.i, '"i"');
  }),
  40: tasksSystem((t, p) => {
    t.lio = int32(p.i, '"i"');
    t.lto = int32(p.t, '"t"');
  }),
  41: tasksSystem((t, p) => {
    t.ligb = int32(p.i, '"i"');
  }),
  42: tasksSystem((t, p) => {
    const values = list(obj(t, 'st'), key(p.t, '"t"'));
    // An integer, or a text such as a player id.
    const v = typeof p.v === 'string' ? text(p.v, '"v"') : int32(p.v, '"v"');
    if (!values.includes(v)) values.push(v);
  }),
  43: tasksSystem((t, p) => {
    const k = key(p.t, '"t"');
    const v = int32(p.v, '"v"');
    const st = obj(t, 'st');
    if (!has(st, k) || !Array.isArray(st[k])) return;
    const at = st[k].indexOf(v);
    if (at >= 0) st[k].splice(at, 1);
    if (!st[k].length) delete st[k];
  }),
  44: tasksSystem((t, p) => {
    delete obj(t, 'st')[key(p.t, '"t"')];
  }),
  45: tasksSystem((t, p) => {
    const k = key(p.t, '"t"');
    if (p.v === null || p.v === undefined) delete obj(t, 'sett')[k];
    else obj(t, 'sett')[k] = int32(p.v, '"v"');
  }),
  46: [17, (t, p) => {
    const s = shapeOffers(t);
    const k = key(p.c, '"c"');
    if (!k) fail('no offer slot key');
    if (!Array.isArray(p.p)) fail('"p" is not a list');
    s.s[k] = p.p.filter(isObject);
    return s;
  }],
  47: [17, (t, p) => {
    const s = shapeOffers(t);
    if (!isObject(p.c)) fail('"c" is not an object');
    const queues = {};
    for (const [k, ids] of Object.entries(p.c)) queues[intKey(k, 'a queue index')] = textList(ids, 'queue ' + k);
    s.ccpq = queues;
    return s;
  }],
  48: [17, (t, p) => Object.assign(shapeOffers(t), { ccc: unique(textList(p.c, '"c"')) })],
  49: [17, (t, p) => Object.assign(shapeOffers(t), { dsut: int64(p.t, '"t"') })],
  68: [14, (t, p) => {
    const entries = Object.entries(p);
    if (entries.length !== 1 || !isObject(entries[0][1])) fail('not one utility change');
    const [change, values] = entries[0];
    for (const [k, v] of Object.entries(values)) {
      const key = intKey(k, 'a utility key');
      if (change === '1' && v !== null) t[key] = v;
      else if (change === '1' || change === '2') delete t[key];
      else fail('utility change ' + change + ' is unknown');
    }
    return t;
  }],
  69: [15, (t, p) => {
    const entries = Object.entries(p);
    if (entries.length !== 1) fail('not one utility id change');
    const [change, value] = entries[0];
    const ids = Array.isArray(t) ? [...t] : [];
    const add = (id) => {
      if (!ids.includes(id)) ids.push(id);
    };
    const remove = (id) => {
      const at = ids.indexOf(id);
      if (at >= 0) ids.splice(at, 1);
    };
    if (change === '1') add(utilityId(value));
    else if (change === '2') remove(utilityId(value));
    else if (change === '3') {
      const parts = text(value, 'a replaced id').split(',');
      if (parts.length !== 2) fail('a replacement is not two ids');
      remove(utilityId(parts[0]));
      add(utilityId(parts[1]));
    } else fail('utility id change ' + change + ' is unknown');
    return ids;
  }],
  80: [11, (t, p) => {
    // Stored elements that are no 32-bit ids are left out, as the client leaves them out on load.
    const ids = Array.isArray(t.t) ? t.t.filter((v) => Number.isInteger(v) && v >= INT32_MIN && v <= INT32_MAX) : [];
    const id = int32(p.t, '"t"');
    if (p.c !== undefined) text(p.c, '"c"');
    if (!ids.includes(id)) ids.push(id);
    return { t: ids };
  }],
};

// Kinds without a slot of their own.
const SLOTLESS = new Set([106, 777]);
// Declared by the client but never sent.
const NEVER_SENT = new Set([17, 18, 23, 28, 64, 65]);

// --- the client's slot hash: MD5 of the canonical text ---

function canonicalNumber(v) {
  if (Number.isInteger(v)) return String(v);
  // The client writes doubles with 15 significant digits.
  const s = String(Number(v.toPrecision(15)));
  return s.replace(/e([+-])(\d)$/, 'E$10$2').replace(/e/, 'E');
}

function walk(v, out) {
  if (Array.isArray(v)) {
    for (const e of v) walk(e, out);
  } else if (isObject(v)) {
    // Keys by UTF-16 units, as JavaScript compares texts.
    for (const k of Object.keys(v).sort((a, b) => (a < b ? -1 : a > b ? 1 : 0))) {
      out.push(k);
      walk(v[k], out);
    }
  } else if (typeof v === 'string') out.push(v);
  else if (typeof v === 'boolean') out.push(v ? 'True' : 'False');
  else if (typeof v === 'number') out.push(canonicalNumber(v));
}

function canonicalText(slotId, tree) {
  if (String(slotId) === '3') {
    // Currencies: by id, those with at least one.
    const ids = Object.keys(isObject(tree) ? tree : {}).map(Number).sort((a, b) => a - b);
    return ids.filter((id) => tree[id] >= 1).map((id) => String(id) + String(tree[id])).join('');
  }
  const out = [];
  walk(tree, out);
  return out.join('');
}

function hash(slotId, tree) {
  return crypto.createHash('md5').update(canonicalText(slotId, tree), 'utf8').digest('hex');
}

function clone(v) {
  return v === undefined ? undefined : JSON.parse(JSON.stringify(v));
}

function applyOne(slots, msg, result) {
  const index = typeof msg.i === 'string' ? msg.i : typeof msg.ci === 'string' ? msg.ci : '';
  const id = msg.id;
  // Only a number goes into the problem: the reports and the log write it as text.
  const problem = (reason) => result.problems.push({ i: index, id: Number.isInteger(id) ? id : null, reason });
  if (!Number.isInteger(id)) return problem('the command has no number');
  if (id === 63) {
    if (!isObject(msg.p) || !Array.isArray(msg.p.c)) return problem('a snapshot without its commands');
    for (const inner of msg.p.c) {
      if (isObject(inner)) applyOne(slots, inner, result);
      else result.problems.push({ i: index, id: null, reason: 'a snapshot command is not an object' });
    }
    return;
  }
  if (SLOTLESS.has(id)) return;
  if (NEVER_SENT.has(id)) return problem('command ' + id + ' is not one the client sends');
  const kind = KINDS[id];
  if (!kind) return problem('command ' + id + ' is unknown');
  const p = msg.p === undefined ? {} : msg.p;
  if (!isObject(p)) return problem('the payload is not an object');
  // Keys that would reach an object's prototype instead of the tree (./guard.js refuses such a
  // message before it is accepted; a snapshot's inner commands are checked again here).
  const keyProblem = guard.problemOf([p, msg.s]);
  if (keyProblem) return problem('the payload ' + keyProblem);
  const [slot, apply] = kind;
  const key = String(slot);
  if (!has(slots, key)) return problem('slot ' + key + ' is not held');
  let tree;
  try {
    const before = clone(slots[key]);
    tree = apply(slot === 15 ? before : isObject(before) ? before : {}, p);
  } catch (e) {
    if (e instanceof Bad) return problem(e.message);
    return problem('not applied: ' + (e && e.message));
  }
  slots[key] = tree;
  if (!result.changed.includes(key)) result.changed.push(key);
  // Slots the client sent whole replace the server's.
  if (isObject(msg.s)) {
    for (const [sid, data] of Object.entries(msg.s)) if (has(slots, sid) && !guard.forbiddenKey(sid)) slots[sid] = clone(data);
  }
  if (isObject(msg.h)) {
    for (const [sid, expected] of Object.entries(msg.h)) {
      if (!has(slots, sid) || typeof expected !== 'string') continue;
      const got = hash(sid, slots[sid]);
      if (got !== expected) result.mismatches.push({ i: index, id, slot: sid, expected, got });
    }
  }
}

function applyMessage(slots, msg) {
  const result = { changed: [], problems: [], mismatches: [] };
  if (!isObject(msg)) {
    result.problems.push({ i: '', id: null, reason: 'the command is not an object' });
    return result;
  }
  applyOne(slots, msg, result);
  return result;
}

module.exports = { applyMessage, hash, canonicalText, KINDS };
