#pragma once
#include <vector>

#include "match/player/entity/IPlayerAbilities.h"
#include "platform/engine/FirstComponentCache.h"
#include "platform/engine/Ref.h"

namespace Quillory::Abilities {
class PlayerAbilitiesController;
}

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

  private:
    // The player's controller, kept per player once found: every shot asks for it, and a cast of
    // each component of the player costs more than the rest of the shot's set-up.
    Abilities::PlayerAbilitiesController* ControllerOf(const Match::PlayerBaseEntity& entity);

    struct Found {
        Engine::Ref<const Match::PlayerBaseEntity> player;
        Engine::FirstComponentCache<Abilities::PlayerAbilitiesController> controller;
    };
    std::vector<Found> found_;
};

}  // namespace Quillory::Modes
