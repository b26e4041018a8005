#pragma once
#include <cstdint>

namespace Quillory::Match {

// The kinds of pickable items the match world spawns.
enum class PickableType : int32_t {
    Gem = 0,
    HealthPack = 1,
    DamagePack = 2,
    HealthPackFromPlayer = 3,
    GemTutor = 4,
    AbilityCommon = 15,
    AbilityRare = 16,
    AbilityLegendary = 17,
};

}  // namespace Quillory::Match
