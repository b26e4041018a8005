#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/WorldTable.h"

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
    // Places the instance once (and stops following an attached object).
    void Set3DAttributes(const glm::vec3& position) const;
    // The parameter's last set value (0 when never set or the instance is gone).
    float GetParameterByName(const std::string& name) const;
    // The event path ("" once the instance is gone).
    std::string GetPath() const;

    bool operator==(const EventInstance&) const = default;

private:
    friend class AudioSystem;
    EventInstance(Engine::WorldId world, uint64_t id) : world_(world), id_(id) {}
    AudioSystem* System() const;

    Engine::WorldId world_;  // by id: the handle may outlive its world
    uint64_t id_ = 0;
};

}  // namespace Audio
