#pragma once
#include <cstdint>

namespace Quillory {

// A party member's status as the party sends it.
enum class SquadMemberStatus : int32_t {
    None = 0,
    InLobby = 1,
    Ready = 2,
    ChoosingCat = 3,
    ChoosingMode = 4,
    MatchFounded = 5,
    InBattle = 6,
};

}  // namespace Quillory
