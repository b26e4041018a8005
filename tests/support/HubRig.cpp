/*
 * Implements the room rig by forwarding to an in-process hub and to the plugins scripted on it.
 * Plugin records are copied out into the rig's own types, so callers hold no pointers into the
 * hub. An unknown room yields empty records or does nothing.
 */
#include "support/HubRig.h"

#include "platform/realtime/HubRoom.h"

namespace Testing {

void HubRig::AttachPlugin(PluginScript script) {
    hub_.AttachPlugin([script](ScriptedPlugin& p) {
        // The recording script installs no call handler; only the echo does.
        if (script != PluginScript::Echo) return;
        p.onCall = [](Realtime::HubRoom& room, int32_t sender, const Realtime::RemoteCall& call) {
            // The sender's number is put before the original arguments and the call goes back to
            // that sender alone: (7, 8) from actor 3 returns as (3, 7, 8).
            Realtime::RealtimeList args{sender};
            args.insert(args.end(), call.args.begin(), call.args.end());
            room.SendCall(call.viewId, call.code, std::move(args), {sender});
        };
    });
}

PluginRecords HubRig::Plugin(const std::string& room) {
    PluginRecords out;
    ScriptedPlugin* p = hub_.Plugin(room);
    if (!p) return out;
    for (const auto& c : p->calls) out.calls.push_back({c.sender, c.call});
    for (const auto& s : p->propertySets) out.propertySets.push_back({s.sender, s.actor, s.changes});
    out.eventCodes = p->eventCodes;
    out.joined = p->joined;
    out.left = p->left;
    return out;
}

// Empties the records but keeps the plugin and its handler, so later traffic is recorded from a
// clean start.
void HubRig::ClearPlugin(const std::string& room) {
    if (ScriptedPlugin* p = hub_.Plugin(room)) {
        p->calls.clear();
        p->propertySets.clear();
        p->eventCodes.clear();
        p->joined.clear();
        p->left.clear();
    }
}

void HubRig::RaiseFromPlugin(const std::string& room, uint8_t code, const Realtime::EventContent& content) {
    if (auto* r = hub_.hub().FindRoom(room)) r->RaiseEvent(code, content);
}

void HubRig::CallFromPlugin(const std::string& room, int32_t viewId, uint8_t code, Realtime::RealtimeList args) {
    if (auto* r = hub_.hub().FindRoom(room)) r->SendCall(viewId, code, std::move(args));
}

void HubRig::SetRoomOpen(const std::string& room, bool open) {
    if (auto* r = hub_.hub().FindRoom(room)) r->SetOpen(open);
}

void HubRig::DropClient(size_t i, Realtime::DisconnectCause cause) { hub_.hub().DropClient(Client(i), cause); }

void HubRig::ScriptLink(std::optional<size_t> from, size_t to, Realtime::LinkScript script) {
    // Without a sending client the hub receives a null pointer as the source.
    hub_.hub().ScriptLink(from ? &Client(*from) : nullptr, Client(to), script);
}

}  // namespace Testing
