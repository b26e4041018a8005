#pragma once
#include <glm/glm.hpp>

#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The stand-in target of the developer fire button: counts as dead while the button is off.
class FakeTarget : public Engine::Behaviour,
                   public CombatConstructionSystem::IDamageable,
                   public ITargetable {
  public:
    struct Statics {
        Engine::Ref<FakeTarget> instance;
    };
    static Statics& S();
    static void Register(Engine::ComponentRegistry& registry);
    // The shared fake target, created on first use, moved to the position.
    static FakeTarget* Place(glm::vec3 position);

    Engine::Event<CombatConstructionSystem::IDamageable*> KilledDamagable;

    void OnDestroy() override;
    std::string DamagableId() const override { return "FakeTarget"; }
    bool IsKilled() const override;
    bool IsCanBeDamaged(CombatConstructionSystem::IDamageDealer*) const override { return true; }
    void ApplyDamage(float, CombatConstructionSystem::IDamageDealer*,
                     const CombatConstructionSystem::DamageParams*) override {}
    Engine::Transform* mainTransform() const override { return transform(); }
    glm::vec3 AimPoint() const override;
    CombatConstructionSystem::IDamageable* Damageable() const override {
        return const_cast<FakeTarget*>(this);
    }
    void EnableTargetMark(bool) override {}
};

}  // namespace Quillory::Match
