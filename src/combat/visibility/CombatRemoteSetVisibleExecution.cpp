/*
 * Changes visibility through another set-visible execution: it looks that one up by id, overwrites
 * its value and runs it. Bind() samples the current state, OnExecute() applies the configured one
 * and OnReset() puts the sample back. Each looks the target up anew and skips its work when none
 * is found.
 */
#include "combat/visibility/CombatRemoteSetVisibleExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/visibility/CombatSetVisibleExecution.h"

namespace CombatConstructionSystem {

void CombatRemoteSetVisibleExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteSetVisibleExecution>(registry, "CombatRemoteSetVisibleExecution")
        .Execution()
        .Ref("_entityGetter", &CombatRemoteSetVisibleExecution::_entityGetter)
        .Value("executionCombatId", &CombatRemoteSetVisibleExecution::executionCombatId)
        .Value("value", &CombatRemoteSetVisibleExecution::value);
}

// A getter that is set decides alone: if its entity is null the result is null, without falling
// back to the unit.
CombatSetVisibleExecution* CombatRemoteSetVisibleExecution::Target() const {
    if (CombatEntityGetter* g = _entityGetter.Get()) {
        CombatEntity* e = g->Entity();
        return e ? e->GetCombatComponent<CombatSetVisibleExecution>(executionCombatId) : nullptr;
    }
    CombatUnit* unit = GetCombatUnit();
    return unit ? unit->GetCombatComponent<CombatSetVisibleExecution>(executionCombatId) : nullptr;
}

void CombatRemoteSetVisibleExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    // If there is no target yet, visibleAtBind keeps its earlier value (false at first), and a
    // later reset applies that.
    if (CombatSetVisibleExecution* t = Target()) visibleAtBind = t->IsVisible();
}

void CombatRemoteSetVisibleExecution::OnExecute() {
    if (CombatSetVisibleExecution* t = Target()) {
        t->value = value;
        t->Execute(nullptr, nullptr);
    }
}

void CombatRemoteSetVisibleExecution::OnReset() {
    if (CombatSetVisibleExecution* t = Target()) {
        t->value = visibleAtBind;
        // Runs Execute() and not the target's own reset, so the state restored is the one seen at
        // bind rather than the target's stateAtWake.
        t->Execute(nullptr, nullptr);
    }
}

}  // namespace CombatConstructionSystem
