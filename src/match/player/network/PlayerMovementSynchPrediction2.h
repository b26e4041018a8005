#pragma once
#include "match/player/network/PlayerMovementSynch.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Corrects the packet for its age, then predicts ahead at the measured speed.
class PlayerMovementSynchPrediction2 : public PlayerMovementSynch {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float positionSyncSpeedMultiplier = 1.0f;
    float rotationSyncSpeedMultiplier = 1.0f;
    float positionLagPredictionMultiplier = 2.5f;
    float positionPredictionTime = 0.5f;
    float teleportationThreshold = 5.0f;

    void ReceiveFrom(const PlayerStatePacket& packet, IStreamedPlayer* entity, ITargetable* target,
                     const PlayerMovementSynch* active) override;
    void UpdateMovement() override;
    void UpdateMovementBy(const PlayerSynchStream& stream) override;
    glm::vec3 TargetPosition() const override { return lagCorrected_; }
    glm::vec3 PredictedPosition() const { return predicted_; }

private:
    // The frame's step on the entity the guard let through (nothing without one).
    void MoveRemote(IStreamedPlayer* e);
    float distance_ = 0.0f;
    glm::vec3 lagCorrected_{0.0f};
    glm::vec3 predicted_{0.0f};
    double previous_ = 0.0;
    double last_ = 0.0;
};

}  // namespace Quillory::Match
