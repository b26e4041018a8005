/*
 * Runs the lobby's music and plays a fixed one-shot for each interface event. Awake publishes the
 * controller, clears leftover audio, applies the sound options, starts the music and then
 * subscribes to the shared SoundTriggers. Those handlers call the same Play methods that other
 * code can reach through Instance. OnDestroy fades the music out and removes the subscriptions.
 */
#include "core/sounds/InLobbyInterfaceSoundsController.h"

#include "core/settings/Settings.h"
#include "core/sounds/SoundTriggers.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::Sound {

InLobbyInterfaceSoundsController* InLobbyInterfaceSoundsController::Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<InLobbyInterfaceSoundsController>().instance.Get() : nullptr;
}

void InLobbyInterfaceSoundsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InLobbyInterfaceSoundsController>("InLobbyInterfaceSoundsController")
        .Field("lobbyMusicEventPath", &InLobbyInterfaceSoundsController::lobbyMusicEventPath);
}

void InLobbyInterfaceSoundsController::Play(const char* path) { Audio::AudioSystem::Current().PlayOneShot(path); }

void InLobbyInterfaceSoundsController::PlayButtonSound(ButtonSoundType soundType) {
    // NoSound matches neither branch, so a button of that type stays silent, as does any value
    // outside the enum.
    if (soundType == ButtonSoundType::Back) {
        PlayButtonBack();
    } else if (soundType == ButtonSoundType::Default) {
        PlayButtonClick();
    }
}

void InLobbyInterfaceSoundsController::Awake() {
    world()->Statics<InLobbyInterfaceSoundsController>().instance = this;
    auto& audio = Audio::AudioSystem::Of(*world());
    // This has to come before the lobby music is started, or it would stop that as well. The mutes
    // are also set before Start, so disabled music is not heard briefly at the beginning.
    audio.StopAll();
    if (!Core::Settings::MusicEnabled().Value()) audio.SetMusicMuted(true);
    if (!Core::Settings::SoundsEnabled().Value()) audio.SetSoundsMuted(true);
    music_ = audio.CreateInstance(lobbyMusicEventPath);
    music_.Start();

    auto& t = Core::SoundTriggers::Get();
    // Each handler captures this, so all of them are collected in subscriptions_ and removed
    // together in OnDestroy.
    subscriptions_.Add(t.deferredItemChanged, [this](int32_t id) { OnDeferredItemChanged(id); });
    subscriptions_.Add(t.battlePassLevelUp, [this] { PlayBattlePassNewLevel(); });
    subscriptions_.Add(t.battlePassTokensChanged, [this](int32_t) { PlayBattlePassProgressUp(); });
    subscriptions_.Add(t.slidesDragEnd, [this] { PlaySlidesSwipe(); });
    subscriptions_.Add(t.catGalleryCatSelected, [this] { PlaySelectNewPlayer(); });
    subscriptions_.Add(t.catsGalleryCatSelected, [this] { PlayGalleryPlayerSwipe(); });
}

void InLobbyInterfaceSoundsController::OnDestroy() {
    music_.Stop(Audio::StopMode::AllowFadeout);
    music_.Release();
    auto& slot = world()->Statics<InLobbyInterfaceSoundsController>().instance;
    if (slot == this) slot.Reset();
    subscriptions_.RemoveAll();
}

void InLobbyInterfaceSoundsController::OnDeferredItemChanged(int32_t itemId) {
    // Two ids share the currency sound, the other three have one each, and an id not listed here
    // makes no sound.
    if (itemId == 1001 || itemId == 2001) PlayCurrencyAdd();
    if (itemId == 3003) PlayTrophyRoadProgressUp();
    if (itemId == 3001) PlayChestProgressUp();
    if (itemId == 6003) PlayGalleryStatsNew();
}

}  // namespace Quillory::Sound
