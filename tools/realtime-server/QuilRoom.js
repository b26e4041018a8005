'use strict';
// The one room type of the realtime service: the rules of the client's in-process hub (HubRoom),
// over Colyseus seats. Frames are ROOM_DATA_BYTES with a msgpack payload (PROTOCOL.md §2); a frame
// that does not fit is dropped with an error line and the connection stays.
const { Room, ClientState } = require('@colyseus/core');
const { Packr, unpack } = require('@colyseus/msgpackr');
const V = require('./values');
const log = require('./log');

const packr = new Packr({ useRecords: false, variableMapSize: true });
// A copy: msgpackr packs into a buffer it shares between its instances, Colyseus's framing included,
// so a view into it would be overwritten by the next frame's header.
const pack = (obj) => Buffer.from(packr.pack(obj));

const Ev = Object.freeze({ Call: 200, Stream: 201, Instantiate: 202, Destroy: 203, Ownership: 204, OwnershipRequest: 205 });
const Key = Object.freeze({ ViewId: 0, Owner: 1, Takeover: 2, RoomObject: 5 });
const Audience = Object.freeze({ Others: 0, All: 1, Actors: 2, Plugin: 3, RoomOwner: 4 });
const In = Object.freeze({ Event: 1, SetProperties: 2, SetOwner: 3, Leave: 4, Sync: 5 });
const Out = Object.freeze({
  JoinAnswer: 101, PlayerEntered: 102, PlayerLeft: 103, OwnerChanged: 104, PropertiesChanged: 105,
  Event: 106, Synced: 107, LeftRoom: 108,
});
const Protocol = Object.freeze({ JoinRoom: 10, LeaveRoom: 12, RoomDataBytes: 17 });
const RoomError = Object.freeze({ RoomFull: 32765, RoomClosed: 32764, ActiveUser: 32746, Gone: -2 });

const settings = { maxFrame: 64 * 1024, pluginFactory: null };

function serverTime() {
  return performance.now() / 1000;
}

function viewIdOf(content) {
  const v = V.asInt32(V.contentGet(content, Key.ViewId));
  return v === undefined ? 0 : v;
}

// The frame shapes a client may send; each throws ShapeError for a field of the wrong shape.
function need(ok, what) {
  if (!ok) throw new V.ShapeError(what);
}
const isActor = (v) => Number.isInteger(v) && v >= -1 && v <= 0x7fffffff;

class QuilRoom extends Room {
  static configure(options) {
    Object.assign(settings, options);
  }

  onCreate(options) {
    this.roomId = options.roomId;
    this.name = options.name;
    const o = options.options || {};
    this.options = {
      isOpen: o.isOpen !== false,
      isVisible: o.isVisible !== false,
      maxPlayers: Number.isInteger(o.maxPlayers) && o.maxPlayers > 0 ? o.maxPlayers : 0,
      pluginOptions: typeof o.pluginOptions === 'string' ? o.pluginOptions : '',
    };
    this.properties = new V.Table(o.properties || []);
    this.initialProperties = o.properties || [];
    this.members = new Map();  // actor -> { client, player }
    this.nextActor = 1;
    this.owner = -1;
    this.cache = [];           // { sender, code, content, viewId }
    this.views = new Map();    // viewId -> { owner, creator, roomObject, instantiated }
    this.maxClients = this.options.maxPlayers > 0 ? this.options.maxPlayers : Infinity;
    if (!this.options.isVisible) this.setPrivate(true);
    if (!this.options.isOpen) this.lock();
    this.timers = new Set();
    this.plugin = null;
    this.plugin = settings.pluginFactory ? settings.pluginFactory(this.pluginApi(), this.options) : null;
    log.info(`room "${this.name}" created (${this.roomId}) on process ${this.listing ? this.listing.processId : '-'}`);
    this.callPlugin('onCreated');
  }

  // ---- seats ---------------------------------------------------------------------------------

