/*
 * Reads a getter's point once per execution and hands it to a position container.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/points/CombatPositionContainer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Caches a getter's point in a container.
class CombatCachePositionExecution : public CombatExecution {
public:
    Engine::Ref<CombatPositionContainer> _positionContainer;
    Engine::Ref<CombatTransformPointGetter> _pointGetter;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        // Both references must be set; if either is missing, nothing is passed on and the
        // container is left alone.
        if (_positionContainer && _pointGetter) _positionContainer->Cache(_pointGetter->Point());
    }
};

}  // namespace CombatConstructionSystem
