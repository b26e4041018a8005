#pragma once
#include "match/player/control/LocalPlayerEntity.h"

namespace Quillory::Match {

class PlayerController;

// The local human player's local entity: spends ammunition and fires at the current target.
class MyLocalPlayerEntity : public LocalPlayerEntity {
  public:
    PlayerController* controller = nullptr;

    void SubscribeAnimationEvents() override;
    void OnShoot() override;
    void OnAmmoSetup() override;
    void OnAmmoStatsChanged() override;
    void OnBuffChanged(const std::string& receiverId, BuffType type, bool on) override;
};

}  // namespace Quillory::Match
