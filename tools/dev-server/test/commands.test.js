'use strict';
// The tutorial-completion command (80) on the server's copy of the tutorials slot (11).
const assert = require('node:assert');
const { describe, it } = require('node:test');
const { applyMessage } = require('../commands');

describe('tutorial completion', () => {
  const cases = [
    { what: 'appends a new id', stored: { t: [3] }, p: { t: 8 }, t: [3, 8] },
    { what: 'keeps a recorded id once', stored: { t: [3, 8] }, p: { t: 8, c: 'Force' }, t: [3, 8] },
    { what: 'starts an empty slot', stored: {}, p: { t: 2 }, t: [2] },
    { what: 'leaves out stored elements that are no 32-bit ids', stored: { t: [3, 'x', 2.5, 4294967296, null, 2] }, p: { t: 4 }, t: [3, 2, 4] },
  ];
  for (const c of cases) {
    it(c.what, () => {
      const slots = { 11: c.stored };
      const result = applyMessage(slots, { id: 80, i: '1', p: c.p });
      assert.deepStrictEqual(result.problems, []);
      assert.deepStrictEqual(slots['11'].t, c.t);
    });
  }
  it('refuses an id that is no 32-bit integer and a comment that is no text', () => {
    for (const p of [{ t: 'x' }, { t: 2 ** 40 }, { t: 3, c: 5 }]) {
      const slots = { 11: { t: [1] } };
      const result = applyMessage(slots, { id: 80, i: '1', p });
      assert.strictEqual(result.problems.length, 1, JSON.stringify(p));
      assert.deepStrictEqual(slots['11'].t, [1]);
    }
  });
});
