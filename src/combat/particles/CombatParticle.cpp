/*
 * Plays a combat effect made of particles, clips and a sound, then deactivates it when its
 * lifetime ends. Play either starts the visuals directly or hands the viewer to the visual handle,
 * and then starts a coroutine for the remaining time. That coroutine undoes the display through
 * the same route, while OnDisable and OnDestroy cover an effect that is cut short.
 */
#include "combat/particles/CombatParticle.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/particles/CanShowCharacterParticle.h"
#include "matchbase/IDamageable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"

namespace CombatConstructionSystem {

void CombatParticle::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatParticle>(registry, "CombatParticle")
        .Entity()
        .Value("hideByLayer", &CombatParticle::hideByLayer)
        .Ref("particleSystem", &CombatParticle::particleSystem)
        .Refs("swfClips", &CombatParticle::swfClips)
        .Value("lifeTime", &CombatParticle::lifeTime)
        .Ref("showParticleChecker", &CombatParticle::showParticleChecker)
        .Value("removeAfterOnDisable", &CombatParticle::removeAfterOnDisable)
        .Value("explosionEventPath", &CombatParticle::explosionEventPath);
}

float CombatParticle::LifeTime() {
    // The result is cached, so later changes to the clips or lifeTime don't count until Awake
    // clears the flag.
    if (lifeTimeComputed) return computedLifeTime;
    float t = lifeTime;
    CanShowCharacterParticle* checker = showParticleChecker.Get();
    Particles::ParticleSystem* ps = checker ? checker->System() : particleSystem.Get();
    // A non-looping system shortens the lifetime: 5 configured and 2 of duration give 2. A looping
    // one keeps the configured value.
    if (ps && !ps->main.loop) t = std::min(lifeTime, ps->main.duration);
    for (const auto& clip : swfClips) {
        if (auto* c = clip.Get(); c && c->frameRate() > 0.0f) {
            // 90 frames at 30 per second last 3 seconds, and the longest clip then outlasts a
            // shorter lifetime of 2. The rate check above prevents a division by zero.
            longestClip = std::max(longestClip, static_cast<float>(c->frameCount()) / c->frameRate());
        }
    }
    computedLifeTime = std::max(t, longestClip);
    lifeTimeComputed = true;
    return computedLifeTime;
}

// A target that is a combat unit takes precedence; the cast gives null for other targets, and the
// own unit is used.
CombatUnit* CombatParticle::ViewerUnit() const {
    if (auto* unit = dynamic_cast<CombatUnit*>(Target())) return unit;
    return GetCombatUnit();
}

void CombatParticle::Play() {
    CombatUnit* viewer = ViewerUnit();
    if (handleNeedShowObject) {
        // The handle shows the effect only while the viewer's player is visible here.
        if (ICombatVisualHandle* handle = VisualHandle()) handle->Attach(viewer);
    } else {
        // The checker replaces the particle system only; clips and sound below play either way.
        if (auto* checker = showParticleChecker.Get()) {
            checker->Show(viewer);
        } else if (auto* ps = particleSystem.Get()) {
            ps->Play();
        }
        for (const auto& clip : swfClips) {
            if (auto* c = clip.Get()) c->Play(true);
        }
        if (!explosionEventPath.empty()) {
            Audio::AudioSystem::Current().PlayOneShot(explosionEventPath, transform()->position());
        }
    }
    // Playing again restarts the lifetime.
    if (lifetimeRoutine.IsRunning()) StopCoroutine(lifetimeRoutine);
    // Cleared first, so that a lifetime of 0 or less doesn't leave the old handle behind.
    lifetimeRoutine = {};
    const float t = LifeTime();
    // Without a positive lifetime no timer runs, and the effect stays active until something else
    // ends it.
    if (t > 0.0f) lifetimeRoutine = StartCoroutine(WaitAndDeactivate(t));
}

Engine::Routine CombatParticle::WaitAndDeactivate(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Deactivate();
    lifetimeRoutine = {};
    // Mirrors the branch in Play, so the effect is hidden by whichever side showed it.
    if (handleNeedShowObject) {
        if (ICombatVisualHandle* handle = VisualHandle()) handle->Detach(false);
    } else {
        HideChecker();
    }
}

void CombatParticle::HideChecker() {
    if (auto* checker = showParticleChecker.Get()) checker->Hide();
}

void CombatParticle::Awake() {
    // The visibility handle drives the particle system's object unless another one is named.
    if (handleNeedShowObject && hideByLayer && !visualHandleGameObject) {
        if (auto* ps = particleSystem.Get()) visualHandleGameObject = ps->gameObject();
    }
    CombatEntity::Awake();
    lifeTimeComputed = false;
}

void CombatParticle::OnDisable() {
    CombatEntity::OnDisable();
    // The base handling above runs regardless; the cleanup below depends on this setting.
    if (!removeAfterOnDisable) return;
    // The timer may already have deactivated the effect, so this avoids a second Deactivate.
    if (IsActivated()) Deactivate();
    lifetimeRoutine = {};
    HideChecker();
}

// Cleans up whatever removeAfterOnDisable says, unlike OnDisable.
void CombatParticle::OnDestroy() {
    if (IsActivated()) Deactivate();
    lifetimeRoutine = {};
    HideChecker();
}

}  // namespace CombatConstructionSystem
