#pragma once
#include "combat/visuals/CombatRendererGetter.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Yields its renderer, or the renderer on its own object.
class CombatRendererInstanceGetter : public CombatRendererGetter {
public:
    Engine::Ref<Render::Renderer> renderer;
    Render::Renderer* Get() override;

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
