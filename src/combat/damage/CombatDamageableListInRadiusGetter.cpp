/*
 * Lists the damageables whose main transform lies within a horizontal distance of the start point.
 * Candidates come from InGameTargets, narrowed by the type filter's kinds when there is one, and
 * then go through the killed, filter, distance and optional line-of-sight tests. With a cap of 1
 * or more they are sorted by distance. Refresh in the base class keeps that order when it removes
 * items, so the capped count covers the nearest ones left.
 */
#include "combat/damage/CombatDamageableListInRadiusGetter.h"

#include <algorithm>
#include <utility>

#include "combat/CombatFields.h"
#include "combat/damage/CombatLineOfSight.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/physics/LayerMask.h"

namespace CombatConstructionSystem {

void CombatDamageableListInRadiusGetter::Register(Engine::ComponentRegistry& registry) {
    CombatDamageableListGetter::BindFields(Fields<CombatDamageableListInRadiusGetter>(registry, "CombatDamageableListInRadiusGetter"))
        .Ref("startPointGetter", &CombatDamageableListInRadiusGetter::startPointGetter)
        .Value("radius", &CombatDamageableListInRadiusGetter::radius)
        .Param("radiusParam", &CombatDamageableListInRadiusGetter::radiusParam)
        .Value("drawRadiusSphere", &CombatDamageableListInRadiusGetter::drawRadiusSphere)
        .Value("additionalRayCastChecking", &CombatDamageableListInRadiusGetter::additionalRayCastChecking)
        .Value("listHitLayerMask", &CombatDamageableListInRadiusGetter::listHitLayerMask);
}

void CombatDamageableListInRadiusGetter::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatDamageableListGetter::Bind(unit, entity);
    radiusParam.Initialize(this);
    layerMask = Engine::LayerMask::GetMask(listHitLayerMask);
}

void CombatDamageableListInRadiusGetter::Collect() {
    list.clear();
    if (maxTargets == 0) return;
    auto* targets = Quillory::Match::InGameTargets::Instance();
    if (!targets) return;
    std::vector<IDamageable*> candidates;
    if (CombatDamageableTypeFilter* f = damageableFilter.Get()) {
        // The kind flags only narrow the candidates; Passes below still runs the full check, team
        // rules included.
        candidates = targets->EnumerateDamageables(f->player, f->mob, f->props);
    } else {
        for (auto* t : targets->DamageablesList()) candidates.push_back(t ? t->Damageable() : nullptr);
    }
    const float r = radius >= 0 ? radius : radiusParam.Value();
    const glm::vec3 start = startPointGetter ? startPointGetter->Point() : transform()->position();
    std::vector<std::pair<float, IDamageable*>> found;
    for (IDamageable* d : candidates) {
        if (!d || d->IsKilled() || !d->mainTransform() || !Passes(d)) continue;
        const glm::vec3 p = d->mainTransform()->position();
        // Height is ignored: from (0, 0, 0) a target at (3, 10, 4) gives 9 + 16 = 25 and is just
        // inside a radius of 5.
        const float dx = p.x - start.x, dz = p.z - start.z;
        const float sqr = dx * dx + dz * dz;
        // The negated comparison also skips a NaN distance, which would break the ordering the
        // sort below relies on.
        if (!(r * r >= sqr)) continue;
        if (additionalRayCastChecking && !CombatLineOfSight::Clear(*d, start, layerMask)) continue;
        found.emplace_back(sqr, d);
    }
    if (maxTargets >= 1) {
        // Equal distances keep their candidate order. Without a cap every item is visited, and the
        // list stays in candidate order.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (const auto& [k, d] : found) list.push_back(d);
}

}  // namespace CombatConstructionSystem
