/*
 * Declares the one-shot collision check and the steps a subclass can replace: Detection picks what
 * to run, HitReceived handles an incoming hit and TryAccept decides whether it counts. Other
 * components read the outcome through LastHit or LastHitDamageable, or subscribe to HitAccepted.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatFields.h"
#include "combat/damage/CombatCollisionDetection.h"
#include "combat/damage/CombatCollisionHit.h"
#include "combat/damage/CombatDamageableTypeFilter.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Event.h"

namespace CombatConstructionSystem {

// Runs a detection once from the execution's pose and reacts to the hits it accepts.
class CombatCollisionCheckExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The template fields this block shares with the blocks built on it.
    template <class T>
    static CombatFields<T> BindFields(CombatFields<T> f) {
        // The binder is taken and returned by value, so a derived class can append its own fields
        // to the chain.
        f.Execution();
        f.Ref("collisionDetectionComponent", &CombatCollisionCheckExecution::collisionDetectionComponent)
            .Event("OnCollisionEventExecution", &CombatCollisionCheckExecution::OnCollisionEventExecution)
            .Event("OnFailCollisionEventExecution", &CombatCollisionCheckExecution::OnFailCollisionEventExecution)
            .Value("moveEntityToHitPoint", &CombatCollisionCheckExecution::moveEntityToHitPoint)
            .Ref("collisionDamageableFilter", &CombatCollisionCheckExecution::collisionDamageableFilter);
        return f;
    }
    Engine::Ref<CombatCollisionDetection> collisionDetectionComponent;
    CombatEventExecution OnCollisionEventExecution{"OnCollision"};
    CombatEventExecution OnFailCollisionEventExecution{"OnFailCollisionEventExecution"};
    bool moveEntityToHitPoint = false;
    // Carries the hit record, which OnCollisionEventExecution is not given, and is raised right
    // after it.
    Engine::Event<const CombatCollisionHit&> HitAccepted;
    // Optional; with no filter the base TryAccept accepts each hit it is given.
    Engine::Ref<CombatDamageableTypeFilter> collisionDamageableFilter;

    virtual void HitReceived(const CombatCollisionHit& hit);
    virtual bool TryAccept(const CombatCollisionHit& hit);
    // Refers to the live field, so a caller that needs the hit beyond the next one must copy it.
    const CombatCollisionHit& LastHit() const { return lastHit; }
    IDamageable* LastHitDamageable() const;
    void AddHitAccepted(const Engine::EventKey& k, std::function<void(const CombatCollisionHit&)> h) {
        HitAccepted.Add(k, std::move(h)).Detach();
    }
    void RemoveHitAccepted(const Engine::EventKey& k) { HitAccepted.Remove(k); }

protected:
    void OnExecute() override;
    void OnReset() override { pending = false; }
    virtual CombatCollisionDetection* Detection() const { return collisionDetectionComponent.Get(); }

    // Empty until the first hit. OnReset leaves it alone, so the last hit stays readable after a
    // reset.
    CombatCollisionHit lastHit;
    bool pending = false;
};

}  // namespace CombatConstructionSystem
