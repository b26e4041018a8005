#include "match/world/traps/SawActiveSceneTrap.h"

#include "match/world/traps/SceneTrapSystem.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void SawActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SawActiveSceneTrap>("SawActiveSceneTrap");
    ActiveFields(b);
    b.Setter("startSide",
             [](SawActiveSceneTrap& s, const Engine::Json& j) { s.startSide = static_cast<SawStartSide>(j.get<int32_t>()); })
        .Reference("sawRotator", &SawActiveSceneTrap::sawRotator)
        .Reference("movingLeftTweener", &SawActiveSceneTrap::movingLeftTweener)
        .Reference("movingRightTweener", &SawActiveSceneTrap::movingRightTweener)
        .Reference("movingLeftParticles", &SawActiveSceneTrap::movingLeftParticles)
        .Reference("movingRightParticles", &SawActiveSceneTrap::movingRightParticles)
        .Field("damageMulti", &SawActiveSceneTrap::damageMulti)
        .Field("timeBeforeActivation", &SawActiveSceneTrap::timeBeforeActivation);
}

void SawActiveSceneTrap::Run(Tweening::UITweener* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}

void SawActiveSceneTrap::OnFirstFrame() {
    // Only the run that leaves the resting end is hooked, so the saw stops back at that end.
    // The tweeners may outlive the saw: they hold it by handle.
    Engine::Ref<SawActiveSceneTrap> self(this);
    if (startSide == SawStartSide::Left) {
        if (auto* t = movingRightTweener.Get()) t->AddOnFinished([self] {
                if (auto* s = self.Get()) s->OnRightSideFinished();
            });
    } else if (startSide == SawStartSide::Right) {
        if (auto* t = movingLeftTweener.Get()) t->AddOnFinished([self] {
                if (auto* s = self.Get()) s->OnLeftSideFinished();
            });
    }
    if (auto* r = sawRotator.Get()) r->SetEnabled(false);
}

void SawActiveSceneTrap::OnLeftSideFinished() {
    if (auto* p = movingLeftParticles.Get()) p->Stop();
    if (auto* p = movingRightParticles.Get()) p->Play();
    Run(movingRightTweener.Get());
}

void SawActiveSceneTrap::OnRightSideFinished() {
    if (auto* p = movingLeftParticles.Get()) p->Play();
    if (auto* p = movingRightParticles.Get()) p->Stop();
    Run(movingLeftTweener.Get());
}

bool SawActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOn());
    return true;
}

void SawActiveSceneTrap::Deactivate() {
    BaseActiveSceneTrap::Deactivate();
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOff());
}

Engine::Routine SawActiveSceneTrap::SwitchOn() {
    IsDamaging = false;
    if (auto* r = sawRotator.Get()) r->SetEnabled(true);
    if (startSide == SawStartSide::Right) {
        if (auto* p = movingLeftParticles.Get()) p->Play();
        if (auto* p = movingRightParticles.Get()) p->Stop();
        Run(movingLeftTweener.Get());
    } else if (startSide == SawStartSide::Left) {
        if (auto* p = movingLeftParticles.Get()) p->Stop();
        if (auto* p = movingRightParticles.Get()) p->Play();
        Run(movingRightTweener.Get());
    }
    co_await Engine::WaitForSeconds(timeBeforeActivation);
    co_await Engine::WaitForSeconds(kArmingStep);
    IsDamaging = true;
}

Engine::Routine SawActiveSceneTrap::SwitchOff() {
    co_await Engine::WaitForSeconds(kSwitchOffStep);
    if (auto* p = movingLeftParticles.Get()) p->Stop();
    if (auto* p = movingRightParticles.Get()) p->Stop();
    if (auto* r = sawRotator.Get()) r->SetEnabled(false);
    IsDamaging = false;
}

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
    StopCoroutine(switch_);
    BaseActiveSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match
