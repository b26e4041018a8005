#pragma once
#include <cstdint>
#include <string>

#include "engine/WorldTable.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Audio {

enum class PlaybackState : int32_t { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };
enum class StopMode : int32_t { AllowFadeout = 0, Immediate = 1 };

class AudioSystem;

// Handle of one event instance of a world's audio system. A default handle, a freed instance, a
// handle whose world is gone and a handle used while another world is current all do nothing and
// read as stopped.
class EventInstance {
public:
    EventInstance() = default;

    bool IsValid() const;
    uint64_t Id() const { return id_; }
    void Start() const;
    void Stop(StopMode mode) const;
    // The instance is freed once it has stopped (at once when it is not playing).
    void Release() const;
    PlaybackState GetPlaybackState() const;
    void SetParameterByName(const std::string& name, float value) const;
    // The instance follows the object's position.
    void AttachTo(Engine::GameObject* object) const;

    bool operator==(const EventInstance&) const = default;

private:
    friend class AudioSystem;
    EventInstance(Engine::WorldId world, uint64_t id) : world_(world), id_(id) {}
    AudioSystem* System() const;

    Engine::WorldId world_;  // by id: the handle may outlive its world
    uint64_t id_ = 0;
};

}  // namespace Audio
