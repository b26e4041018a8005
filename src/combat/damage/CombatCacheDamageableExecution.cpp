/*
 * Stores a damageable in a container in two ways: locally from the getter, or from an id that
 * arrives as a message argument and is looked up among the match targets. SendSynch writes the id
 * and ExecuteDirect reads it back as the first argument, so the two must agree on its form. An
 * empty id stands for no damageable on both sides.
 */
#include "combat/damage/CombatCacheDamageableExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/realtime/RealtimeValue.h"

namespace CombatConstructionSystem {

void CombatCacheDamageableExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCacheDamageableExecution>(registry, "CombatCacheDamageableExecution")
        .Execution()
        .Ref("damageableGetter", &CombatCacheDamageableExecution::damageableGetter)
        .Ref("container", &CombatCacheDamageableExecution::container);
}

void CombatCacheDamageableExecution::OnExecute() {
    CombatDamageableGetter* g = damageableGetter.Get();
    CombatDamageableContainer* c = container.Get();
    if (!g) SubLogger().LogError("targetGetter is Null!");
    if (!c) SubLogger().LogError("container is Null!");
    // A null from the getter is stored as well, replacing what the container held before.
    if (g && c) c->Store(g->Get());
}

void CombatCacheDamageableExecution::OnReset() {
    if (CombatDamageableContainer* c = container.Get()) {
        c->Store(nullptr);
    } else {
        SubLogger().LogError("container is Null!");
    }
}

void CombatCacheDamageableExecution::SendSynch() {
    CombatUnit* unit = GetCombatUnit();
    if (!unit) return;
    CombatDamageableGetter* g = damageableGetter.Get();
    IDamageable* d = g ? g->Get() : nullptr;
    unit->SendExecution(this, {d ? d->DamagableId() : std::string()});
}

void CombatCacheDamageableExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    SetExecuted(true);
    IDamageable* d = nullptr;
    // A malformed argument caches none.
    if (!args.empty() && args[0].Is(Realtime::ValueType::String) && !args[0].AsString().empty()) {
        if (auto* t = Quillory::Match::InGameTargets::Instance()) d = t->GetDamageableById(args[0].AsString());
    }
    // Fires before the store, so its listeners still find the container's old value; onExecuted
    // follows the store and is skipped when there is no container.
    onExecute.Invoke(this, nullptr);
    CombatDamageableContainer* c = container.Get();
    if (!c) {
        SubLogger().LogError("container is Null!");
        return;
    }
    c->Store(d);
    onExecuted.Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
