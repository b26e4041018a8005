/*
 * Accumulates the time a target stays in sight and reports it through events. OnExecute switches
 * the tracking on, and Update then hands each frame's time to Track until a reset. Track first
 * settles whether the target is a new one, then whether it can be seen.
 */
#include "combat/damage/CombatTargetHandlerExecution.h"

#include "combat/CombatFields.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace CombatConstructionSystem {

void CombatTargetHandlerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTargetHandlerExecution>(registry, "CombatTargetHandlerExecution")
        .Execution()
        .Ref("_targetGetter", &CombatTargetHandlerExecution::_targetGetter)
        .Ref("rayOriginTransform", &CombatTargetHandlerExecution::rayOriginTransform)
        .Event("onTargetChanged", &CombatTargetHandlerExecution::onTargetChanged)
        .Event("onTick", &CombatTargetHandlerExecution::onTick)
        .Event("onTargetReachableChange", &CombatTargetHandlerExecution::onTargetReachableChange)
        .Value("checkRayReachable", &CombatTargetHandlerExecution::checkRayReachable)
        .Value("listHitLayerMask", &CombatTargetHandlerExecution::listHitLayerMask);
}

void CombatTargetHandlerExecution::OnExecute() {
    running = true;
    // The names are turned into a mask here, so a change to the list takes effect at the next run.
    layerMask = Engine::LayerMask::GetMask(listHitLayerMask);
}

void CombatTargetHandlerExecution::Update() {
    if (running) Track(Engine::Time::deltaTime());
}

void CombatTargetHandlerExecution::Track(float dt) {
    CombatTargetGetter* g = _targetGetter.Get();
    Quillory::Match::ITargetable* t = g ? g->Get() : nullptr;
    // hasCurrent makes the first tracked frame count as a change even when the getter yields null.
    if (!hasCurrent || t != current.Get()) {
        current = TargetableRef(g ? g->Get() : nullptr);
        hasCurrent = true;
        onTargetChanged.Invoke(this, nullptr);
        // The frame of a change adds no time and sends no tick; both begin with the next frame on
        // the same target.
        return;
    }
    if (!t) {
        timeInTarget = 0;
        return;
    }
    if (checkRayReachable) {
        Engine::Transform* origin = rayOriginTransform.Get();
        const glm::vec3 o = origin ? origin->position() : transform()->position();
        const glm::vec3 to = t->AimPoint() - o;
        const float length = glm::length(to);
        bool visible = false;
        Engine::RaycastHit hit;
        // The length test keeps the division from dividing by zero. The ray reaches 1000 units
        // rather than ending at the aim point, and its first hit decides: a wall in front hides
        // the target.
        if (length > 0 && Engine::Physics::Raycast(o, to / length, hit, 1000, layerMask)) {
            auto* targets = Quillory::Match::InGameTargets::Instance();
            // The target's own damageable is checked first, since otherwise a null from the lookup
            // would equal a missing one and count as visible.
            visible =
                targets && t->Damageable() && targets->GetDamageableByCollider(hit.collider.Get()) == t->Damageable();
        }
        if (visible) {
            // Frames out of sight add nothing but keep the sum: with frames of 0.02, seen, hidden,
            // seen adds 0.04.
            timeInTarget += dt;
        } else {
            onTargetReachableChange.Invoke(this, nullptr);
        }
    } else {
        timeInTarget += dt;
    }
    onTick.Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
