/*
 * Checks whether an entity is present and fires exactly one of two events. The direct reference is
 * looked at first, and the getter is asked only when that is empty.
 */
#include "combat/CombatConditionCheckEntityNull.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionCheckEntityNull::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionCheckEntityNull>(registry, "CombatConditionCheckEntityNull")
        .Execution()
        .Value("IsNull", &CombatConditionCheckEntityNull::IsNull)
        .Ref("entity", &CombatConditionCheckEntityNull::entity)
        .Ref("entityGetter", &CombatConditionCheckEntityNull::entityGetter)
        .Event("OnSuccess", &CombatConditionCheckEntityNull::OnSuccess)
        .Event("OnFail", &CombatConditionCheckEntityNull::OnFail);
}

void CombatConditionCheckEntityNull::OnExecute() {
    bool present = static_cast<bool>(entity);
    if (!present) {
        CombatEntityGetter* g = entityGetter.Get();
        // With no getter either, the entity counts as absent.
        present = g && g->Entity();
    }
    // With IsNull set and nothing found, present is false and success is true, so OnSuccess fires.
    bool success = IsNull ? !present : present;
    (success ? OnSuccess : OnFail).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
