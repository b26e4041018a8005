/*
 * Declares a component that is an execution, a damageable and a targetable at once, so the same
 * object can be started, hit and aimed at. Its health belongs to it alone, while the owner serves
 * for the id and for refusing the owner's own hits. The last hit is kept for handlers of the
 * events.
 */
#pragma once
#include <string>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A destructible part of a unit (a shield, a turret) that registers itself as a target.
class CombatDamagableEntityExecution : public CombatExecution, public IDamageable, public Quillory::Match::ITargetable {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> myOwner;
    Engine::Ref<Engine::Collider> damagableCollider;
    Engine::Ref<Engine::Transform> aimPoint;
    Engine::Ref<Engine::GameObject> targetMark;
    CombatEventExecution synchDamageExecution{"synchDamageExecution"};
    float maxHealth = 0;
    // Set from maxHealth on execution, so a configured value lasts only until then.
    float currentHealth = 0;
    float hpBarYOffset = 0;
    CombatEventExecution OnKilledEntity{"OnKilledEntity"};

    // Changes the health and may fire OnKilledEntity, but neither records the dealer nor fires
    // synchDamageExecution; ApplyDamage does those around it.
    void TakeDamageLocal(float amount);
    float LastDamage() const { return lastDamage; }
    const std::string& LastDealerId() const { return lastDealerId; }
    bool Started() const { return started; }

    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override;
    DamageableParameters Parameters() const override;
    void ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* parameters) override;
    bool IsCanBeDamaged(IDamageDealer* dealer) const override;

    // The part is its own damageable. The const_cast is needed because the interface hands out a
    // mutable pointer from a const method.
    IDamageable* Damageable() const override { return const_cast<CombatDamagableEntityExecution*>(this); }
    void EnableTargetMark(bool on) override {
        if (auto* m = targetMark.Get()) m->SetActive(on);
    }
    glm::vec3 AimPoint() const override;

    void OnDestroy() override;

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    void Unregister();

    bool killed = false;
    // Separate from killed: a killed part stays started, and so registered, until the reset.
    bool started = false;
    float lastDamage = 0;
    std::string lastDealerId;
    DamageParams lastParams;
};

}  // namespace CombatConstructionSystem
