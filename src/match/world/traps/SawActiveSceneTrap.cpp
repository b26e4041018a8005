/*
 * Drives a switched saw through coroutines and tweener callbacks. Activate starts SwitchOn, which
 * shows the active look, starts the outward run and arms the damage after a wait; the end of that
 * run calls back into the class to start the return run. Deactivate starts SwitchOff, which ends
 * the spin and the damage a moment later. Both routines share the handle switch_, so starting
 * either one first stops the other. Trigger events pass the entities found by MyEntityOf to the
 * damage code of the base class.
 */
#include "match/world/traps/SawActiveSceneTrap.h"

#include <cmath>

#include "core/tools/IRotator.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/MaterialLibrary.h"

namespace Quillory::Match {

void SawActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SawActiveSceneTrap>("SawActiveSceneTrap");
    ActiveFields(b);
    // 0 is Left and 1 is Right. With another number neither branch of OnFirstFrame or SwitchOn
    // matches, so the saw would spin and hurt without running.
    b.Setter("startSide",
             [](SawActiveSceneTrap& s, const Engine::Json& j) { s.startSide = static_cast<SawStartSide>(j.get<int32_t>()); })
        .Reference("sawRotator", &SawActiveSceneTrap::sawRotator)
        .Reference("movingLeftTweener", &SawActiveSceneTrap::movingLeftTweener)
        .Reference("movingRightTweener", &SawActiveSceneTrap::movingRightTweener)
        .Reference("movingLeftParticles", &SawActiveSceneTrap::movingLeftParticles)
        .Reference("movingRightParticles", &SawActiveSceneTrap::movingRightParticles)
        .Field("damageMulti", &SawActiveSceneTrap::damageMulti)
        .Field("timeBeforeActivation", &SawActiveSceneTrap::timeBeforeActivation)
        .Reference("mainRenderer", &SawActiveSceneTrap::mainRenderer)
        .Setter("defaultMaterial",
                [](SawActiveSceneTrap& s, const Engine::Json& j) {
                    // A value that is not a string leaves the pointer null, and SetMaterial then
                    // keeps the renderer's current material.
                    if (j.is_string()) s.defaultMaterial = Render::MaterialLibrary::Load(j.get<std::string>());
                })
        .Setter("activeMaterial", [](SawActiveSceneTrap& s, const Engine::Json& j) {
            if (j.is_string()) s.activeMaterial = Render::MaterialLibrary::Load(j.get<std::string>());
        });
}

// Changes only the sign of x, so the authored speed is kept: -90 becomes 90 for a right run, and
// 90 becomes -90 for a left run. A behaviour that is not an IRotator is left alone.
void SawActiveSceneTrap::SpinTowards(bool right) {
    auto* r = dynamic_cast<::Core::IRotator*>(sawRotator.Get());
    if (!r) return;
    glm::vec3 e = r->EulersPerSecond();
    e.x = right ? std::fabs(e.x) : -std::fabs(e.x);
    r->SetEulersPerSecond(e);
}

void SawActiveSceneTrap::SetMaterial(const std::shared_ptr<Render::Material>& m) {
    if (auto* r = mainRenderer.Get(); r && m) r->SetSharedMaterial(m);
}

void SawActiveSceneTrap::Run(Tweening::UITweener* t) {
    if (!t) return;
    // Rewound first because the same tweener plays again at the next activation, when it may
    // already stand at its end.
    t->ResetToBeginning();
    t->PlayForward();
}

void SawActiveSceneTrap::OnFirstFrame() {
    // Only the run that leaves the resting end is hooked, so the saw stops back at that end.
    // The tweeners may outlive the saw: they hold it by handle.
    SetMaterial(defaultMaterial);
    Engine::Ref<SawActiveSceneTrap> self(this);
    if (startSide == SawStartSide::Left) {
        if (auto* t = movingRightTweener.Get()) t->AddOnFinished([self] {
                if (auto* s = self.Get()) s->OnRightSideFinished();
            });
        SpinTowards(true);
    } else if (startSide == SawStartSide::Right) {
        if (auto* t = movingLeftTweener.Get()) t->AddOnFinished([self] {
                if (auto* s = self.Get()) s->OnLeftSideFinished();
            });
        SpinTowards(false);
    }
    // The blade rests until SwitchOn enables the rotator; the calls above only set its direction.
    if (auto* r = sawRotator.Get()) r->SetEnabled(false);
}

