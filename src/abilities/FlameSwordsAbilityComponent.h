#pragma once
#include "abilities/BaseAbilityComponent.h"
#include "platform/engine/GameObject.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// Shows the swords while its ability is active (the ability switches them after its components).
class FlameSwordsAbilityComponent : public BaseAbilityComponent {
  public:
    Engine::Ref<Engine::GameObject> swords;

    void SetSwordsVisible(bool visible) {
        if (Engine::GameObject* s = swords.Get()) s->SetActive(visible);
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
