/*
 * Turns match events into one-shot interface sounds. Awake publishes the controller, resets the
 * audio system and subscribes to ultimate points, and also to player spawns while no local player
 * exists. The spawn handler waits for the local player, then drops its own subscription and
 * listens to that player's ammunition instead. The tokens kept along the way let OnDestroy undo
 * the subscriptions, because the handlers capture this.
 */
#include "core/sounds/InGameInterfaceSoundsController.h"

#include "core/settings/Settings.h"
#include "core/sounds/ISoundEntity.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Core {

InGameInterfaceSoundsController* InGameInterfaceSoundsController::Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<InGameInterfaceSoundsController>().instance.Get() : nullptr;
}

void InGameInterfaceSoundsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InGameInterfaceSoundsController>("InGameInterfaceSoundsController")
        .Field("inGameMusicEventPath", &InGameInterfaceSoundsController::inGameMusicEventPath)
        .Field("noAmmoEventPath", &InGameInterfaceSoundsController::noAmmoEventPath)
        .Field("ultimatePointsAddEventPath", &InGameInterfaceSoundsController::ultimatePointsAddEventPath)
        .Field("ultimateFullEventPath", &InGameInterfaceSoundsController::ultimateFullEventPath)
        .Field("unreadyUltEventPath", &InGameInterfaceSoundsController::unreadyUltEventPath);
}

void InGameInterfaceSoundsController::Awake() {
    world()->Statics<InGameInterfaceSoundsController>().instance = this;
    auto& audio = Audio::AudioSystem::Of(*world());
    music_ = audio.CreateInstance(inGameMusicEventPath);
    auto& triggers = SoundTriggers::Get();
    ultimateToken_ = triggers.ultimatePointsChanged.Add(
        [this](float p, float m, UltimatePointsReason r) { OnUltimatePoints(p, m, r); }).Detach();
    audio.StopAll();
    // The options are applied one way here: a disabled one mutes its group, while an enabled one
    // leaves the current mute state as it is.
    if (!Settings::MusicEnabled().Value()) audio.SetMusicMuted(true);
    if (!Settings::SoundsEnabled().Value()) audio.SetSoundsMuted(true);
    if (!SoundTriggers::LocalPlayer()) {
        spawnToken_ = triggers.anyPlayerSpawned.Add([this](ISoundEntity* e) { OnAnyPlayerSpawned(e); }).Detach();
    }
}

void InGameInterfaceSoundsController::OnAnyPlayerSpawned(ISoundEntity* entity) {
    // The event is raised for other players and bots too; the subscription stays in place until
    // the local player turns up.
    if (!entity || !entity->IsLocalPlayer()) return;
    SoundTriggers::Get().anyPlayerSpawned.Remove(spawnToken_);
    spawnToken_ = 0;
    player_ = entity;
    // ISoundEntity is not itself a component, so the cast finds the component side of the same
    // object. The Ref made from it can tell when the object is gone, which the raw pointer cannot.
    playerRef_ = dynamic_cast<Engine::Component*>(entity);
    ammoToken_ = entity->SoundEvents().ammoDepleted.Add([this] { PlayNoAmmo(); }).Detach();
}

ISoundEntity* InGameInterfaceSoundsController::LivePlayer() const { return playerRef_ ? player_ : nullptr; }

void InGameInterfaceSoundsController::OnDestroy() {
    music_.Stop(Audio::StopMode::AllowFadeout);
    music_.Release();
    auto& slot = world()->Statics<InGameInterfaceSoundsController>().instance;
    if (slot == this) slot.Reset();
    auto& triggers = SoundTriggers::Get();
    triggers.ultimatePointsChanged.Remove(ultimateToken_);
    // Handlers must not outlive this component.
    if (spawnToken_) triggers.anyPlayerSpawned.Remove(spawnToken_);
    // If the player is already gone, its event went with it and there is nothing to unsubscribe
    // from.
    if (ISoundEntity* p = LivePlayer()) p->SoundEvents().ammoDepleted.Remove(ammoToken_);
}

void InGameInterfaceSoundsController::OnUltimatePoints(float points, float maximum, UltimatePointsReason reason) {
    // The flag keeps the full sound from repeating while the points stay at the maximum. With a
    // maximum of 100, a non-passive change to 60 plays the add sound and clears the flag, reaching
    // 100 plays the full sound, and another report of 100 is silent. A passive change below the
    // maximum makes no sound and leaves the flag alone.
    if (points == maximum) {
        if (!ultimateFullPlayed_) {
            ultimateFullPlayed_ = true;
            PlayUltimateFull();
        }
    } else if (reason != UltimatePointsReason::Passive) {
        ultimateFullPlayed_ = false;
        PlayUltimatePointsAdd();
    }
}

void InGameInterfaceSoundsController::PlayUnreadyUltimate() { Audio::AudioSystem::Current().PlayOneShot(unreadyUltEventPath); }
// A direct call bypasses ultimateFullPlayed_, which is checked in OnUltimatePoints.
void InGameInterfaceSoundsController::PlayUltimateFull() { Audio::AudioSystem::Current().PlayOneShot(ultimateFullEventPath); }
void InGameInterfaceSoundsController::PlayUltimatePointsAdd() {
    Audio::AudioSystem::Current().PlayOneShot(ultimatePointsAddEventPath);
}
void InGameInterfaceSoundsController::PlayNoAmmo() { Audio::AudioSystem::Current().PlayOneShot(noAmmoEventPath); }

}  // namespace Core
