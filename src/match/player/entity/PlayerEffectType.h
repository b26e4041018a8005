/*
 * Numbers the player effects explicitly, so inserting a name mid-list leaves the other values
 * unchanged.
 */
#pragma once
#include <cstdint>

namespace Quillory::Match {

enum class PlayerEffectType : int32_t {
    None = 0,
    Healing = 1,
    DamageUp = 2,
    SpeedUp = 3,
    DamageUpTrail = 4,
    KillOrderMark = 5,
    Immortality = 6,
    StopDamageUp = 7,
    KillParticle = 8,
    HealParticleLoop = 9,
};

}  // namespace Quillory::Match
