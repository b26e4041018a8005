#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Connection.h"
#include "platform/engine/Service.h"

namespace Engine {
class Component;
class World;
}  // namespace Engine
namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {

class ITargetable;

// The mobs as the bots judge them; the neutral answers treat every threat as a player, every
// mob spawn point as empty and no dealer as a mob, and relay no mob deaths.
class IMobThreats : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Mobs::MobsModule";
    static constexpr int32_t kNotAMob = -1;
    // Where a mob died, its killer, whether it was a big mob, and the mob itself.
    using MobDiedHandler =
        std::function<void(glm::vec3 at, CombatConstructionSystem::IDamageDealer* killer, bool big, Engine::Component* mob)>;

    // A mob's attack type, for dodges: NoAttack 0, Meele 1, SingleShoot 2, Shotgun 3, Bomber 4,
    // MultiBomber 5; kNotAMob: the threat is treated as a player.
    virtual int32_t MobAttackType(ITargetable* /*threat*/) { return kNotAMob; }
    // The attack type of the living mob on a mob spawn point, or kNotAMob when none stands there.
    virtual int32_t LivingMobAttackTypeAt(Engine::Component* /*spawnPoint*/) { return kNotAMob; }
    // The dealer is a mob, living or dead.
    virtual bool IsMob(CombatConstructionSystem::IDamageDealer* /*dealer*/) { return false; }
    // The damage of one of the mob's hits (0 for anything else).
    virtual float MobDamage(ITargetable* /*threat*/) { return 0; }
    // The spawn points of the world's current mob group, and the point a mob stands on.
    virtual std::vector<Engine::Component*> MobSpawnPoints(Engine::World& /*world*/) { return {}; }
    virtual Engine::Component* SpawnPointOf(Engine::Component* /*mob*/) { return nullptr; }
    // The living mob on a mob spawn point, none when none stands there.
    virtual ITargetable* MobAt(Engine::Component* /*spawnPoint*/) { return nullptr; }
    // Relays every mob death of the world to the handler for as long as the connection is kept.
    virtual Engine::Connection OnMobDied(Engine::World& /*world*/, MobDiedHandler /*handler*/) { return {}; }
};

}  // namespace Quillory::Match