  hasUser(userId) {
    if (!userId) return false;
    for (const m of this.members.values()) if (m.player.u === userId) return true;
    for (const sid of Object.keys(this.reservedSeats)) {
      const seat = this.reservedSeats[sid];
      if (seat && !seat[2] && seat[0] && seat[0].userId === userId) return true;
    }
    return false;
  }

  // Called by the join route (locally or through the presence): the hub's checks, then the seat.
  async admit(sessionId, joinOptions) {
    if (this._internalState === 2 || (this.members.size === 0 && this.clients.length === 0 && this.disposing)) return RoomError.Gone;
    // Its creator gets in whatever the options say, as on the hub.
    if (!this.options.isOpen && !joinOptions.created) return RoomError.RoomClosed;
    const seats = this.members.size + Object.keys(this.reservedSeats).length;
    if (this.options.maxPlayers > 0 && seats >= this.options.maxPlayers) return RoomError.RoomFull;
    if (this.hasUser(joinOptions.userId)) return RoomError.ActiveUser;
    const ok = await this._reserveSeat(sessionId, joinOptions, { sessionId }, this.seatReservationTime);
    return ok ? 0 : RoomError.RoomFull;
  }

  onJoin(client, options) {
    const actor = this.nextActor++;
    const player = { a: actor, n: options.nickName || '', u: options.userId || '', p: new V.Table(options.properties || []) };
    client.userData = { actor, seq: 0 };
    this.members.set(actor, { client, player });
    if (this.owner < 0) this.owner = actor;
    log.info(`room "${this.name}": actor ${actor} joined (user "${player.u}")`);
    this.sendTo(actor, Out.JoinAnswer, { a: actor, r: this.snapshot(), n: !!options.created, t: serverTime() });
    for (const e of this.cache) {
      this.sendTo(actor, Out.Event, { f: e.sender, t: serverTime(), c: e.code, k: e.content });
    }
    this.broadcast_(Out.PlayerEntered, { p: this.playerWire(player) }, actor);
    this.callPlugin('onJoined', actor);
  }

  onLeave(client) {
    const actor = client.userData && client.userData.actor;
    if (actor === undefined || !this.members.has(actor)) return;
    this.removeMember(actor);
  }

  onDispose() {
    this.disposing = true;
    log.info(`room "${this.name}" disposed`);
    this.callPlugin('onDispose');
    for (const t of this.timers) {
      clearTimeout(t);
      clearInterval(t);
    }
    this.timers.clear();
  }

  snapshot() {
    const players = [];
    for (const m of [...this.members.values()].sort((a, b) => a.player.a - b.player.a)) players.push(this.playerWire(m.player));
    return {
      name: this.name,
      open: this.options.isOpen,
      visible: this.options.isVisible,
      max: this.options.maxPlayers,
      plugin: this.options.pluginOptions,
      ip: this.initialProperties,
      p: this.properties.toWire(),
      o: this.owner,
      players,
    };
  }

  playerWire(p) {
    return { a: p.a, n: p.n, u: p.u, p: p.p.toWire() };
  }

  sortedActors() {
    return [...this.members.keys()].sort((a, b) => a - b);
  }

  sendTo(actor, type, payload) {
    const m = this.members.get(actor);
    if (m) m.client.sendBytes(type, pack(payload));
  }

  sendPacked(actor, type, bytes) {
    const m = this.members.get(actor);
    if (m) m.client.sendBytes(type, bytes);
  }

  broadcast_(type, payload, exceptActor = -1) {
    const bytes = pack(payload);
    for (const a of this.sortedActors()) if (a !== exceptActor) this.sendPacked(a, type, bytes);
  }

  defaultOwner(viewId) {
    const r = this.views.get(viewId);
    if (!r || !r.instantiated || r.roomObject) return 0;
    return r.creator;
  }

  forgetView(viewId) {
    this.views.delete(viewId);
    this.cache = this.cache.filter((e) => e.viewId !== viewId);
  }

