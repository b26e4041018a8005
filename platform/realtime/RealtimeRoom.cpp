/*
 * Looks players up by actor number in the ordered map and picks who follows a given actor.
 */
#include "platform/realtime/RealtimeRoom.h"

namespace Realtime {

const RealtimePlayer* RealtimeRoom::Find(int32_t actor) const {
    auto it = players.find(actor);
    return it == players.end() ? nullptr : &it->second;
}

RealtimePlayer* RealtimeRoom::Find(int32_t actor) {
    auto it = players.find(actor);
    return it == players.end() ? nullptr : &it->second;
}

std::vector<int32_t> RealtimeRoom::Actors() const {
    std::vector<int32_t> out;
    for (const auto& [a, p] : players) out.push_back(a);
    return out;
}

// The actor itself need not be present: with players 1, 3 and 5, 2 gives 3 and 5 wraps round to 1.
int32_t RealtimeRoom::NextActorAfter(int32_t actor) const {
    auto it = players.upper_bound(actor);
    if (it == players.end()) it = players.begin();
    if (it == players.end() || it->first == actor) return -1;
    return it->first;
}

}  // namespace Realtime
