#include "combat/particles/CombatParticle.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"

namespace CombatConstructionSystem {

float CombatParticle::LifeTime() {
    if (lifeTimeComputed) return computedLifeTime;
    float t = lifeTime;
    if (auto* ps = particleSystem.Get(); ps && !ps->main.loop) t = std::min(lifeTime, ps->main.duration);
    for (const auto& clip : swfClips) {
        if (auto* c = clip.Get(); c && c->frameRate() > 0.0f) {
            longestClip = std::max(longestClip, static_cast<float>(c->frameCount()) / c->frameRate());
        }
    }
    computedLifeTime = std::max(t, longestClip);
    lifeTimeComputed = true;
    return computedLifeTime;
}

void CombatParticle::Play() {
    if (auto* ps = particleSystem.Get()) ps->Play();
    for (const auto& clip : swfClips) {
        if (auto* c = clip.Get()) c->Play(true);
    }
    if (!explosionEventPath.empty()) {
        Audio::AudioSystem::Current().PlayOneShot(explosionEventPath, transform()->position());
    }
    // Playing again restarts the lifetime.
    if (lifetimeRoutine.IsRunning()) StopCoroutine(lifetimeRoutine);
    lifetimeRoutine = {};
    const float t = LifeTime();
    if (t > 0.0f) lifetimeRoutine = StartCoroutine(WaitAndDeactivate(t));
}

Engine::Routine CombatParticle::WaitAndDeactivate(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Deactivate();
    lifetimeRoutine = {};
}

void CombatParticle::Awake() {
    CombatEntity::Awake();
    lifeTimeComputed = false;
}

void CombatParticle::OnDisable() {
    CombatEntity::OnDisable();
    if (!removeAfterOnDisable) return;
    if (IsActivated()) Deactivate();
    lifetimeRoutine = {};
}

void CombatParticle::OnDestroy() {
    if (IsActivated()) Deactivate();
    lifetimeRoutine = {};
}

}  // namespace CombatConstructionSystem
