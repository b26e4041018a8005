/*
 * Decides from the sender number a call arrived with whether the room plugin or a view's owner
 * sent it, and logs refused calls.
 */
#include "match/room/SenderRules.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

bool SenderRules::FromPlugin(const Realtime::RealtimeClient& client, const Realtime::RealtimeArgs& args) {
    if (args.Sender() == 0) return true;
    // Offline, calls meant to come from the plugin are delivered by this client, so they carry its
    // own actor number, not 0.
    return client.OfflineMode() && args.Sender() == client.LocalActor();
}

bool SenderRules::FromOwner(const Realtime::RealtimeView& view, const Realtime::RealtimeArgs& args) {
    return args.Sender() == view.EffectiveOwner();
}

void SenderRules::LogDropped(const char* who, uint8_t code, const Realtime::RealtimeArgs& args, const char* why) {
    Engine::Debug::LogWarning(std::string("[") + who + "] call " + std::to_string(code) + " from actor " +
                              std::to_string(args.Sender()) + " dropped: " + why);
}

}  // namespace Quillory::Match
