#pragma once
#include "combat/CombatEventExecution.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// The trigger through which an ability deals contact damage for its owner.
class DamageDealCollider : public Engine::Behaviour, public Engine::ITriggerReceiver {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    bool wasIgnoringProps = false;
    CombatConstructionSystem::CombatEventExecution OnColliderDamage{"OnDamaged"};

    // Called by the ability component that places the collider; the owner stands for the ability.
    void Setup(float damage, PlayerBaseEntity* abilityOwner) {
        damage_ = damage;
        owner_ = abilityOwner;
    }
    void OnTriggerEnter(Engine::Collider* other) override;

  private:
    float damage_ = 0;
    Engine::Ref<PlayerBaseEntity> owner_;
};

}  // namespace Quillory::Match
