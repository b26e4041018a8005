#pragma once
#include <string>

#include "combat/visuals/CombatRendererGetter.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntity;
class CombatEntityGetter;

// Yields the renderer of the renderer getter registered under an id in an entity or the own unit.
class CombatRemoteRendererGetter : public CombatRendererGetter {
public:
    Engine::Ref<CombatEntity> targetEntity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    std::string targetCombatId;
    Render::Renderer* Get() override;

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
