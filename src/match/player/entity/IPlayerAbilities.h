#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Service.h"

namespace Core {
class PoolItemDealer;
}

namespace Quillory::Match {

class ITargetable;
class PlayerBaseEntity;

// A player's active abilities.
class IPlayerAbilities : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    // The active abilities' damage hook (shield, dodge): true when a hit is taken whole;
    // amount becomes what is left of it.
    virtual bool AbsorbHit(PlayerBaseEntity& /*entity*/, float& /*amount*/) { return false; }
    virtual std::vector<int32_t> BotAbilities(const std::string& /*character*/) { return {}; }
    virtual void InitAbilities(PlayerBaseEntity& /*entity*/, const std::vector<int32_t>& /*abilityItemIds*/) {}
    virtual void DeactivateAbilities(PlayerBaseEntity& /*entity*/) {}
    virtual bool TryUseAbilityOnTarget(PlayerBaseEntity& /*entity*/, ITargetable* /*target*/) { return false; }
    // The bullet pool of an active ability that replaces the weapon's; none without one.
    virtual Core::PoolItemDealer* AbilityBulletDealer(const PlayerBaseEntity& /*entity*/) { return nullptr; }
};

}  // namespace Quillory::Match
