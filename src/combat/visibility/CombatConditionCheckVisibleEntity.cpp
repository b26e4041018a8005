/*
 * Tests whether an entity or a bool getter counts as visible and raises OnSuccess or OnFail, one
 * of them on each run. A missing entity or getter counts as not visible.
 */
#include "combat/visibility/CombatConditionCheckVisibleEntity.h"

#include "combat/CombatBoolGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatFields.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatConditionCheckVisibleEntity::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionCheckVisibleEntity>(registry, "CombatConditionCheckVisibleEntity")
        .Execution()
        .Value("Visible", &CombatConditionCheckVisibleEntity::Visible)
        .Ref("entity", &CombatConditionCheckVisibleEntity::entity)
        .Ref("boolGetter", &CombatConditionCheckVisibleEntity::boolGetter)
        .Event("OnSuccess", &CombatConditionCheckVisibleEntity::OnSuccess)
        .Event("OnFail", &CombatConditionCheckVisibleEntity::OnFail);
}

void CombatConditionCheckVisibleEntity::OnExecute() {
    CombatEntity* e = entity.Get();
    CombatBoolGetter* g = boolGetter.Get();
    const bool entityActive = e && e->gameObject()->activeInHierarchy();
    bool success;
    if (Visible) {
        // The modes are not exact opposites: an active object whose entity component is disabled,
        // with no true getter, fails both this test and the one below.
        success = (entityActive && e->enabled()) || (g && g->Get());
    } else {
        success = !entityActive && !(g && g->Get());
    }
    (success ? OnSuccess : OnFail).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
