/*
 * Finds targets afresh on every call by casting an oriented box through the physics scene and
 * mapping the colliders it hits to damageables. Nothing is kept between calls, so the result
 * follows the component's current position and rotation.
 */
#include "match/player/weapons/WeaponComponentBoxCastRangeTargets.h"

#include <algorithm>

#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

void WeaponComponentBoxCastRangeTargets::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WeaponComponentBoxCastRangeTargets>("WeaponComponentBoxCastRangeTargets")
        .Field("boxCenter", &WeaponComponentBoxCastRangeTargets::boxCenter)
        .Field("boxSize", &WeaponComponentBoxCastRangeTargets::boxSize)
        .Field("showBoxInEditor", &WeaponComponentBoxCastRangeTargets::showBoxInEditor);
}

std::vector<CombatConstructionSystem::IDamageable*> WeaponComponentBoxCastRangeTargets::GetTargets() {
    std::vector<CombatConstructionSystem::IDamageable*> found;
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return found;
    const Engine::Transform* t = transform();
    // boxCenter is local and turns with the component. The cast starts half a depth behind that
    // centre and travels half a depth: with boxSize.z of 4 it starts 2 behind and ends on the
    // centre.
    const glm::vec3 start = t->position() + t->rotation() * boxCenter - t->forward() * (boxSize.z / 2);
    for (const auto& hit : Engine::Physics::BoxCastAll(start, boxSize / 2.0f, t->forward(), t->rotation(),
                                                       boxSize.z * 0.5f, Engine::Physics::AllLayers)) {
        auto* d = targets->GetDamageableByCollider(hit.collider.Get());
        // Several colliders can belong to one damageable; without the search it would be listed,
        // and hit, once per collider.
        if (d && std::find(found.begin(), found.end(), d) == found.end()) found.push_back(d);
    }
    return found;
}

}  // namespace Quillory::Match
