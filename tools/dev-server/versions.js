'use strict';
// Version checks for the local game server (with --game): the socket question "full_check_version"
// and the HTTP version list "/config.json". Scripted through server.js's standard input:
//   {"cmd":"version_info","info":{..}?,"err_code":N?,"silent":bool?}  how "full_check_version" is
//        answered from now on: {"info": info} (default {"version":"yes","shop_version":"yes"}), an
//        error code, or not at all
//   {"cmd":"version_list","list":[..]?,"status":N?,"body":text?}  how "/config.json" answers from
//        now on: the JSON list (default []), a status without a list, or a raw body
//   {"cmd":"versions_reset"}                 the defaults again
// Reports: {"type":"version_list_fetch","method":M} for every request of "/config.json".
const enabled = process.argv.includes('--game');
let out = () => {};

function defaults() {
  return {
    info: { info: { version: 'yes', shop_version: 'yes' } },
    list: { list: [] },
  };
}
let script = defaults();

function handleHttp(req, res) {
  if (!enabled) return false;
  const url = (req.url || '').split('?')[0];
  if (url !== '/config.json') return false;
  out({ type: 'version_list_fetch', method: req.method });
  req.resume();
  req.on('end', () => {
    const s = script.list;
    if (s.status) {
      res.writeHead(s.status);
      res.end('scripted failure');
      return;
    }
    res.writeHead(200, { 'content-type': 'application/json', 'cache-control': 'no-store' });
    res.end(s.body !== undefined ? String(s.body) : JSON.stringify(s.list || []));
  });
  return true;
}

function attach(socket) {
  if (!enabled) return;
  socket.on('full_check_version', (payload) => {
    const p = payload && typeof payload === 'object' ? payload : {};
    const s = script.info;
    if (s.silent) return;
    const reply = { req_id: p.req_id };
    if (s.err_code !== undefined) reply.err_code = Number(s.err_code);
    else reply.info = s.info;
    socket.emit('full_check_version', reply);
  });
}

// True when the command was one of this module's.
function run(c) {
  switch (c.cmd) {
    case 'version_info':
      script.info = {
        info: c.info === undefined ? { version: 'yes', shop_version: 'yes' } : c.info,
        err_code: c.err_code,
        silent: !!c.silent,
      };
      return true;
    case 'version_list':
      script.list = { list: c.list, status: c.status, body: c.body };
      return true;
    case 'versions_reset':
      script = defaults();
      return true;
    default:
      return false;
  }
}

function setReporter(fn) {
  out = fn;
}

module.exports = { handleHttp, attach, run, setReporter };
