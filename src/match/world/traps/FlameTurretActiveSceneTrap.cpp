/*
 * Runs the turret through two timed sequences, SwitchOn and SwitchOff, which share the handle
 * switch_ so that the newer one replaces the older. They change the look and the IsDamaging flag
 * at different moments, which leaves a warning time before the first damage and a short burn after
 * the switch-off. Trigger callbacks independently keep the list of locally controlled entities,
 * and the inherited tick reads both the list and the flag.
 */
#include "match/world/traps/FlameTurretActiveSceneTrap.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/MaterialLibrary.h"

namespace Quillory::Match {

void FlameTurretActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<FlameTurretActiveSceneTrap>("FlameTurretActiveSceneTrap");
    ActiveFields(b);
    b.Reference("activeAnimator", &FlameTurretActiveSceneTrap::activeAnimator)
        .Setter("flameDot",
                [](FlameTurretActiveSceneTrap& t, const Engine::Json& j) {
                    // ReadDots takes an array, so the single object is wrapped in one. If nothing
                    // is read, flameDot keeps its default.
                    const auto dots = Quillory::Abilities::DotsController::ReadDots(Engine::Json::array({j}),
                                                                                    "FlameTurretActiveSceneTrap");
                    if (!dots.empty()) t.flameDot = dots.front();
                })
        .Field("damageMulti", &FlameTurretActiveSceneTrap::damageMulti)
        .Field("timeBeforeActivation", &FlameTurretActiveSceneTrap::timeBeforeActivation)
        .Setter("scaleTweener", Quillory::UI::RefList(&FlameTurretActiveSceneTrap::scaleTweener))
        .Reference("mainRenderer", &FlameTurretActiveSceneTrap::mainRenderer)
        .Setter("defaultMaterial",
                [](FlameTurretActiveSceneTrap& t, const Engine::Json& j) {
                    if (j.is_string()) t.defaultMaterial = Render::MaterialLibrary::Load(j.get<std::string>());
                })
        .Setter("activeMaterial",
                [](FlameTurretActiveSceneTrap& t, const Engine::Json& j) {
                    if (j.is_string()) t.activeMaterial = Render::MaterialLibrary::Load(j.get<std::string>());
                })
        .Setter("idleParticles", Quillory::UI::RefList(&FlameTurretActiveSceneTrap::idleParticles))
        .Setter("activeParticles", Quillory::UI::RefList(&FlameTurretActiveSceneTrap::activeParticles));
}

void FlameTurretActiveSceneTrap::PlayAll(const std::vector<Engine::Ref<Particles::ParticleSystem>>& list, bool on) {
    for (const auto& p : list) {
        if (auto* ps = p.Get()) on ? ps->Play() : ps->Stop();
    }
}

void FlameTurretActiveSceneTrap::SetTube(bool on) {
    if (auto* a = activeAnimator.Get()) a->SetBool("tube_active", on);
}

void FlameTurretActiveSceneTrap::SetMaterial(const std::shared_ptr<Render::Material>& m) {
    // A material that was not configured is null and leaves the renderer as it is.
    if (auto* r = mainRenderer.Get(); r && m) r->SetSharedMaterial(m);
}

void FlameTurretActiveSceneTrap::OnFirstFrame() {
    SetMaterial(defaultMaterial);
    SetTube(false);
    PlayAll(idleParticles, true);
}

bool FlameTurretActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    // Cancels a pending SwitchOff, which would otherwise clear IsDamaging and empty the list while
    // the trap is armed.
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOn());
    return true;
}

void FlameTurretActiveSceneTrap::Deactivate() {
    BaseActiveSceneTrap::Deactivate();
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOff());
}

Engine::Routine FlameTurretActiveSceneTrap::SwitchOn() {
    // The cancelled SwitchOff may not have reached its own reset, so the flag could still be true
    // from the last run.
    IsDamaging = false;
    co_await Engine::WaitForSeconds(timeBeforeActivation);
    SetMaterial(activeMaterial);
    SetTube(true);
    PlayAll(idleParticles, false);
    PlayAll(activeParticles, true);
    for (const auto& t : scaleTweener) {
        if (auto* tw = t.Get()) {
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    }
    // The flames show before they hurt: with the defaults the look changes after 0.8 seconds and
    // damage is allowed after 0.8 + 0.4 = 1.2.
    co_await Engine::WaitForSeconds(kArmingStep);
    IsDamaging = true;
}

Engine::Routine FlameTurretActiveSceneTrap::SwitchOff() {
    // IsDamaging stays as it was during this wait, so a burning turret can still hurt for 0.4
    // seconds after Deactivate.
    co_await Engine::WaitForSeconds(kSwitchOffStep);
    IsDamaging = false;
    for (size_t i = EntitiesInside.size(); i-- > 0;) {
        // One exit report may remove several entries, since destroyed ones are dropped too, so the
        // index can lie past the end.
        if (i >= EntitiesInside.size()) continue;
        OnMyPlayerOrBotInDamageCollider(false, EntitiesInside[i].Get());
    }
    // TrackEntity ignores a null entity, so handles of destroyed entities may still be listed
    // after the walk.
    EntitiesInside.clear();
    // Clearing the list directly bypasses the stop inside TrackEntity, so the damage loop is
    // stopped here.
    if (damageRoutine_.IsRunning()) StopCoroutine(damageRoutine_);
    SetMaterial(defaultMaterial);
    SetTube(false);
    PlayAll(activeParticles, false);
    PlayAll(idleParticles, true);
}

void FlameTurretActiveSceneTrap::OnHit(PlayerBaseEntity& victim) {
    // The turret passes itself as the source of the burn, next to the direct damage of the tick.
    Quillory::Abilities::DotsController::Of(*world()).ApplyDot(&victim, flameDot, this);
}

void FlameTurretActiveSceneTrap::OnTriggerEnter(Engine::Collider* other) {
    // Entities controlled elsewhere are filtered out, so each client lists just its own player and
    // bots.
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(true, e);
}

void FlameTurretActiveSceneTrap::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* e = MyEntityOf(other)) OnMyPlayerOrBotInDamageCollider(false, e);
}

void FlameTurretActiveSceneTrap::OnDestroy() {
    StopCoroutine(switch_);
    BaseActiveSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match
