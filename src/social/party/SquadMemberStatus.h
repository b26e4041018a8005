#pragma once
#include <cstdint>

namespace Quillory::Party {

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

constexpr bool IsSquadMemberStatus(int64_t value) { return value >= 0 && value <= 6; }
const char* NameOf(SquadMemberStatus status);

}  // namespace Quillory::Party
