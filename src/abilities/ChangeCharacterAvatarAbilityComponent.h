#pragma once
#include "abilities/BaseAbilityComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// Grows the owner (or only its visual object) while its ability is active.
class ChangeCharacterAvatarAbilityComponent : public BaseAbilityComponent {
  public:
    float scale = 1;
    bool scaleOnlyVisual = false;

    // Grow multiplies the local scale by `scale`, shrink divides it.
    void SetScale(bool grow);

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
