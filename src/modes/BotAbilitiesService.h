#pragma once
#include "abilities/IBotAbilities.h"

namespace Quillory::Modes {

// A bot's abilities read from the abilities controller the player abilities wiring adds to it.
class BotAbilitiesService : public Abilities::IBotAbilities {
  public:
    int32_t AmmoSlotsBonus(Match::PlayerBaseEntity& bot) override;
    bool MainAbilityActive(Match::PlayerBaseEntity& bot) override;
    std::vector<Abilities::AbbilityInfo> AbilityInfos(Match::PlayerBaseEntity& bot) override;
};

}  // namespace Quillory::Modes
