#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Moves one getter's node to another getter's point.
class CombatRepositionToTransformPointExecution : public CombatExecution {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTransformPointGetter> pointGetter;
    Engine::Ref<CombatTransformPointGetter> transformToReposition;

  protected:
    void OnExecute() override {
        if (!pointGetter) {
            SubLogger().LogError("pointGetter is null!");
            return;
        }
        if (!transformToReposition) {
            SubLogger().LogError("transformToReposition is null!");
            return;
        }
        // Templates always give the moved getter a node; without one there is nothing to move.
        if (Engine::Transform* node = transformToReposition->PointNode())
            node->SetPosition(pointGetter->Point());
    }
};

}  // namespace CombatConstructionSystem
