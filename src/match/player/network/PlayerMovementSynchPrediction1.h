#pragma once
#include "match/player/network/PlayerMovementSynch.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Extrapolates along the movement at the speed measured between the last two packets.
class PlayerMovementSynchPrediction1 : public PlayerMovementSynch {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float positionPredictionTime = 0.5f;
    float teleportationThreshold = 5.0f;

    void ReceiveFrom(const PlayerStatePacket& packet, IStreamedPlayer* entity, ITargetable* target,
                     const PlayerMovementSynch* active) override;
    void UpdateMovement() override;
    void UpdateMovementBy(const PlayerSynchStream& stream) override;
    float Speed() const { return speed_; }

private:
    // The frame's step on the entity the guard let through (nothing without one).
    void MoveRemote(IStreamedPlayer* e);
    glm::vec3 lastReceived_{0.0f};
    float speed_ = -1.0f;
    double last_ = -1.0;
    double previous_ = -1.0;
};

}  // namespace Quillory::Match
