#pragma once
#include "match/player/network/PlayerMovementSynch.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Predicts the target from the packet's age and approaches a tenth of the gap per frame.
class PlayerMovementSynchAdaptive : public PlayerMovementSynch {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float positionSyncSpeedMultiplier = 0.85f;
    float rotationSyncSpeedMultiplier = 1.0f;
    float positionPredictionMultiplier = 2.5f;
    float teleportationThreshold = 5.0f;

    void ReceiveFrom(const PlayerStatePacket& packet, IStreamedPlayer* entity, ITargetable* target,
                     const PlayerMovementSynch* active) override;
    void UpdateMovement() override;
    void UpdateMovementBy(const PlayerSynchStream& stream) override;

private:
    // The frame's step on the entity the guard let through (nothing without one).
    void MoveRemote(IStreamedPlayer* e);
    float distance_ = 0.0f;
    glm::vec3 movement_{0.0f};
};

}  // namespace Quillory::Match
