/*
 * Starts a damage over time from configured parameters. Bind ties the four parameters to this
 * execution; OnExecute, on the owning client only, reads their current values into a Dot and
 * passes it with the target and the dealer to the world's DotsController. Some of the parameters
 * can also be looked up by name.
 */
#include "combat/abilities/CombatDotExecution.h"

#include "abilities/DotsController.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatDotExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDotExecution>(registry, "CombatDotExecution")
        .Execution()
        .Ref("_damageableGetter", &CombatDotExecution::_damageableGetter)
        .Enum("dotType", &CombatDotExecution::dotType, {0, 1, 2})
        .Param("damage", &CombatDotExecution::damage)
        .Param("activeTime", &CombatDotExecution::activeTime)
        .Param("startDelay", &CombatDotExecution::startDelay)
        .Param("dotsDelay", &CombatDotExecution::dotsDelay)
        .Value("particleEffect", &CombatDotExecution::particleEffect)
        .Value("particleEffectEnemy", &CombatDotExecution::particleEffectEnemy)
        .Value("markType", &CombatDotExecution::markType);
}

void CombatDotExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    damage.Initialize(this);
    activeTime.Initialize(this);
    startDelay.Initialize(this);
    dotsDelay.Initialize(this);
}

// An unknown name sets `value` to 0 and returns false. "StartDelay" counts as unknown here,
// although OnExecute does use that parameter.
bool CombatDotExecution::GetCombatParameterValue(const std::string& name, float& value) {
    const CombatParameter* p = name == "Damage"       ? &damage
                               : name == "ActiveTime" ? &activeTime
                               : name == "DotsDelay"  ? &dotsDelay
                                                      : nullptr;
    value = p ? p->Value() : 0;
    return p != nullptr;
}

void CombatDotExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // Without this check each client that executes the unit would start its own damage over time.
    if (!owner || !owner->IsMine()) return;
    Quillory::Abilities::Dot dot;
    dot.type = dotType;
    // The parameters are read once, at this moment; values that change later reach only the next
    // Dot.
    dot.damage = damage.Value();
    dot.timer = activeTime.Value();
    dot.startDelay = startDelay.Value();
    dot.timeBetweenDamage = dotsDelay.Value();
    // These are addresses of this component's members, not copies, so they are valid only as long
    // as the component lives.
    dot.effectForAllies = &particleEffect;
    dot.effectForEnemies = &particleEffectEnemy;
    dot.markType = markType;
    CombatDamageableGetter* g = _damageableGetter.Get();
    // A missing getter doesn't stop the call: the controller is then handed a null damageable.
    Quillory::Abilities::DotsController::Of(*world()).ApplyDot(g ? g->Get() : nullptr, dot, owner);
}

}  // namespace CombatConstructionSystem
