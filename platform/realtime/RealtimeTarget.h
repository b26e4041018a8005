#pragma once
#include <cstdint>
#include <string_view>

namespace Realtime {

// Whom a call reaches.
enum class RealtimeTarget : int32_t {
    All = 0,               // the sender runs it at once; the others on delivery
    Others = 1,
    RoomOwner = 2,
    AllKept = 3,           // as All, and kept for players who join later
    OthersKept = 4,
    AllViaServer = 5,      // the sender too, when the server echoes it, in server order
    AllViaServerKept = 6,
    SenderViaServer = 7,   // the sender only, echoed by the server
    Plugin = 8,            // the room plugin, actor 0
    LocalOnly = 9,         // run here at once, never sent
    Player = 10,           // one player by actor number
};

constexpr std::string_view kRealtimeTargetNames[] = {"All",          "Others",           "RoomOwner",
                                                     "AllKept",      "OthersKept",       "AllViaServer",
                                                     "AllViaServerKept", "SenderViaServer", "Plugin",
                                                     "LocalOnly",    "Player"};

}  // namespace Realtime
