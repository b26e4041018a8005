#pragma once
#include <optional>

#include "match/player/entity/DeathSource.h"
#include "platform/engine/Service.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {

// The local player's kill and death counts, and what killed a player.
class IPlayerDeathRecords : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Analytics::AnalyticsModule";

    virtual void CountLocalKill() {}
    virtual void CountDeath(DeathSource /*source*/) {}
    // Mobs, traps and the zone; none for anything else.
    virtual std::optional<DeathSource> DeathSourceOf(CombatConstructionSystem::IDamageDealer* /*killer*/) {
        return std::nullopt;
    }
};

}  // namespace Quillory::Match
