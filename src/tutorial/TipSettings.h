#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory {

// The training match's tip kinds.
enum class TipType : int32_t {
    None = 0,
    NearZone = 1,
    InZone = 2,
    InGrass = 3,
    Trap = 4,
    TrapButton = 5,
    KillPlayer = 6,
    LeftPlayers5 = 7,
    LeftPlayers1 = 8,
};

std::string TipTypeName(TipType type);

// One tip's limits: how often, how far apart and how long it shows.
struct TipSettings {
    TipType tipType = TipType::None;
    int32_t maxShowCount = 1;   // negative: no limit
    float showCooldown = -1.0f;  // negative: none
    float showTime = 5.0f;       // negative: stays until a rule hides it, never interrupted
    std::string localizationKey;
};

void from_json(const Engine::Json& j, TipSettings& s);

}  // namespace Quillory