  // The player goes; the room's owner, views and cache follow (as HubRoom::RemoveMember).
  removeMember(actor) {
    const m = this.members.get(actor);
    if (!m) return;
    const left = m.player;
    this.members.delete(actor);
    log.info(`room "${this.name}": actor ${actor} left`);
    this.callPlugin('onLeft', actor);
    if (this.members.size === 0) return;
    if (this.owner === actor) {
      const sorted = this.sortedActors();
      const next = sorted.find((a) => a > actor);
      this.owner = next !== undefined ? next : sorted[0];
    }
    const gone = [];
    for (const [id, rec] of this.views) {
      if (rec.instantiated && !rec.roomObject && rec.creator === actor) {
        gone.push(id);
      } else if (rec.owner === actor) {
        rec.owner = this.members.has(rec.creator) && !rec.roomObject ? rec.creator : 0;
        this.cache = this.cache.filter((e) => !(e.viewId === id && e.code === Ev.Ownership));
        if (rec.owner !== this.defaultOwner(id)) {
          this.cache.push({
            sender: 0, code: Ev.Ownership, viewId: id,
            content: [[Key.ViewId, V.T.int32(id)], [Key.Owner, V.T.int32(rec.owner)]],
          });
        }
      }
    }
    for (const id of gone) this.forgetView(id);
    this.cache = this.cache.filter((e) => {
      if (e.sender !== actor || e.code === Ev.Ownership) return true;
      const v = this.views.get(e.viewId);
      return v !== undefined && v.roomObject;
    });
    this.broadcast_(Out.PlayerLeft, { p: this.playerWire(left), o: this.owner });
  }

  // ---- frames --------------------------------------------------------------------------------

  _onMessage(client, buffer) {
    if (client.state === ClientState.LEAVING) return;
    const who = () => `room "${this.name}" session ${client.sessionId}` +
      (client.userData ? ` (actor ${client.userData.actor})` : '');
    if (!buffer || buffer.length === 0) {
      log.error(`${who()}: empty frame dropped`);
      return;
    }
    const code = buffer[0];
    if (code === Protocol.JoinRoom || code === Protocol.LeaveRoom) {
      if (buffer.length !== 1) {
        log.error(`${who()}: malformed frame ${code} dropped`);
        return;
      }
      if (code === Protocol.JoinRoom && client.state !== ClientState.JOINING) {
        log.error(`${who()}: out-of-order join answer dropped`);
        return;
      }
      super._onMessage(client, buffer);
      return;
    }
    if (buffer.length > settings.maxFrame) {
      log.error(`${who()}: oversized frame of ${buffer.length} bytes dropped (limit ${settings.maxFrame})`);
      return;
    }
    if (code !== Protocol.RoomDataBytes || buffer.length < 2 || buffer[1] >= 0x80) {
      log.error(`${who()}: malformed frame dropped: not a data frame with a numbered type`);
      return;
    }
    if (client.state !== ClientState.JOINED) {
      log.error(`${who()}: out-of-order frame dropped: sent before the join handshake's answer`);
      return;
    }
    const type = buffer[1];
    let msg;
    try {
      msg = unpack(buffer.subarray(2));
    } catch (e) {
      log.error(`${who()}: malformed frame dropped: not msgpack (${e.message})`);
      return;
    }
    const member = client.userData && this.members.get(client.userData.actor);
    if (!member || member.client !== client) return;
    try {
      need(msg !== null && typeof msg === 'object' && !Array.isArray(msg) && !(msg instanceof Uint8Array), 'the payload is not a map');
      need(Number.isInteger(msg.s), 'no sequence number');
      if (msg.s <= client.userData.seq) {
        log.error(`${who()}: out-of-order frame dropped: sequence ${msg.s} after ${client.userData.seq}`);
        return;
      }
      const handle = this.validate(type, msg, client.userData.actor);
      client.userData.seq = msg.s;
      handle();
    } catch (e) {
      if (!(e instanceof V.ShapeError)) {
        log.error(`${who()}: frame of type ${type} failed: ${e.stack || e.message}`);
        return;
      }
      log.error(`${who()}: malformed frame of type ${type} dropped: ${e.message}`);
    }
  }

