/*
 * Moves an object under another parent in the body and back on reset, with previousParent and
 * parentRemembered carrying the state between the two.
 */
#include "match/combat/positioning/CombatSetParentExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSetParentExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetParentExecution>(registry, "CombatSetParentExecution")
        .Execution()
        .Ref("obj", &CombatSetParentExecution::obj)
        .Ref("parent", &CombatSetParentExecution::parent);
}

void CombatSetParentExecution::OnExecute() {
    Engine::GameObject* o = obj.Get();
    if (!o) {
        SubLogger().LogError("Obj is null!");
        return;
    }
    // Must be read before SetParent replaces it. It may be none, so a separate flag, not the
    // reference, tells the reset that there is something to restore.
    previousParent = o->transform()->parent();
    parentRemembered = true;
    o->transform()->SetParent(parent.Get(), true);
}

void CombatSetParentExecution::OnReset() {
    Engine::GameObject* o = obj.Get();
    if (!o) {
        SubLogger().LogError("Obj is null!");
        return;
    }
    if (!parentRemembered) return;
    parentRemembered = false;
    o->transform()->SetParent(previousParent.Get(), true);
}

}  // namespace CombatConstructionSystem
