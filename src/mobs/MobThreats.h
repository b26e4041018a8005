#pragma once
#include "matchbase/IMobThreats.h"

namespace Quillory::Mobs {

// The mobs as the bots judge them: a mob threat by its own attack type, a spawn point by the
// living mob the target registry keeps on it, and the mobs' class-wide death event of a world.
class MobThreats : public Match::IMobThreats {
  public:
    int32_t MobAttackType(Match::ITargetable* threat) override;
    int32_t LivingMobAttackTypeAt(Engine::Component* spawnPoint) override;
    bool IsMob(CombatConstructionSystem::IDamageDealer* dealer) override;
    float MobDamage(Match::ITargetable* threat) override;
    std::vector<Engine::Component*> MobSpawnPoints(Engine::World& world) override;
    Engine::Component* SpawnPointOf(Engine::Component* mob) override;
    Match::ITargetable* MobAt(Engine::Component* spawnPoint) override;
    Engine::Connection OnMobDied(Engine::World& world, MobDiedHandler handler) override;
};

}  // namespace Quillory::Mobs
