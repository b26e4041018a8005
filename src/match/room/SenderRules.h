#pragma once
#include <cstdint>

namespace Realtime {
class RealtimeArgs;
class RealtimeClient;
class RealtimeView;
}  // namespace Realtime

namespace Quillory::Match {

// Who may have sent a call: the hub reports the true sender, never trust one named in arguments.
class SenderRules {
public:
    // The room plugin (actor 0), or this client's own offline stand-in delivering locally.
    static bool FromPlugin(const Realtime::RealtimeClient& client, const Realtime::RealtimeArgs& args);
    // The client that controls the view (the room owner for room and scene views).
    static bool FromOwner(const Realtime::RealtimeView& view, const Realtime::RealtimeArgs& args);
    // Logs a dropped call with its sender.
    static void LogDropped(const char* who, uint8_t code, const Realtime::RealtimeArgs& args, const char* why);
};

}  // namespace Quillory::Match
