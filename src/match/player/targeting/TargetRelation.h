#pragma once
#include <cstdint>

namespace Quillory::Match {

// What recently passed between the local player and another player.
enum class TargetRelation : int32_t { TargettingAtMe = 0, DoneDamageToMe = 1, IDoDamage = 2, InMyTarget = 3 };

}  // namespace Quillory::Match
