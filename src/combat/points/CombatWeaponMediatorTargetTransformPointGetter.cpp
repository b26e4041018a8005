/*
 * Aims past a weapon's target so that a muzzle set forward of the aim point does not overshoot it.
 * PointNode follows the weapon to its target's main transform, and Point starts from that node and
 * pushes outward along the ground. A link missing on the way gives a null node and the zero
 * vector.
 */
#include "combat/points/CombatWeaponMediatorTargetTransformPointGetter.h"

#include "combat/CombatFields.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatWeaponMediatorTargetTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatWeaponMediatorTargetTransformPointGetter>(registry,
                                                           "CombatWeaponMediatorTargetTransformPointGetter")
        .Component()
        .Ref("weapon", &CombatWeaponMediatorTargetTransformPointGetter::weapon)
        .Value("compensateShootPointPosition",
               &CombatWeaponMediatorTargetTransformPointGetter::compensateShootPointPosition);
}

Engine::Transform* CombatWeaponMediatorTargetTransformPointGetter::PointNode() {
    ICombatWeaponTargetSource* s = Source();
    IDamageable* t = s ? s->TargetDamageable() : nullptr;
    return t ? t->mainTransform() : nullptr;
}

glm::vec3 CombatWeaponMediatorTargetTransformPointGetter::Point() {
    Engine::Transform* node = PointNode();
    if (!node) return glm::vec3(0);
    const glm::vec3 target = node->position();
    // A non-null node already proves that Source() is not null, so s needs no check of its own.
    ICombatWeaponTargetSource* s = Source();
    Engine::Transform* shoot = s->ShootPoint();
    Engine::Transform* aim = s->AimPoint();
    if (!compensateShootPointPosition || !shoot || !aim || !(shoot->localPosition().z > 0)) return target;
    glm::vec3 dir = target - aim->position();
    dir.y = 0;
    if (dir == glm::vec3(0)) {
        dir = aim->forward();
        dir.y = 0;
    }
    if (dir == glm::vec3(0)) return target;
    // The height stays the target's, as dir is flat. With aim at (0,1,0), target at (0,0,10) and
    // muzzle z 1.5, the result is (0,0,11.6).
    return target + glm::normalize(dir) * (shoot->localPosition().z + 0.1f);
}

}  // namespace CombatConstructionSystem