  // Checks a frame's shape whole before anything changes; returns what applies it.
  validate(type, msg, actor) {
    switch (type) {
      case In.Event: {
        need(Number.isInteger(msg.c) && msg.c >= 0 && msg.c <= 255, 'event code');
        V.checkContent(msg.k);
        need(Number.isInteger(msg.a) && msg.a >= 0 && msg.a <= 4, 'audience');
        if (msg.a === Audience.Actors) need(Array.isArray(msg.t) && msg.t.length <= 1024 && msg.t.every(Number.isInteger), 'actors');
        need(msg.keep === undefined || typeof msg.keep === 'boolean', 'keep');
        need(msg.u === undefined || typeof msg.u === 'boolean', 'unreliable');
        return () => this.handleEvent(actor, {
          code: msg.c, content: msg.k, audience: msg.a, actors: msg.t || [], keep: !!msg.keep, reliable: !msg.u,
        });
      }
      case In.SetProperties:
        need(isActor(msg.a), 'actor');
        V.checkTable(msg.p);
        if (msg.x !== undefined) V.checkTable(msg.x);
        return () => this.handleProperties(actor, msg.a, msg.p, msg.x);
      case In.SetOwner:
        need(isActor(msg.a), 'actor');
        return () => this.handleSetOwner(actor, msg.a);
      case In.Leave:
        return () => this.handleLeave(actor);
      case In.Sync:
        need(Number.isInteger(msg.i), 'sync id');
        return () => this.sendTo(actor, Out.Synced, { i: msg.i, t: serverTime() });
      default:
        throw new V.ShapeError(`unknown frame type ${type}`);
    }
  }

  handleLeave(actor) {
    const m = this.members.get(actor);
    if (!m) return;
    const client = m.client;
    this.removeMember(actor);
    client.sendBytes(Out.LeftRoom, pack({}));
    client.leave(4000);
  }

  handleSetOwner(sender, actor) {
    if (sender !== this.owner || !this.members.has(actor)) {
      log.warn(`room "${this.name}": owner change to actor ${actor} by actor ${sender} refused`);
      return;
    }
    if (actor === this.owner) return;
    this.owner = actor;
    this.broadcast_(Out.OwnerChanged, { o: this.owner });
  }

  mayUseProperties(sender, actor) {
    return sender === 0 || sender === this.owner || (actor >= 0 && sender === actor);
  }

  handleProperties(sender, actor, changesIn, expected) {
    if (!this.mayUseProperties(sender, actor)) {
      log.warn(`room "${this.name}": property set from actor ${sender} for ${actor < 0 ? 'the room' : 'actor ' + actor} refused: not its own`);
      return;
    }
    let target = this.properties;
    if (actor >= 0) {
      const m = this.members.get(actor);
      if (!m) return;
      target = m.player.p;
    }
    if (expected) {
      for (const [key, want] of expected) {
        const have = target.find(key);
        const match = V.isNull(want) ? have === undefined : have !== undefined && V.equal(have, want);
        if (!match) {
          log.warn(`room "${this.name}": property set from actor ${sender} refused: "${key}" is not the expected value`);
          return;
        }
      }
    }
    const changes = target.changedEntries(changesIn);
    if (changes.length === 0) return;
    target.merge(changes);
    this.broadcast_(Out.PropertiesChanged, { f: sender, a: actor, p: changes });
    this.callPlugin('onPropertiesChanged', sender, actor, changes);
  }

