#pragma once
#include "match/player/control/LocalPlayerEntity.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerController;

// The local human player's local entity: spends ammunition and fires at the current target.
class MyLocalPlayerEntity : public LocalPlayerEntity {
  public:
    Engine::Ref<PlayerController> controller;

    static void Register(Engine::ComponentRegistry& registry);

    void SubscribeAnimationEvents() override;
    void OnShoot() override;
    void OnAmmoSetup() override;
    void OnAmmoStatsChanged() override;
    void OnBuffChanged(const std::string& receiverId, BuffType type, bool on) override;
};

}  // namespace Quillory::Match
