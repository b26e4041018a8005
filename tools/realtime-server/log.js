'use strict';
// One JSON line per entry on standard output. Callers never pass a player's sign-in secret here:
// the join route strips it before anything else sees the request.
let quiet = false;
function write(level, text) {
  if (quiet && level === 'info') return;
  process.stdout.write(JSON.stringify({ type: 'log', level, text }) + '\n');
}
module.exports = {
  setQuiet: (q) => { quiet = q; },
  info: (t) => write('info', t),
  warn: (t) => write('warn', t),
  error: (t) => write('error', t),
  out: (obj) => process.stdout.write(JSON.stringify(obj) + '\n'),
};