// Hooked only when startSide is Right: the outward run to the left has ended and the saw returns.
// The right tweener has no callback in that case, so the cycle ends there.
void SawActiveSceneTrap::OnLeftSideFinished() {
    if (auto* p = movingLeftParticles.Get()) p->Stop();
    if (auto* p = movingRightParticles.Get()) p->Play();
    Run(movingRightTweener.Get());
    SpinTowards(true);
}

void SawActiveSceneTrap::OnRightSideFinished() {
    if (auto* p = movingLeftParticles.Get()) p->Play();
    if (auto* p = movingRightParticles.Get()) p->Stop();
    Run(movingLeftTweener.Get());
    SpinTowards(false);
}

bool SawActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    // A refusal by the base class must leave a running switch routine untouched, so this check
    // comes before the stop.
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    // A SwitchOff still in its wait would otherwise finish later and turn the newly activated saw
    // off.
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOn());
    return true;
}

void SawActiveSceneTrap::Deactivate() {
    BaseActiveSceneTrap::Deactivate();
    // Stops a SwitchOn that is still waiting. With timeBeforeActivation 0.5 it would arm the
    // damage at 0.7 seconds; after a Deactivate at 0.3 the switch-off ends at 0.5, so the saw
    // would be left hurting while off.
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOff());
}

Engine::Routine SawActiveSceneTrap::SwitchOn() {
    // A SwitchOff stopped in its wait has not cleared the flag, so it is cleared here for the new
    // arming time.
    IsDamaging = false;
    if (auto* r = sawRotator.Get()) r->SetEnabled(true);
    if (startSide == SawStartSide::Right) {
        if (auto* p = movingLeftParticles.Get()) p->Play();
        if (auto* p = movingRightParticles.Get()) p->Stop();
        Run(movingLeftTweener.Get());
        SpinTowards(false);
    } else if (startSide == SawStartSide::Left) {
        if (auto* p = movingLeftParticles.Get()) p->Stop();
        if (auto* p = movingRightParticles.Get()) p->Play();
        Run(movingRightTweener.Get());
        SpinTowards(true);
    }
    SetMaterial(activeMaterial);
    co_await Engine::WaitForSeconds(timeBeforeActivation);
    // Adds to the authored wait: with timeBeforeActivation 0 the saw hurts after 0.2 seconds, with
    // 1.5 after 1.7.
    co_await Engine::WaitForSeconds(kArmingStep);
    IsDamaging = true;
}

Engine::Routine SawActiveSceneTrap::SwitchOff() {
    // The spin, the particles and the material change only after this wait, not at the Deactivate
    // call itself.
    co_await Engine::WaitForSeconds(kSwitchOffStep);
    if (auto* p = movingLeftParticles.Get()) p->Stop();
    if (auto* p = movingRightParticles.Get()) p->Stop();
    if (auto* r = sawRotator.Get()) r->SetEnabled(false);
    IsDamaging = false;
    SetMaterial(defaultMaterial);
}

// Sends the effects by trapID; a client that receives the call plays them on its own traps of that
// id through OnDamageEffects.
void SawActiveSceneTrap::OnHit(PlayerBaseEntity&) {
    if (SceneTrapSystem* s = SceneTrapSystem::Instance()) s->SendDamageEffects(trapID);
}

void SawActiveSceneTrap::OnTriggerEnter(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(true, e);
}

void SawActiveSceneTrap::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(false, e);
}

void SawActiveSceneTrap::OnDestroy() {
    // Stopped before the base teardown, so that no switch routine resumes on a saw that is being
    // taken down.
    StopCoroutine(switch_);
    BaseActiveSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match
