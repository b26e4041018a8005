/*
 * Declares an execution that keeps a visibility handle between execute and reset.
 */
#pragma once
#include <memory>

#include "combat/CombatExecution.h"
#include "combat/ICombatVisualHandle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Makes an object follow the unit's visibility until reset.
class CombatStartVisibleHandlerExecution : public CombatExecution {
public:
    Engine::Ref<Engine::GameObject> obj;
    // Passed to the handle on detach and also applied directly to the object at reset.
    bool showOnReset = false;

    bool HasHandler() const { return handler != nullptr; }

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    // Sole owner of the handle; null before the first run, after a reset, and after a run that
    // found no object.
    std::unique_ptr<ICombatVisualHandle> handler;
};

}  // namespace CombatConstructionSystem
