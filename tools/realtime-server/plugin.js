'use strict';
// The room plugin's hook (actor 0). A plugin module exports create(room, options) and returns an
// object with any of: onCreated(), onJoined(actor), onLeft(actor), onCall(sender, call),
// onEvent(sender, code, content), onPropertiesChanged(sender, actor, changes), onDispose().
// `room` is QuilRoom's pluginApi (PROTOCOL.md §6); `options.pluginOptions` is the room-plugin
// parameters' JSON text. The default plugin answers nothing.
function create() {
  return {};
}

// For the conformance tests (--dev): records what reached it; "echo" answers a call to the sender
// alone with the sender's actor before the call's arguments.
function createRecording(mode) {
  return (room) => {
    const rec = { calls: [], propertySets: [], eventCodes: [], joined: [], left: [] };
    return {
      records: rec,
      onJoined: (actor) => rec.joined.push(actor),
      onLeft: (actor) => rec.left.push(actor),
      onCall: (sender, call) => {
        rec.calls.push({ sender, call });
        if (mode === 'echo') {
          room.sendCall(call.viewId, call.code, [[4, sender], ...call.args], [sender]);
        }
      },
      onEvent: (sender, code) => rec.eventCodes.push(code),
      onPropertiesChanged: (sender, actor, changes) => rec.propertySets.push({ sender, actor, changes }),
    };
  };
}

module.exports = { create, createRecording };
