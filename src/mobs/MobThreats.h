#pragma once
#include "matchbase/IMobThreats.h"

namespace Quillory::Mobs {

// The mobs' attack types as the bots judge them: a mob threat by its own type, a spawn point by
// the living mob the target registry keeps on it.
class MobThreats : public Match::IMobThreats {
  public:
    int32_t MobAttackType(Match::ITargetable* threat) override;
    int32_t LivingMobAttackTypeAt(Engine::Component* spawnPoint) override;
};

}  // namespace Quillory::Mobs
