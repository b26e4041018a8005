/*
 * Starts a saw's movement at StartTrap, at once or through a coroutine that waits first, and
 * passes trigger contacts to the damage code of the base class.
 */
#include "match/world/traps/SawSceneTrap.h"

#include "platform/animation/LegacyAnimation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Match {

void SawSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SawSceneTrap>("SawSceneTrap");
    AutoFields(b);
    b.Reference("movingAnimation", &SawSceneTrap::movingAnimation)
        .Field("needDelay", &SawSceneTrap::needDelay)
        .Field("delay", &SawSceneTrap::delay);
}

void SawSceneTrap::PlayMove() {
    if (auto* a = movingAnimation.Get()) a->Play();
}

void SawSceneTrap::StartTrap() {
    BaseAutoSceneTrap::StartTrap();
    // Comes before everything but the base start, so an inactive saw gets no movement, damage flag
    // or bot obstacle here.
    if (!gameObject()->activeInHierarchy()) return;
    if (needDelay) {
        delay_ = StartCoroutine(DelayRoutine());
    } else {
        PlayMove();
    }
    // Outside both branches on purpose of timing: with needDelay and delay 1.0 the saw stands
    // still for a second but is already an obstacle to bots.
    IsDamaging = true;
    SetBotObstacle(true);
}

Engine::Routine SawSceneTrap::DelayRoutine() {
    co_await Engine::WaitForSeconds(delay);
    PlayMove();
}

void SawSceneTrap::OnTriggerEnter(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(true, e);
}

void SawSceneTrap::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(false, e);
}

void SawSceneTrap::OnDestroy() {
    // Drops a pending delay, so that PlayMove is not called after the teardown.
    StopCoroutine(delay_);
    BaseAutoSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match
