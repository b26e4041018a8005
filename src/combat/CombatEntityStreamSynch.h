#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "matchbase/StreamedPoseLimits.h"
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
    static constexpr float kMaxCoordinate = Quillory::Match::StreamedPoseLimits::kMaxCoordinate;
    static bool InRange(float v) { return Quillory::Match::StreamedPoseLimits::InRange(v); }
    static bool InRange(glm::vec3 v) { return Quillory::Match::StreamedPoseLimits::InRange(v); }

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
