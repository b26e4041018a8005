#pragma once
#include <cstdint>

#include "platform/engine/Json.h"

namespace Quillory::Clans {

// The "Clans" document: the player level from which the clan feature opens.
class ClansBalance {
public:
    // The shipped document's value, also when the remote one leaves it out.
    static constexpr int32_t kDefaultLevelOpenClans = 5;
    int32_t LevelOpenClans = kDefaultLevelOpenClans;

    // The remote value, else the default.
    static int32_t CurrentLevelOpenClans();
};

void to_json(Engine::Json& j, const ClansBalance& b);
void from_json(const Engine::Json& j, ClansBalance& b);

}  // namespace Quillory::Clans
