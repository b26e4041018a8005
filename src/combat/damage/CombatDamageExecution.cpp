/*
 * Delivers one hit: it finds a target through a getter, hands it an amount and a dealer, and
 * reports the outcome through two events. The gates run in a fixed order, ownership first, then
 * the getter reference, then the target, and each can end the run early. Of these exits only the
 * missing target raises the failure event. Taptic feedback and the reveals come after the damage
 * call.
 */
#include "combat/damage/CombatDamageExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatParametersHolder.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatDamageableKinds.h"
#include "core/platform/TapticImpacter.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/PropEntity.h"

namespace CombatConstructionSystem {

void CombatDamageExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageExecution>(registry, "CombatDamageExecution")
        .Execution()
        .Ref("damageableGetter", &CombatDamageExecution::damageableGetter)
        .Ref("raycastHitGetter", &CombatDamageExecution::raycastHitGetter)
        .Value("deanonMeOnDamage", &CombatDamageExecution::deanonMeOnDamage)
        .Value("deanonEnemyOnDamage", &CombatDamageExecution::deanonEnemyOnDamage)
        .Ref("dealerGetter", &CombatDamageExecution::dealerGetter)
        .Param("damage", &CombatDamageExecution::damage)
        .Value("needTapticFeedback", &CombatDamageExecution::needTapticFeedback)
        .Enum("tapticForce", &CombatDamageExecution::tapticForce, {1, 2, 3})
        .Value("dontIsMineWorkLocal", &CombatDamageExecution::dontIsMineWorkLocal)
        .Event("OnFailedApplyDamageEventExecution", &CombatDamageExecution::OnFailedApplyDamageEventExecution)
        .Event("OnSuccessApplyDamageEventExecution",
               &CombatDamageExecution::OnSuccessApplyDamageEventExecution);
}

void CombatDamageExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    // The parameter is initialised with this execution here, because OnExecute later reads the
    // amount from it with Value().
    damage.Initialize(this);
}

void CombatDamageExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // A unit without a network owner (a trap) deals environmental damage wherever it runs.
    if (owner && !DecideOwnership().isOwner) return;
    CombatDamageableGetter* getter = damageableGetter.Get();
    if (!getter) {
        Log("damageableGetter missing reference!");
        return;
    }
    IDamageable* target = getter->Get();
    if (!target) {
        OnFailedApplyDamageEventExecution.Invoke(this, nullptr);
        return;
    }
    auto* prop = dynamic_cast<Quillory::Match::PropEntity*>(target);
    // A prop gets the hit point and normal before ApplyDamage, so they are already set when the
    // damage arrives. Without a raycastHitGetter the damage still goes through.
    if (prop) {
        if (CombatRaycastHitGetter* hits = raycastHitGetter.Get()) {
            const CombatCollisionHit h = hits->Get();
            prop->SetHitData(h.point, h.normal);
        }
    }
    ICombatPlayerEntity* me = dynamic_cast<ICombatPlayerEntity*>(unit);
    bool critical = false;
    if (me) {
        float v = 0;
        auto* holder = dynamic_cast<ICombatParametersHolder*>(unit);
        // Critical needs a holder, a successful lookup and a value of exactly 1.0; 0.5 or 2.0
        // gives a normal hit, and so does a unit that is no player entity.
        critical = holder && holder->GetCombatParameterValue("Critical", v) && v == 1.0f;
    }
    const float amount = damage.Value();
    IDamageDealer* dealer = owner;
    // A set dealerGetter replaces the network owner even when it returns null, so the target can
    // receive a null dealer.
    if (CombatDamageDealerGetter* dg = dealerGetter.Get()) dealer = dg->Get();
    DamageParams params;
    params.isCritical = critical;
    target->ApplyDamage(amount, dealer, &params);
    Log(Engine::Format("Damage to: {0} damage:{1}", target->DamagableId(), amount));
    // Feedback is for the local player's own unit, and hitting a prop gives none.
    if (needTapticFeedback && unit && unit->IsLocalPlayer() && !prop) {
        Core::TapticImpacter::TapticHit(static_cast<int32_t>(tapticForce));
    }
    OnSuccessApplyDamageEventExecution.Invoke(this, nullptr);
    if (deanonMeOnDamage && me) me->RevealFromGrass();
    if (deanonEnemyOnDamage) {
        if (ICombatPlayerEntity* enemy = CombatDamageableKinds::AsPlayer(target)) enemy->RevealFromGrass();
    }
}

}  // namespace CombatConstructionSystem
