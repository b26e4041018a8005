#pragma once
#include "abilities/IAbilityPickupSetting.h"
#include "modes/ILocalPlayerFocus.h"
#include "modes/IModeSelection.h"
#include "modes/IPoolPreparation.h"

namespace Quillory::Modes {

// The answers the modes library owns for the battle-royale mode: the mode selection, the camera's
// refocus, the pools and the selection's ability pickups.
class BattleRoyaleModeServices : public IModeSelection,
                                 public ILocalPlayerFocus,
                                 public IPoolPreparation,
                                 public Abilities::IAbilityPickupSetting {
  public:
    bool IsDemoBuild() override;
    Match::GameMode CurrentMode() override;
    bool SpecificSpawn() override;
    bool TestBotsMap() override;
    void RefocusLocalPlayer(Match::PlayerBaseEntity& player) override;
    // The pickables manager's throw, once it has set the player's link.
    void PreparePools() override;
    bool PoolsPreparing() override;
    Abilities::AbilityPickups BattleRoyalePickups() override;
};

}  // namespace Quillory::Modes
