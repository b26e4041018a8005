#pragma once

namespace Quillory::Match {

// Room property keys the room plugin reads.
struct RoomPropertyNames {
    static constexpr const char* StopMatchTimerDebug = "stopMatchTimerDebug";
    static constexpr const char* ExpectedRealPlayersInRoom = "expectedRealPlayersInRoom";
};

}  // namespace Quillory::Match
