#pragma once
#include "match/player/network/PlayerMovementSynch.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The first synchroniser: steps by the gap over the stream rate and jumps after a revival.
class PlayerMovementSynchOld : public PlayerMovementSynch {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float m_PositionSyncSpeedMultipler = 1.0f;
    float m_RotationSyncSpeedMultipler = 1.0f;
    float m_PredictionMultipler = 1.0f;
    float m_TeleportationThreshold = 5.0f;
    // Stream updates per second of the realtime service.
    float streamRate = 20.0f;

    void ReceiveFrom(const PlayerStatePacket& packet, IStreamedPlayer* entity, ITargetable* target,
                     const PlayerMovementSynch* active) override;
    void UpdateMovement() override;
    void UpdateMovementBy(const PlayerSynchStream& stream) override;

private:
    // The frame's step on the entity the guard let through (nothing without one).
    void MoveRemote(IStreamedPlayer* e);
    float distance_ = 0.0f;
};

}  // namespace Quillory::Match
