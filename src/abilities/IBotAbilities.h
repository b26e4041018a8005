#pragma once
#include <cstdint>
#include <vector>

#include "abilities/AbbilityInfo.h"
#include "platform/engine/Service.h"

namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::Abilities {

// A bot's abilities as its controller reads them; without an abilities controller on the bot
// there are no extra slots, no active ability and no records.
class IBotAbilities : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    // The extra ammunition slots the bot's abilities give.
    virtual int32_t AmmoSlotsBonus(Match::PlayerBaseEntity& /*bot*/) { return 0; }
    // The bot's main ability is active.
    virtual bool MainAbilityActive(Match::PlayerBaseEntity& /*bot*/) { return false; }
    // The records of the bot's equipped abilities (catalogue icons, configured price).
    virtual std::vector<AbbilityInfo> AbilityInfos(Match::PlayerBaseEntity& /*bot*/) { return {}; }
};

}  // namespace Quillory::Abilities
