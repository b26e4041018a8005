#pragma once
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/realtime/RealtimeValue.h"

namespace Engine {
class Transform;
}

namespace CombatConstructionSystem {

// Writes an entity's continuous state into its unit's stream on the owner and reproduces it on
// the other clients.
class CombatEntityStreamSynch : public Engine::Behaviour {
public:
    // No coordinate, displacement or yaw of a real match comes near this: a payload beyond it is refused.
    static constexpr float kMaxCoordinate = 1e6f;
    static bool InRange(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }
    static bool InRange(glm::vec3 v) { return InRange(v.x) && InRange(v.y) && InRange(v.z); }

    Engine::Transform* CachedTransform() const { return transform(); }

    virtual int32_t ValuesCount() const { return 0; }
    virtual Realtime::RealtimeList Collect() { return {}; }
    virtual void Receive(const Realtime::RealtimeList& /*values*/) {}
    // Called once per value index with the entity's payload (entity id first, then the values).
    virtual void Apply(int32_t /*index*/, const Realtime::RealtimeList& /*payload*/, double /*messageTime*/) {}
    virtual void RemoteUpdate() {}
    virtual void ResetState() {}
    virtual void ResumeSynch() {
        stopped = false;
        started = true;
    }
    virtual void StopSynch() { stopped = true; }

    bool IsStopped() const { return stopped; }
    bool IsStarted() const { return started; }

private:
    bool stopped = false;
    bool started = true;
};

}  // namespace CombatConstructionSystem
