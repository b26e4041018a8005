/*
 * Places an activated particle entity and starts it, either at once or two frames later.
 * OnEntityActivated picks the parent from the point getter and the flags, may set the rotation,
 * then calls Play or hands the particle to the PlayAfterTwoFrames coroutine. Both a new delayed
 * activation and OnDestroy stop a wait that is still running, so at most one delayed play is
 * pending.
 */
#include "combat/particles/CombatParticleExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/particles/CombatParticle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatParticleExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatParticleExecution>(registry, "CombatParticleExecution")
        .EntityActivation()
        .Value("stickToTarget", &CombatParticleExecution::stickToTarget)
        .Value("setRotationPoint", &CombatParticleExecution::setRotationPoint)
        .Value("tieToMe", &CombatParticleExecution::tieToMe)
        .Value("waitTwoFramesBeforePlay", &CombatParticleExecution::waitTwoFramesBeforePlay);
}

void CombatParticleExecution::OnEntityActivated() {
    auto* particle = dynamic_cast<CombatParticle*>(LastActivatedEntity());
    if (!particle) {
        SubLogger().LogError("CombatParticle is null. Такого не должно быть!");
        return;
    }
    Engine::Transform* node = particle->transform();
    CombatTransformPointGetter* point = pointGetter.Get();
    Engine::Transform* pointNode = point ? point->PointNode() : nullptr;
    // setParentToPoint wins over stickToTarget. Without a point node, both pass a null parent.
    if (setParentToPoint) {
        node->SetParent(pointNode, true);
    } else if (stickToTarget) {
        node->SetParent(pointNode, true);
        // The local values are relative to the current parent, so they are zeroed only after the
        // parent has been set.
        node->SetLocalPosition(glm::vec3(0));
        node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    } else {
        node->SetParent(nullptr, true);
    }
    // Runs after the choice above, so it overrides the parent whichever branch was taken.
    if (tieToMe) node->SetParent(transform(), true);
    if (setRotationPoint && point) node->SetRotation(point->Rotation());

    if (!waitTwoFramesBeforePlay) {
        particle->Play();
        return;
    }
    if (delayedPlay.IsRunning()) StopCoroutine(delayedPlay);
    delayedPlay = {};
    // The object stays inactive during the wait; the coroutine switches it on just before Play.
    particle->gameObject()->SetActive(false);
    delayedPlay = StartCoroutine(PlayAfterTwoFrames(particle));
}

Engine::Routine CombatParticleExecution::PlayAfterTwoFrames(Engine::Ref<CombatParticle> particle) {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    CombatParticle* p = particle.Get();
    // The particle may have been destroyed or deactivated during the two frames, and then it must
    // not be switched on again.
    if (p && p->gameObject() && p->IsActivated()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    delayedPlay = {};
}

void CombatParticleExecution::OnDestroy() {
    if (delayedPlay.IsRunning()) StopCoroutine(delayedPlay);
    delayedPlay = {};
}

}  // namespace CombatConstructionSystem
