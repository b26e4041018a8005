#pragma once
#include <vector>

#include "abilities/BaseAbilityComponent.h"
#include "abilities/DotsController.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory::Match {
class ITargetable;
}

namespace Quillory::Abilities {

// While the ability is active, every target the owner's zone weapon hits takes the listed damages
// over time (on the owner's client only).
class DotAbillityComponent : public BaseAbilityComponent {
  public:
    std::vector<Dot> dots;

    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override { Deactivate(); }
    void OnZoneHit(Match::ITargetable* target);
    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Ref<Engine::Component> zoneWeapon_;
};

}  // namespace Quillory::Abilities
