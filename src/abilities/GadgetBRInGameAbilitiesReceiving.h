#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "abilities/BaseInGameAbiltiesReceiving.h"

namespace Quillory::Abilities {

// Battle royale with pickups and a gadget: position 0 is held from the start with up to two
// charges, which gadget pickables refill; the other positions are picked and used once. The
// gadget outlives the owner's death.
class GadgetBRInGameAbilitiesReceiving : public BaseInGameAbiltiesReceiving {
  public:
    static constexpr int32_t kMaxCharges = 2;

    void Init(PlayerAbilitiesController* controller) override;
    void OnOwnerKilled(const std::string& killerName) override;
    void OnAbilityActivated(const std::string& name) override;
    void OnAbilityDeactivated(const std::string& name) override;
    bool CanActivateAbility(const std::string& name, int32_t index) override;
    bool HaveAbility(const std::string& name) override;
    bool HaveAbility(int32_t index) override;

    void OnPickablePicked(int32_t rarity, Dealer* picker);
    void OnDestroy() override;

    int32_t Charges() const { return charges_; }
    const std::set<int32_t>& ReceivedPositions() const { return receivedPositions_; }

  private:
    bool abilityActive_ = false;
    std::set<int32_t> receivedPositions_;
    int32_t charges_ = kMaxCharges;
};

}  // namespace Quillory::Abilities
