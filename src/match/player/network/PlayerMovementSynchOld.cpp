/*
 * Follows a remote player by steps meant to close the gap to the latest packet's target within one
 * stream interval. ReceiveFrom extrapolates the target, stores the gap and passes on the packet's
 * flags; both update methods end in MoveRemote, which takes the step. The first step after a death
 * is a jump, as is one over a gap above the threshold.
 */
#include "match/player/network/PlayerMovementSynchOld.h"

#include <cmath>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/SynchMath.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerMovementSynchOld::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerMovementSynchOld>("PlayerMovementSynchOld")
        .Field("m_PositionSyncSpeedMultipler", &PlayerMovementSynchOld::m_PositionSyncSpeedMultipler)
        .Field("m_RotationSyncSpeedMultipler", &PlayerMovementSynchOld::m_RotationSyncSpeedMultipler)
        .Field("m_PredictionMultipler", &PlayerMovementSynchOld::m_PredictionMultipler)
        .Field("m_TeleportationThreshold", &PlayerMovementSynchOld::m_TeleportationThreshold);
}

void PlayerMovementSynchOld::ReceiveFrom(const PlayerStatePacket& p, IStreamedPlayer* entity, ITargetable* target,
                                         const PlayerMovementSynch*) {
    IStreamedPlayer* e = entity;
    const float age = AgeOf(p);
    // A multiplier of 1 moves the target by exactly movement times age: 4 along x at age 0.1 gives
    // 0.4.
    targetPosition_ = p.position + p.movement * age * m_PredictionMultipler;
    distance_ = glm::distance(CurrentPosition(e), targetPosition_);
    AimAt(RotationOf(p));
    ApplyFlags(p, e, target);
    if (e) e->SetShooting(p.shooting);
}

void PlayerMovementSynchOld::UpdateMovement() { MoveRemote(RemoteEntity()); }

void PlayerMovementSynchOld::UpdateMovementBy(const PlayerSynchStream& stream) {
    if (!SkippedWhileDead()) MoveRemote(RemoteEntityOf(stream));
}

void PlayerMovementSynchOld::MoveRemote(IStreamedPlayer* e) {
    if (!e) return;
    if (remoteDead_) {
        // Remembered until the player is alive again, when it forces the jump below whatever the
        // gap is, so the copy does not slide from where it died to where it came back.
        skip_ = true;
        return;
    }
    if (distance_ > m_TeleportationThreshold || skip_) {
        Place(targetPosition_, targetRotation_);
        distance_ = 0.0f;
    } else {
        // With a gap of 2 and a stream rate of 20 the step is 0.1, so 20 calls cover the gap. The
        // step counts calls, not elapsed time.
        Place(SynchMath::MoveTowards(CurrentPosition(e), targetPosition_, m_PositionSyncSpeedMultipler * distance_ / streamRate),
              SynchMath::RotateTowards(CurrentRotation(e), targetRotation_, m_RotationSyncSpeedMultipler * AngleToTarget() / streamRate));
    }
    skip_ = false;
}

}  // namespace Quillory::Match
