/*
 * Plays one configured event after a delay, on request or from Awake or Start if so flagged. Play
 * checks the music option and starts a coroutine, which creates and starts the instance once the
 * delay has passed.
 */
#include "core/sounds/PlaySound.h"

#include "core/settings/Settings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {

void PlaySound::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlaySound>("PlaySound")
        .Field("playSoundEventPath", &PlaySound::playSoundEventPath)
        .Field("_playOnAwake", &PlaySound::_playOnAwake)
        .Field("_playOnStart", &PlaySound::_playOnStart)
        .Field("delay", &PlaySound::delay);
}

void PlaySound::Awake() {
    if (_playOnAwake) Play();
}

void PlaySound::Start() {
    if (_playOnStart) Play();
}

void PlaySound::Play() {
    if (!Settings::MusicEnabled().Value()) return;
    routine_ = StartCoroutine(PlayAfterDelay());
}

Engine::Routine PlaySound::PlayAfterDelay() {
    co_await Engine::WaitForSeconds(delay);
    instance_ = Audio::AudioSystem::Current().CreateInstance(playSoundEventPath);
    instance_.Start();
    // Released straight after starting, but the handle is kept so that Stop can still fade the
    // sound out.
    instance_.Release();
}

void PlaySound::Stop() {
    // Cancelling the coroutine first keeps a sound that is still waiting out its delay from
    // starting after Stop.
    if (routine_) StopCoroutine(routine_);
    instance_.Stop(Audio::StopMode::AllowFadeout);
}

void PlaySound::OnDestroy() {
    instance_.Release();
    instance_.Stop(Audio::StopMode::Immediate);
}

}  // namespace Core
