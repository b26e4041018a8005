#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// Water that slows the local player by a walk-speed buff while it stands in it.
class WaterSlowDownCollider : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kSlowMultiplier = 0.7f;
    static constexpr const char* kBuffId = "FarmMoveBuff";

    int32_t BuffHandle() const { return handle_; }
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    PlayerBaseEntity* LocalPlayerOf(Engine::Collider* other) const;
    int32_t handle_ = -1;
};

}  // namespace Quillory::Match
