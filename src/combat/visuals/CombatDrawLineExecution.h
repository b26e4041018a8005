#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Render {
class LineRenderer;
}

namespace CombatConstructionSystem {

class CombatTransformPointGetter;

// Draws a two-point line from one point to another, once per run.
class CombatDrawLineExecution : public CombatExecution {
public:
    Engine::Ref<Render::LineRenderer> _lineRenderer;
    Engine::Ref<CombatTransformPointGetter> startPointGetter;
    Engine::Ref<CombatTransformPointGetter> endPointGetter;

    void Awake() override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
