'use strict';
// Tagged values of the realtime protocol (PROTOCOL.md §3): [tag] or [tag, payload], the tag being the
// client's value type. The service reads only the few entries its rules need and forwards the rest.

const Tag = Object.freeze({
  Null: 0, Bool: 1, Byte: 2, Int16: 3, Int32: 4, Int64: 5, Float: 6, Double: 7, String: 8,
  Vector3: 9, Quaternion: 10, Bytes: 11, List: 12, Table: 13,
});

class ShapeError extends Error {}

function isInt(v) {
  return (typeof v === 'number' && Number.isInteger(v)) || typeof v === 'bigint';
}
function inRange(v, lo, hi) {
  return isInt(v) && v >= lo && v <= hi;
}

// Throws ShapeError unless `v` is a well-formed tagged value (nested lists and tables included).
function check(v, depth = 0) {
  if (depth > 32) throw new ShapeError('values nested too deep');
  if (!Array.isArray(v) || v.length < 1 || v.length > 2 || !Number.isInteger(v[0])) {
    throw new ShapeError('a value is not [tag, payload]');
  }
  const [tag, p] = v;
  const need = (ok) => {
    if (!ok) throw new ShapeError(`a value of tag ${tag} has a payload of the wrong shape`);
  };
  switch (tag) {
    case Tag.Null: need(v.length === 1); return;
    case Tag.Bool: need(typeof p === 'boolean'); return;
    case Tag.Byte: need(inRange(p, 0, 255)); return;
    case Tag.Int16: need(inRange(p, -32768, 32767)); return;
    case Tag.Int32: need(inRange(p, -2147483648, 2147483647)); return;
    case Tag.Int64: need(isInt(p)); return;
    case Tag.Float:
    case Tag.Double: need(typeof p === 'number'); return;
    case Tag.String: need(typeof p === 'string'); return;
    case Tag.Vector3: need(Array.isArray(p) && p.length === 3 && p.every((x) => typeof x === 'number')); return;
    case Tag.Quaternion: need(Array.isArray(p) && p.length === 4 && p.every((x) => typeof x === 'number')); return;
    case Tag.Bytes: need(p instanceof Uint8Array); return;
    case Tag.List: need(Array.isArray(p)); for (const e of p) check(e, depth + 1); return;
    case Tag.Table: checkTable(p, depth + 1); return;
    default: throw new ShapeError(`unknown value tag ${tag}`);
  }
}

// A table's payload: [[key, value]...] with text keys, each key once.
function checkTable(p, depth = 0) {
  if (!Array.isArray(p)) throw new ShapeError('a table is not a list of [key, value]');
  const seen = new Set();
  for (const e of p) {
    if (!Array.isArray(e) || e.length !== 2 || typeof e[0] !== 'string') throw new ShapeError('a table entry is not [key, value]');
    if (seen.has(e[0])) throw new ShapeError(`table key "${e[0]}" given twice`);
    seen.add(e[0]);
    check(e[1], depth);
  }
}

// An event's content: [[key 0..255, value]...].
function checkContent(p) {
  if (!Array.isArray(p)) throw new ShapeError('a content is not a list of [key, value]');
  for (const e of p) {
    if (!Array.isArray(e) || e.length !== 2 || !inRange(e[0], 0, 255)) throw new ShapeError('a content entry is not [key, value]');
    check(e[1]);
  }
}

function bytesEqual(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// Equality as the client's: same type and same payload (tables in the same order).
function equal(a, b) {
  if (a === b) return true;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  if (a instanceof Uint8Array || b instanceof Uint8Array) {
    return a instanceof Uint8Array && b instanceof Uint8Array && bytesEqual(a, b);
  }
  if (Array.isArray(a)) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (!equal(a[i], b[i])) return false;
    return true;
  }
  if (typeof a === 'number' && typeof b === 'number') return Number.isNaN(a) ? false : a === b;
  // eslint-disable-next-line eqeqeq
  return typeof a === 'bigint' || typeof b === 'bigint' ? a == b : false;
}

const isNull = (v) => Array.isArray(v) && v[0] === Tag.Null;

// Ordered string-keyed table of tagged values (player and room properties).
class Table {
  constructor(entries = []) {
    this.entries = entries.map(([k, v]) => [k, v]);
  }
  find(key) {
    const e = this.entries.find((x) => x[0] === key);
    return e ? e[1] : undefined;
  }
  set(key, value) {
    const e = this.entries.find((x) => x[0] === key);
    if (e) e[1] = value;
    else this.entries.push([key, value]);
  }
  erase(key) {
    const i = this.entries.findIndex((x) => x[0] === key);
    if (i >= 0) this.entries.splice(i, 1);
  }
  // A null removes its key.
  merge(changes) {
    for (const [k, v] of changes) {
      if (isNull(v)) this.erase(k);
      else this.set(k, v);
    }
  }
  // The entries of `changes` that would alter this table (a null for a present key counts).
  changedEntries(changes) {
    const out = [];
    for (const [k, v] of changes) {
      const have = this.find(k);
      if (isNull(v) ? have !== undefined : have === undefined || !equal(have, v)) out.push([k, v]);
    }
    return out;
  }
  toWire() {
    return this.entries.map(([k, v]) => [k, v]);
  }
}

// Builders for plugins: T.int32(5), T.list([T.string('a')]), ...
const T = {
  null: () => [Tag.Null],
  bool: (v) => [Tag.Bool, !!v],
  byte: (v) => [Tag.Byte, v],
  int16: (v) => [Tag.Int16, v],
  int32: (v) => [Tag.Int32, v],
  int64: (v) => [Tag.Int64, v],
  float: (v) => [Tag.Float, v],
  double: (v) => [Tag.Double, v],
  string: (v) => [Tag.String, String(v)],
  vector3: (x, y, z) => [Tag.Vector3, [x, y, z]],
  quaternion: (x, y, z, w) => [Tag.Quaternion, [x, y, z, w]],
  bytes: (b) => [Tag.Bytes, b],
  list: (items) => [Tag.List, items],
  table: (entries) => [Tag.Table, entries],
};

// The entry of a content by key, or undefined.
function contentGet(content, key) {
  const e = content.find((x) => x[0] === key);
  return e ? e[1] : undefined;
}
function asInt32(v) {
  return Array.isArray(v) && v[0] === Tag.Int32 ? v[1] : undefined;
}
function asBool(v) {
  return Array.isArray(v) && v[0] === Tag.Bool ? v[1] : undefined;
}

module.exports = { Tag, T, ShapeError, check, checkTable, checkContent, equal, isNull, Table, contentGet, asInt32, asBool };