  acceptViewEvent(sender, ev) {
    const viewId = viewIdOf(ev.content);
    const current = (id) => {
      const r = this.views.get(id);
      return r ? r.owner : 0;
    };
    const controls = (owner) => sender === 0 || owner === sender || (owner === 0 && sender === this.owner);
    switch (ev.code) {
      case Ev.Instantiate: {
        const roomObject = V.asBool(V.contentGet(ev.content, Key.RoomObject)) === true;
        if (viewId === 0 || this.views.has(viewId) || (roomObject && sender !== this.owner && sender !== 0)) return false;
        this.views.set(viewId, { owner: roomObject ? 0 : sender, creator: sender, roomObject, instantiated: true });
        return true;
      }
      case Ev.Destroy:
        if (!controls(current(viewId))) return false;
        this.forgetView(viewId);
        return true;
      case Ev.Ownership: {
        const owner = V.asInt32(V.contentGet(ev.content, Key.Owner));
        const takeover = V.asBool(V.contentGet(ev.content, Key.Takeover)) === true;
        if (owner === undefined) return false;
        if (!takeover && !controls(current(viewId))) return false;
        if (takeover && (owner !== sender || (sender !== this.owner && sender !== 0))) return false;
        let rec = this.views.get(viewId);
        if (!rec) {
          rec = { owner: 0, creator: 0, roomObject: false, instantiated: false };
          this.views.set(viewId, rec);
        }
        rec.owner = owner;
        this.cache = this.cache.filter((e) => !(e.viewId === viewId && e.code === Ev.Ownership));
        return true;
      }
      default:
        return true;
    }
  }

  handleEvent(sender, ev) {
    const choke = this.chokes && this.chokes.get(sender);
    if (choke) {
      choke.held.push(ev);
      return;
    }
    this.takeEvent(sender, ev);
  }

  // Test control: for `forMs` the actor's events are held and let through in bursts every
  // `holdMs`, as a choking link delivers them (the other frames, syncs and properties pass).
  choke(actor, holdMs, forMs) {
    if (!this.members.has(actor) || !(holdMs > 0) || !(forMs > 0)) return false;
    this.unchoke(actor);
    if (!this.chokes) this.chokes = new Map();
    const entry = { held: [], flush: null, end: null };
    const flush = () => {
      const held = entry.held;
      entry.held = [];
      for (const ev of held) {
        if (this.members.has(actor)) this.takeEvent(actor, ev);
      }
    };
    entry.flush = setInterval(() => this.guarded('choke', flush), holdMs);
    entry.end = setTimeout(() => this.guarded('choke', () => this.unchoke(actor)), forMs);
    this.timers.add(entry.flush);
    this.timers.add(entry.end);
    entry.release = flush;
    this.chokes.set(actor, entry);
    log.info(`room "${this.name}": actor ${actor} choked to a burst every ${holdMs} ms for ${forMs} ms`);
    return true;
  }

  unchoke(actor) {
    const entry = this.chokes && this.chokes.get(actor);
    if (!entry) return;
    this.chokes.delete(actor);
    for (const t of [entry.flush, entry.end]) {
      clearTimeout(t);
      clearInterval(t);
      this.timers.delete(t);
    }
    entry.release();
  }

  takeEvent(sender, ev) {
    if (!this.acceptViewEvent(sender, ev)) {
      log.warn(`room "${this.name}": event ${ev.code} for view ${viewIdOf(ev.content)} from actor ${sender} refused`);
      return;
    }
    this.callPlugin('onEvent', sender, ev.code, ev.content);
    this.route(sender, ev);
  }

  route(sender, ev) {
    const viewId = viewIdOf(ev.content);
    if (ev.keep || ev.code === Ev.Instantiate || ev.code === Ev.Ownership) {
      this.cache.push({ sender, code: ev.code, content: ev.content, viewId });
    }
    const out = { f: sender, t: serverTime(), c: ev.code, k: ev.content };
    if (!ev.reliable) out.u = true;
    const bytes = pack(out);
    const deliver = (a) => this.sendPacked(a, Out.Event, bytes);
    switch (ev.audience) {
      case Audience.Others:
        for (const a of this.sortedActors()) if (a !== sender) deliver(a);
        break;
      case Audience.All:
        for (const a of this.sortedActors()) deliver(a);
        break;
      case Audience.Actors:
        for (const a of ev.actors) deliver(a);
        break;
      case Audience.RoomOwner:
        deliver(this.owner);
        break;
      case Audience.Plugin:
        if (!this.plugin) {
          log.warn(`room "${this.name}": call to the plugin from actor ${sender} dropped: the room has no plugin`);
        } else if (ev.code === Ev.Call) {
          let call;
          try {
            call = decodeCall(ev.content);
          } catch (e) {
            log.error(`room "${this.name}": malformed call to the plugin from actor ${sender} dropped: ${e.message}`);
            break;
          }
          this.callPlugin('onCall', sender, call);
        }
        break;
      default:
        break;
    }
  }

