#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "abilities/BaseInGameAbiltiesReceiving.h"

namespace Quillory::Abilities {

// Battle royale with ability pickups: an ability is held from its pickup (by anyone of the owner's
// team) to its one use or the owner's death. Positions are the ability's place among the
// battle-royale interface's buttons, which a pickable names by its rarity.
class BRInGameAbilitiesReceiving : public BaseInGameAbiltiesReceiving {
  public:
    void Init(PlayerAbilitiesController* controller) override;
    void OnOwnerKilled(const std::string& killerName) override;
    void OnAbilityActivated(const std::string& name) override;
    void OnAbilityDeactivated(const std::string& name) override;
    bool CanActivateAbility(const std::string& name, int32_t index) override;
    bool HaveAbility(const std::string& name) override;
    bool HaveAbility(int32_t index) override;

    void OnPickablePicked(int32_t rarity, Dealer* picker);
    void OnDestroy() override;

    const std::set<int32_t>& ReceivedPositions() const { return receivedPositions_; }

  private:
    bool abilityActive_ = false;
    std::set<int32_t> receivedPositions_;
};

}  // namespace Quillory::Abilities
