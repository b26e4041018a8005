#pragma once
#include "match/player/entity/IPlayerAbilities.h"

namespace Quillory::Modes {

// A player's active abilities, held by the abilities controller on its object.
class PlayerAbilitiesService : public Match::IPlayerAbilities {
  public:
    bool AbsorbHit(Match::PlayerBaseEntity& entity, float& amount) override;
    // A bot carries its cat's default abilities.
    std::vector<int32_t> BotAbilities(const std::string& character) override;
    void InitAbilities(Match::PlayerBaseEntity& entity, const std::vector<int32_t>& abilityItemIds) override;
    void DeactivateAbilities(Match::PlayerBaseEntity& entity) override;
    bool TryUseAbilityOnTarget(Match::PlayerBaseEntity& entity, Match::ITargetable* target) override;
    Core::PoolItemDealer* AbilityBulletDealer(const Match::PlayerBaseEntity& entity) override;
};

}  // namespace Quillory::Modes
