/*
 * Gives a part of a unit its own health and makes it a target. Executing it registers it with the
 * in-game targets and fills its health; from then on ApplyDamage lowers the health and fires the
 * events. A reset or the destruction takes it out of the targets again, and only after a reset can
 * it be executed afresh.
 */
#include "combat/damage/CombatDamagableEntityExecution.h"

#include "combat/CombatFields.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Cast.h"
#include "platform/engine/Text.h"

namespace CombatConstructionSystem {

void CombatDamagableEntityExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableEntityExecution>(registry, "CombatDamagableEntityExecution")
        .Execution()
        .Ref("myOwner", &CombatDamagableEntityExecution::myOwner)
        .Ref("damagableCollider", &CombatDamagableEntityExecution::damagableCollider)
        .Ref("aimPoint", &CombatDamagableEntityExecution::aimPoint)
        .Ref("targetMark", &CombatDamagableEntityExecution::targetMark)
        .Event("synchDamageExecution", &CombatDamagableEntityExecution::synchDamageExecution)
        .Value("maxHealth", &CombatDamagableEntityExecution::maxHealth)
        .Value("currentHealth", &CombatDamagableEntityExecution::currentHealth)
        .Value("hpBarYOffset", &CombatDamagableEntityExecution::hpBarYOffset)
        .Event("OnKilledEntity", &CombatDamagableEntityExecution::OnKilledEntity);
}

using Quillory::Match::InGameTargets;

void CombatDamagableEntityExecution::OnExecute() {
    // Repeated executions must not register the part twice or refill its health in mid-fight.
    if (started) return;
    if (InGameTargets* t = InGameTargets::Instance()) {
        t->AddTargetable(*this);
        // The collider is the key that leads back to this damageable, and Unregister removes it by
        // the same collider.
        if (Engine::Collider* c = damagableCollider.Get()) t->RegisterDamageable(*c, *this);
    }
    killed = false;
    currentHealth = maxHealth;
    started = true;
}

// May run twice, as when a reset is followed by destruction, or without any execution before it.
void CombatDamagableEntityExecution::Unregister() {
    if (InGameTargets* t = InGameTargets::Instance()) {
        t->RemoveTargetable(*this);
        if (Engine::Collider* c = damagableCollider.Get()) t->UnregisterDamageable(*c);
    }
}

void CombatDamagableEntityExecution::OnReset() {
    Unregister();
    // Lets the next execution register again. Health and killed stay as they are until then.
    started = false;
}

void CombatDamagableEntityExecution::OnDestroy() {
    Unregister();
    CombatExecution::OnDestroy();
}

std::string CombatDamagableEntityExecution::DamagableId() const {
    CombatDamageableGetter* g = myOwner.Get();
    IDamageable* owner = g ? g->Get() : nullptr;
    // The id is built on the owner's, so without an owner it is empty. An owner "p1" and
    // identifier 7 give "p1-d-7".
    if (!owner) return "";
    return Engine::Format("{0}-d-{1}", owner->DamagableId(), Identifier());
}

DamageableParameters CombatDamagableEntityExecution::Parameters() const {
    DamageableParameters p;
    // The functions below capture a reference instead of this, so they can outlive the call and
    // give 0 once it no longer resolves. They read the health when called, not a snapshot.
    Engine::Ref<CombatDamagableEntityExecution> self(const_cast<CombatDamagableEntityExecution*>(this));
    p.maxHealth = [self] {
        auto* e = self.Get();
        return e ? e->maxHealth : 0.0f;
    };
    p.currentHealth = [self] {
        auto* e = self.Get();
        return e ? e->currentHealth : 0.0f;
    };
    return p;
}

bool CombatDamagableEntityExecution::IsCanBeDamaged(IDamageDealer* dealer) const {
    CombatDamageableGetter* g = myOwner.Get();
    IDamageable* owner = g ? g->Get() : nullptr;
    // Its owner cannot damage it: the owner is the dealer itself or the dealer's damageable.
    if (dealer && owner && (Engine::Cast<IDamageable>(dealer) == owner || dealer->Damageable() == owner)) return false;
    // Without a dealer or an owner this alone decides.
    return !killed;
}

void CombatDamagableEntityExecution::ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* params) {
    // The details of the hit are stored before the damage is taken, so that handlers of either
    // event already read the current ones.
    lastDamage = amount;
    lastDealerId = dealer ? dealer->idDealer() : std::string();
    lastParams = params ? *params : DamageParams{};
    TakeDamageLocal(amount);
    // Fires after the health has changed, and so after OnKilledEntity when the hit kills.
    synchDamageExecution.Invoke(this, nullptr);
}

void CombatDamagableEntityExecution::TakeDamageLocal(float amount) {
    currentHealth -= amount;
    // The killed flag makes the event fire once per life. With 100 health and two hits of 60 the
    // health goes to 40, then -20, and the event fires; a further hit of 10 gives -30 and no
    // event. Health is not clamped at 0.
    if (currentHealth <= 0 && !killed) {
        killed = true;
        OnKilledEntity.Invoke(this, nullptr);
    }
}

glm::vec3 CombatDamagableEntityExecution::AimPoint() const {
    if (auto* a = aimPoint.Get()) return a->position();
    return transform()->position();
}

}  // namespace CombatConstructionSystem
