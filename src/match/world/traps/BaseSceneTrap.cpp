/*
 * Keeps what all scene traps share: who stands in the damage volume, the routine that hurts them,
 * the sounds, and the trap's entry among the match's damage dealers. A collider is resolved to a
 * player entity, and a derived trap passes its entries and exits to TrackEntity, which starts the
 * virtual DamagePlayerRoutine for the first entity and stops it when the list is empty.
 * Registration as a dealer is left to the derived traps, while OnDestroy takes it back.
 */
#include "match/world/traps/BaseSceneTrap.h"

#include <algorithm>

#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

BaseSceneTrap::Statics& BaseSceneTrap::S() {
    return Engine::World::Current().Statics<BaseSceneTrap>();
}

void BaseSceneTrap::Awake() {
    Engine::TakeUnset(links, world()->Statics<BaseSceneTrap>().defaults, &Links::setBotObstacleActive);
}

void BaseSceneTrap::OnDestroy() {
    UnregisterAsDealer();
}

Engine::Transform* BaseSceneTrap::mainTransform() const {
    return transform();
}

std::string BaseSceneTrap::GetDealerId() const {
    // Identifier 7 gives "trap-7". Traps left at the default -1 all get "trap--1" and so share one
    // dealer entry, unless a derived class overrides the id.
    return "trap-" + std::to_string(_identifierComponent);
}

PlayerBaseEntity* BaseSceneTrap::EntityOf(Engine::Collider* collider) const {
    auto* targets = InGameTargets::Of(*world());
    if (!targets || !collider) return nullptr;
    // The targets also hold damageables that need not be player entities; the cast turns those
    // into null.
    return dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(collider));
}

PlayerBaseEntity* BaseSceneTrap::MyEntityOf(Engine::Collider* collider) const {
    PlayerBaseEntity* e = EntityOf(collider);
    return e && e->IsMine() ? e : nullptr;
}

std::vector<PlayerBaseEntity*> BaseSceneTrap::Inside() const {
    std::vector<PlayerBaseEntity*> out;
    for (const auto& r : EntitiesInside) {
        if (auto* e = r.Get()) out.push_back(e);
    }
    return out;
}

void BaseSceneTrap::OnMyPlayerOrBotInDamageCollider(bool, PlayerBaseEntity*) {}

// An exit removes one matching entry, so an entity listed twice needs two exits before it is gone.
// A null entity returns before the cleanup of destroyed entries.
void BaseSceneTrap::TrackEntity(bool entered, PlayerBaseEntity* entity) {
    if (!entity) return;
    if (entered) {
        // No test for a duplicate: an entity reported twice is listed twice.
        EntitiesInside.emplace_back(entity);
        // The running test keeps one loop per trap however many entities enter. The routine is
        // virtual, so the derived trap decides what a tick does.
        if (!damageRoutine_.IsRunning()) damageRoutine_ = StartCoroutine(DamagePlayerRoutine());
        return;
    }
    auto it = std::find_if(EntitiesInside.begin(), EntitiesInside.end(),
                           [entity](const auto& r) { return r.Get() == entity; });
    if (it != EntitiesInside.end()) EntitiesInside.erase(it);
    // Entities destroyed meanwhile count as gone.
    EntitiesInside.erase(std::remove_if(EntitiesInside.begin(), EntitiesInside.end(),
                                        [](const auto& r) { return !r.Get(); }),
                         EntitiesInside.end());
    if (EntitiesInside.empty() && damageRoutine_.IsRunning()) {
        StopCoroutine(damageRoutine_);
        damageRoutine_ = {};
    }
}

// Does no damage and ends after one frame; traps that hurt override it.
Engine::Routine BaseSceneTrap::DamagePlayerRoutine() {
    co_await Engine::NextFrame{};
}

void BaseSceneTrap::PlayActivateSound() {
    if (hasActivateSound) Audio::AudioSystem::Of(*world()).PlayOneShot(activateEventPath, transform()->position());
}

void BaseSceneTrap::PlayDeactivateSound() {
    if (hasDeactivateSound) Audio::AudioSystem::Of(*world()).PlayOneShot(deactivateEventPath, transform()->position());
}

void BaseSceneTrap::StartLoopSound() {
    if (!hasActivateSound) return;
    const auto state = loop_.GetPlaybackState();
    // Starting a second instance would overwrite the handle in loop_, and StopLoopSound could no
    // longer reach the first.
    if (state == Audio::PlaybackState::Playing || state == Audio::PlaybackState::Starting) return;
    loop_ = Audio::AudioSystem::Of(*world()).CreateInstance(activateEventPath);
    loop_.AttachTo(gameObject());
    loop_.Start();
    loop_.Release();
}

void BaseSceneTrap::StopLoopSound() {
    if (!hasActivateSound || loop_.GetPlaybackState() != Audio::PlaybackState::Playing) return;
    loop_.Stop(Audio::StopMode::AllowFadeout);
    loop_.Release();
}

void BaseSceneTrap::SoundOnActivate() {
    if (isLoopTrapSound) {
        StartLoopSound();
    } else {
        PlayActivateSound();
    }
}

// A looping trap can do both here: fade its loop out and play the one-shot.
void BaseSceneTrap::SoundOnDeactivate() {
    if (isLoopTrapSound) StopLoopSound();
    if (hasDeactivateSound) PlayDeactivateSound();
}

void BaseSceneTrap::PlayDamageSound() {
    if (hasDamageSound) Audio::AudioSystem::Of(*world()).PlayOneShot(damageEventPath, transform()->position());
}

void BaseSceneTrap::SetBotObstacle(bool on) {
    Engine::Component* o = botDynamicObstacle.Get();
    if (o && links.setBotObstacleActive) links.setBotObstacleActive(*o, on);
}

void BaseSceneTrap::RegisterAsDealer() {
    auto* targets = InGameTargets::Of(*world());
    if (!targets) return;
    // Traps that share a dealer id resolve to the first one registered.
    if (targets->GetDealerById(GetDealerId())) return;
    targets->RegisterDealer(*this);
    // Set just for the trap that took the id. A later trap with the same id keeps false, and its
    // UnregisterAsDealer returns at once.
    registeredDealer_ = true;
}

void BaseSceneTrap::UnregisterAsDealer() {
    if (!registeredDealer_) return;
    registeredDealer_ = false;
    auto* targets = InGameTargets::Of(*world());
    // Only the trap that holds the id gives it up, so a surviving trap of the id stays resolvable.
    if (targets && targets->GetDealerById(GetDealerId()) == this) targets->UnregisterDealer(GetDealerId());
}

}  // namespace Quillory::Match
