#pragma once

#include "match/player/weapons/WeaponComponentRangeTargets.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Keeps the damageables whose colliders are inside its trigger; one with several colliders stays
// until the last has left.
class WeaponComponentColliderRangeTargets : public WeaponComponentRangeTargets,
                                            public Engine::ITriggerReceiver {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    using IDamageable = CombatConstructionSystem::IDamageable;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    // The damageables inside; one whose colliders left the registry (destroyed) is dropped.
    std::vector<IDamageable*> GetTargets() override;

  private:
    // In order of entry, with the count of its colliders inside.
    struct Inside {
        Engine::RefTo<IDamageable> target;
        int32_t colliders = 0;
    };
    std::vector<Inside> inside_;
};

}  // namespace Quillory::Match
