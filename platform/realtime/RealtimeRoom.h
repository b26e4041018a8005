#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RoomOptions.h"

namespace Realtime {

// A client's picture of the room it is in: options, properties, players and the owner.
class RealtimeRoom {
public:
    std::string name;
    RoomOptions options;
    RealtimeTable properties;
    std::map<int32_t, RealtimePlayer> players;  // by actor number
    int32_t ownerActor = -1;

    const RealtimePlayer* Find(int32_t actor) const;
    RealtimePlayer* Find(int32_t actor);
    size_t PlayerCount() const { return players.size(); }
    std::vector<int32_t> Actors() const;
    // The player after `actor` in actor order, wrapping round; -1 when nobody else is left.
    int32_t NextActorAfter(int32_t actor) const;
    // A player's properties are its own (the room owner may set them too); the room's (actor < 0)
    // belong to the room owner and the plugin (sender 0), which reads them.
    static bool MaySetProperties(int32_t sender, int32_t roomOwner, int32_t actor) {
        return sender == 0 || sender == roomOwner || (actor >= 0 && sender == actor);
    }
};

}  // namespace Realtime
