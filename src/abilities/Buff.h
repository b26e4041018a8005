#pragma once
#include <string>

#include "abilities/BuffType.h"

namespace Quillory::Abilities {

// One buff as its applier describes it.
struct Buff {
    BuffType buffType = BuffType::None;
    std::string buffID;
    float multiplier = 1;
    bool allowStackingSelf = false;
    bool isTemporary = true;
    float actionTime = 0;
    int32_t indexTag = -1;
    float startTime = 0;  // game time of the last activation, written by the manager
    bool active = false;  // written by the manager
};

}  // namespace Quillory::Abilities
