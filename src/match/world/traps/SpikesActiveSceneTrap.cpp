/*
 * Arms and disarms floor spikes on demand. Activate and Deactivate each stop the coroutine held in
 * switch_ before starting SwitchOn or SwitchOff, so the two never run side by side and the latest
 * call decides the outcome. Those coroutines write IsDamaging and show or hide the meshes after
 * their waits. The trigger callbacks run separately and only report to the base class which entity
 * entered or left.
 */
#include "match/world/traps/SpikesActiveSceneTrap.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void SpikesActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SpikesActiveSceneTrap>("SpikesActiveSceneTrap");
    ActiveFields(b);
    b.Setter("activeMesh", Quillory::UI::RefList(&SpikesActiveSceneTrap::activeMesh))
        .Setter("activeParticles", Quillory::UI::RefList(&SpikesActiveSceneTrap::activeParticles))
        .Field("damageMulti", &SpikesActiveSceneTrap::damageMulti)
        .Field("timeBeforeActivation", &SpikesActiveSceneTrap::timeBeforeActivation)
        .Setter("particlesOnActivation", Quillory::UI::RefList(&SpikesActiveSceneTrap::particlesOnActivation))
        .Setter("tweenersOnActivateion", Quillory::UI::RefList(&SpikesActiveSceneTrap::tweenersOnActivateion))
        .Setter("trapsForSound", Quillory::UI::RefList(&SpikesActiveSceneTrap::trapsForSound));
}

void SpikesActiveSceneTrap::ShowMesh(bool on) {
    for (const auto& m : activeMesh) {
        if (auto* go = m.Get()) go->SetActive(on);
    }
}

// The spikes start hidden, whatever state their meshes were saved in.
void SpikesActiveSceneTrap::OnFirstFrame() {
    ShowMesh(false);
}

// A refusal by the base class leaves everything here untouched, including a switch-off still in
// progress.
bool SpikesActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    // A SwitchOff still waiting from a quick off and on would otherwise hide the meshes and clear
    // IsDamaging under the newly armed trap.
    StopCoroutine(switch_);
    for (const auto& p : particlesOnActivation) {
        if (auto* ps = p.Get()) ps->Play();
    }
    for (const auto& t : tweenersOnActivateion) {
        if (auto* tw = t.Get()) {
            // Rewound first, so a tweener left at its end by the last activation plays its full
            // course again.
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    }
    switch_ = StartCoroutine(SwitchOn());
    for (const auto& t : trapsForSound) {
        if (auto* trap = t.Get()) trap->SoundOnActivate();
    }
    return true;
}

void SpikesActiveSceneTrap::Deactivate() {
    BaseActiveSceneTrap::Deactivate();
    // A SwitchOn still inside timeBeforeActivation must end here, or it would bring the spikes out
    // after the trap was switched off.
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOff());
    for (const auto& t : trapsForSound) {
        if (auto* trap = t.Get()) trap->SoundOnDeactivate();
    }
}

// IsDamaging goes on in the same step as the meshes, so the spikes do not hurt while still hidden.
// With timeBeforeActivation at 1.5, both happen about 1.5 s after arming.
Engine::Routine SpikesActiveSceneTrap::SwitchOn() {
    IsDamaging = false;
    co_await Engine::WaitForSeconds(timeBeforeActivation);
    for (const auto& p : activeParticles) {
        if (auto* ps = p.Get()) ps->Play();
    }
    IsDamaging = true;
    ShowMesh(true);
    const float start = Engine::Time::time();
    // The spikes stay out and damaging when this coroutine ends; in this class only SwitchOff
    // takes them back.
    if (!LifeTimeFromButton) co_return;
    while (Engine::Time::time() - start + 0.4f < LifeTime * 0.5f) co_await Engine::WaitForSeconds(0.0001f);
    Engine::Debug::Log("startTime: " + std::to_string(start) + " current: " + std::to_string(Engine::Time::time()));
}

Engine::Routine SpikesActiveSceneTrap::SwitchOff() {
    // IsDamaging is left alone during this wait and cleared in the same step that hides the
    // meshes, so spikes that were hurting match what is seen.
    co_await Engine::WaitForSeconds(kSwitchOffWait);
    ShowMesh(false);
    for (const auto& p : activeParticles) {
        if (auto* ps = p.Get()) ps->Stop();
    }
    IsDamaging = false;
}

void SpikesActiveSceneTrap::OnHit(PlayerBaseEntity&) {
    if (SceneTrapSystem* s = SceneTrapSystem::Instance()) s->SendDamageEffects(trapID);
}

// Both lists are emptied first, so a repeated run replaces the entries instead of doubling them.
// Children are matched by exact object name, so a renamed child is left out.
void SpikesActiveSceneTrap::Collect() {
    activeMesh.clear();
    activeParticles.clear();
    for (Engine::Transform* t : gameObject()->GetComponentsInChildren<Engine::Transform>(true)) {
        if (t->gameObject()->name() == "trap_spike_v2_light") activeMesh.emplace_back(t->gameObject());
    }
    for (auto* ps : gameObject()->GetComponentsInChildren<Particles::ParticleSystem>(true)) {
        if (ps->gameObject()->name() == "FireGlow") activeParticles.emplace_back(ps);
    }
}

// A collider for which MyEntityOf gives no entity is ignored.
void SpikesActiveSceneTrap::OnTriggerEnter(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(true, e);
}

void SpikesActiveSceneTrap::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(false, e);
}

void SpikesActiveSceneTrap::OnDestroy() {
    StopCoroutine(switch_);
    BaseActiveSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match
