#pragma once
#include <string>

#include "platform/audio/EventInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// One sound or music event on an object, played after a delay while the music option is on.
class PlaySound : public Engine::Behaviour {
public:
    std::string playSoundEventPath;
    bool _playOnAwake = false;
    bool _playOnStart = false;
    float delay = 0.0f;  // seconds of scaled time

    static void Register(Engine::ComponentRegistry& registry);

    void Play();
    void Stop();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine PlayAfterDelay();
    Audio::EventInstance instance_;
    Engine::RoutineHandle routine_;
};

}  // namespace Core