  // ---- the plugin at actor 0 -----------------------------------------------------------------

  callPlugin(hook, ...args) {
    if (!this.plugin || typeof this.plugin[hook] !== 'function') return;
    this.guarded(hook, () => this.plugin[hook](...args));
  }

  guarded(what, fn) {
    try {
      fn();
    } catch (e) {
      log.error(`room "${this.name}": plugin ${what} failed: ${e.stack || e.message}`);
    }
  }

  pluginApi() {
    const room = this;
    return {
      get name() { return room.name; },
      get options() { return room.options; },
      properties: () => room.properties.toWire(),
      actors: () => room.sortedActors(),
      player: (actor) => {
        const m = room.members.get(actor);
        return m ? room.playerWire(m.player) : undefined;
      },
      ownerActor: () => room.owner,
      serverTime,
      viewOwner: (viewId) => {
        const r = room.views.get(viewId);
        return r ? r.owner : -1;
      },
      cachedEventCount: () => room.cache.length,
      // No actors: everyone in the room.
      raiseEvent(code, content, actors = [], keep = false, reliable = true) {
        V.checkContent(content);
        const ev = { code, content, audience: actors.length ? Audience.Actors : Audience.All, actors, keep, reliable };
        if (!room.acceptViewEvent(0, ev)) return false;
        room.route(0, ev);
        return true;
      },
      sendCall(viewId, code, args = [], actors = [], keep = false) {
        const content = [[0, V.T.int32(viewId)], [2, V.T.int32(stampOf(serverTime()))], [5, V.T.byte(code)]];
        if (args.length) content.push([4, V.T.list(args)]);
        return this.raiseEvent(Ev.Call, content, actors, keep);
      },
      setRoomProperties(changes) {
        V.checkTable(changes);
        room.handleProperties(0, -1, changes);
      },
      setOpen(open) {
        room.options.isOpen = !!open;
        if (open) room.unlock();
        else room.lock();
      },
      // Timers of the room: they run under the plugin's guard and end with the room.
      after(ms, fn) {
        const t = setTimeout(() => {
          room.timers.delete(t);
          room.guarded('timer', fn);
        }, ms);
        room.timers.add(t);
        return t;
      },
      every(ms, fn) {
        const t = setInterval(() => room.guarded('timer', fn), ms);
        room.timers.add(t);
        return t;
      },
      cancel(t) {
        clearTimeout(t);
        clearInterval(t);
        room.timers.delete(t);
      },
      choke(actor, holdMs, forMs) {
        return room.choke(actor, holdMs, forMs);
      },
      // Ends a player's connection from the service side (close code 4100 + cause).
      drop(actor, cause) {
        const m = room.members.get(actor);
        if (m) m.client.leave(4100 + cause);
        return !!m;
      },
    };
  }
}

// Milliseconds of the server clock, wrapping round in 32 bits as the client's stamp does.
function stampOf(seconds) {
  const ms = Math.floor(seconds * 1000);
  return Number(BigInt.asIntN(32, BigInt(ms)));
}

// A call's content as the client's RemoteCall reads it.
function decodeCall(content) {
  const get = (key, tag, optional) => {
    const v = V.contentGet(content, key);
    if (v === undefined) {
      if (!optional) throw new V.ShapeError(`key ${key} missing`);
      return undefined;
    }
    if (v[0] !== tag) throw new V.ShapeError(`key ${key} has tag ${v[0]}, not ${tag}`);
    return v[1];
  };
  return {
    viewId: get(0, V.Tag.Int32, false),
    prefix: get(1, V.Tag.Int16, true) || 0,
    stamp: get(2, V.Tag.Int32, false),
    code: get(5, V.Tag.Byte, false),
    args: get(4, V.Tag.List, true) || [],
  };
}

module.exports = { QuilRoom, RoomError, serverTime, stampOf, decodeCall, pack };
