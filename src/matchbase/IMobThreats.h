#pragma once
#include <cstdint>

#include "platform/engine/Service.h"

namespace Engine {
class Component;
}

namespace Quillory::Match {

class ITargetable;

// The mobs as the bots judge them; the neutral answers treat every threat as a player and every
// mob spawn point as empty.
class IMobThreats : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Mobs::MobsModule";
    static constexpr int32_t kNotAMob = -1;

    // A mob's attack type, for dodges: NoAttack 0, Meele 1, SingleShoot 2, Shotgun 3, Bomber 4,
    // MultiBomber 5; kNotAMob: the threat is treated as a player.
    virtual int32_t MobAttackType(ITargetable* /*threat*/) { return kNotAMob; }
    // The attack type of the living mob on a mob spawn point, or kNotAMob when none stands there.
    virtual int32_t LivingMobAttackTypeAt(Engine::Component* /*spawnPoint*/) { return kNotAMob; }
};

}  // namespace Quillory::Match
