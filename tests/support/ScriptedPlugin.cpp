/*
 * Records what the room reports and, for joins and calls alone, then runs the test's script if one
 * is set.
 */
#include "support/ScriptedPlugin.h"

namespace Testing {

void ScriptedPlugin::OnJoined(Realtime::HubRoom& room, int32_t actor) {
    joined.push_back(actor);
    if (onJoined) onJoined(room, actor);
}

void ScriptedPlugin::OnLeft(Realtime::HubRoom&, int32_t actor) { left.push_back(actor); }

void ScriptedPlugin::OnCall(Realtime::HubRoom& room, int32_t sender, const Realtime::RemoteCall& call) {
    // Kept before the script runs, so a script reading calls finds the current call last, even if
    // it answers at once.
    calls.push_back(Call{sender, call});
    if (onCall) onCall(room, sender, call);
}

void ScriptedPlugin::OnEvent(Realtime::HubRoom&, int32_t, uint8_t code, const Realtime::EventContent&) {
    eventCodes.push_back(code);
}

void ScriptedPlugin::OnPropertiesChanged(Realtime::HubRoom&, int32_t sender, int32_t actor,
                                         const Realtime::RealtimeTable& changes) {
    propertySets.push_back(PropertySet{sender, actor, changes});
}

}  // namespace Testing
