#pragma once
#include <cstdint>

namespace Engine {

// Per world, what the routine scheduler's passes carry from one to the next. An owner's handle
// reads null only once it has left the world's table: a pass that found every waiting routine's
// owner alive, with no owner gone during it, holds for every routine until the count of owners gone
// moves.
struct RoutinePassState {
    static constexpr uint64_t kUnknown = ~uint64_t{0};
    uint64_t ownersGone = 0;  // counted by the world as behaviours that started a routine leave
    uint64_t ownersAliveAt = kUnknown;
    bool foreignOwners = false;  // an owner of another world goes with that world, uncounted
    // A routine may wait for the end of the frame (set by its wait, cleared when that pass looks);
    // set at first, as waits begun before this was made went unnoted.
    bool endOfFrameWaits = true;
};

}  // namespace Engine
