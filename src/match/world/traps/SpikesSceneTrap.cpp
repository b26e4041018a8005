/*
 * Runs spikes on an endless timer that needs no player to set it off. StartTrap launches Cycle,
 * which plays the tweeners and turns IsDamaging on and off. The trigger callbacks report who
 * stands inside regardless of the phase, so presence and damage phase are tracked apart.
 */
#include "match/world/traps/SpikesSceneTrap.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/tween/UITweener.h"

namespace Quillory::Match {

namespace {
// An empty reference is skipped, so a trap may leave out some of its tweeners.
void Restart(Tweening::UITweener* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}
}  // namespace

void SpikesSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SpikesSceneTrap>("SpikesSceneTrap");
    AutoFields(b);
    b.Reference("moveTweener", &SpikesSceneTrap::moveTweener)
        .Reference("scaleTweener", &SpikesSceneTrap::scaleTweener)
        .Field("timeBetweenDamage", &SpikesSceneTrap::timeBetweenDamage)
        .Field("timeDamageInProgress", &SpikesSceneTrap::timeDamageInProgress)
        .Reference("color", &SpikesSceneTrap::color)
        .Reference("colorPre", &SpikesSceneTrap::colorPre);
}

void SpikesSceneTrap::StartTrap() {
    BaseAutoSceneTrap::StartTrap();
    // The spikes stay an obstacle for bots for the whole match.
    SetBotObstacle(true);
    // A second StartTrap begins again from the idle phase; two cycles at once would both write
    // IsDamaging.
    StopCoroutine(cycle_);
    cycle_ = StartCoroutine(Cycle());
}

// With the defaults, idle lasts 6.0 - 1.2 = 4.8 s, the warning 0.8 s, the rise 0.4 s and damage
// 2.0 s. Damage therefore first comes 6.0 s after the start and then every 8.0 s.
Engine::Routine SpikesSceneTrap::Cycle() {
    // A time between damage below the warning and rise gives a negative idle wait, which ends at once.
    const Engine::WaitForSeconds idle(timeBetweenDamage - kIdleCut);
    // The waits are awaited by address on each pass, which works because they live in the
    // coroutine's frame for as long as it runs.
    const Engine::WaitForSeconds damaging(timeDamageInProgress);
    const Engine::WaitForSeconds step(kStep);
    IsDamaging = false;
    co_await &idle;
    for (;;) {
        Restart(colorPre.Get());
        co_await &step;
        co_await &step;
        Restart(moveTweener.Get());
        Restart(scaleTweener.Get());
        Restart(color.Get());
        co_await &step;
        IsDamaging = true;
        co_await &damaging;
        // Nothing is awaited between the reversal and the clearing of IsDamaging, so sinking
        // spikes are already harmless.
        if (auto* t = moveTweener.Get()) t->PlayReverse();
        if (auto* t = color.Get()) t->PlayReverse();
        IsDamaging = false;
        co_await &idle;
    }
}

void SpikesSceneTrap::OnTriggerEnter(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(true, e);
}

void SpikesSceneTrap::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(false, e);
}

void SpikesSceneTrap::OnDestroy() {
    StopCoroutine(cycle_);
    BaseAutoSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match
