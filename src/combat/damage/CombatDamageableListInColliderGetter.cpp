/*
 * Collects the damageables whose colliders an upward sphere cast from the start point hits. Bind
 * prepares the radius parameter and the layer mask. Collect, called by Refresh in the base class,
 * turns hits into damageables through InGameTargets and skips killed, filtered, repeated and, if
 * asked, hidden ones. The base then applies the exclusions and the cap.
 */
#include "combat/damage/CombatDamageableListInColliderGetter.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/damage/CombatLineOfSight.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace CombatConstructionSystem {

void CombatDamageableListInColliderGetter::Register(Engine::ComponentRegistry& registry) {
    // BindFields registers the shared fields and returns the builder still typed for this class,
    // so its own fields can be chained after them.
    CombatDamageableListGetter::BindFields(Fields<CombatDamageableListInColliderGetter>(registry, "CombatDamageableListInColliderGetter"))
        .Ref("startPointGetter", &CombatDamageableListInColliderGetter::startPointGetter)
        .Value("additionalRayCastChecking", &CombatDamageableListInColliderGetter::additionalRayCastChecking)
        .Value("radius", &CombatDamageableListInColliderGetter::radius)
        .Param("radiusParam", &CombatDamageableListInColliderGetter::radiusParam)
        .Value("listHitLayerMask", &CombatDamageableListInColliderGetter::listHitLayerMask);
}

void CombatDamageableListInColliderGetter::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatDamageableListGetter::Bind(unit, entity);
    radiusParam.Initialize(this);
    layerMask = Engine::LayerMask::GetMask(listHitLayerMask);
}

void CombatDamageableListInColliderGetter::Collect() {
    list.clear();
    // A cap of 0 visits nothing, so the cast is skipped and the list stays empty.
    if (maxTargets == 0) return;
    auto* targets = Quillory::Match::InGameTargets::Instance();
    if (!targets) return;
    const float r = radius >= 0 ? radius : radiusParam.Value();
    const glm::vec3 start = startPointGetter ? startPointGetter->Point() : transform()->position();
    const auto hits = Engine::Physics::SphereCastAll(start, r, glm::vec3(0, 1, 0), Engine::Physics::Infinity,
                                                     Engine::Physics::DefaultRaycastLayers);
    // The list keeps the order of the hits with no sort by distance, so a cap takes the first ones
    // the cast returned.
    for (const auto& hit : hits) {
        IDamageable* d = targets->GetDamageableByCollider(hit.collider.Get());
        if (!d || d->IsKilled() || !Passes(d)) continue;
        // A damageable with several colliders is listed once.
        if (std::find(list.begin(), list.end(), d) != list.end()) continue;
        // Only this test uses layerMask; the cast above uses the default raycast layers.
        if (additionalRayCastChecking && !CombatLineOfSight::Clear(*d, start, layerMask)) continue;
        list.push_back(d);
    }
}

}  // namespace CombatConstructionSystem
