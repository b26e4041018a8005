#pragma once
#include "abilities/BaseAbilityComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// The owner's target search looks through obstacles while its ability is active.
class IgnoreObstaclesOnTargetSearchAbilityComponent : public BaseAbilityComponent {
  public:
    void Activate() override { Set(true); }
    void Deactivate() override { Set(false); }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    void Set(bool on);
};

}  // namespace Quillory::Abilities
