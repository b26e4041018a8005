/*
 * Ties an object to the unit's visibility through a handle that this execution owns. Execute
 * replaces the handle, and reset detaches it and leaves the object in the configured state.
 */
#include "combat/visibility/CombatStartVisibleHandlerExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"

namespace CombatConstructionSystem {

void CombatStartVisibleHandlerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatStartVisibleHandlerExecution>(registry, "CombatStartVisibleHandlerExecution")
        .Execution()
        .Ref("obj", &CombatStartVisibleHandlerExecution::obj)
        .Value("showOnReset", &CombatStartVisibleHandlerExecution::showOnReset);
}

void CombatStartVisibleHandlerExecution::OnExecute() {
    // A repeated run drops the old handle first, so two never drive the object at once; this
    // happens even if obj is now null.
    if (handler) handler->Detach(false);
    handler.reset();
    Engine::GameObject* go = obj.Get();
    if (!go) return;
    handler = CombatLinks::MakeVisualHandle(go);
    handler->Attach(GetCombatUnit());
}

void CombatStartVisibleHandlerExecution::OnReset() {
    if (handler) handler->Detach(showOnReset);
    handler.reset();
    // Set after the detach and outside the handler check, so showOnReset also applies when no
    // handle was ever made.
    if (Engine::GameObject* go = obj.Get()) go->SetActive(showOnReset);
}

}  // namespace CombatConstructionSystem
