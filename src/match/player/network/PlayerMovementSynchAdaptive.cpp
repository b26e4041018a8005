/*
 * Moves the local copy of a remote player towards a point extrapolated from its latest packet.
 * ReceiveFrom works out the target and the gap to it, then the update methods hand an entity to
 * MoveRemote, which walks off that gap call by call. The stored gap links the two halves: it sets
 * the step length and decides between a walk and a jump.
 */
#include "match/player/network/PlayerMovementSynchAdaptive.h"

#include <cmath>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/SynchMath.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerMovementSynchAdaptive::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerMovementSynchAdaptive>("PlayerMovementSynchAdaptive")
        .Field("positionSyncSpeedMultiplier", &PlayerMovementSynchAdaptive::positionSyncSpeedMultiplier)
        .Field("rotationSyncSpeedMultiplier", &PlayerMovementSynchAdaptive::rotationSyncSpeedMultiplier)
        .Field("positionPredictionMultiplier", &PlayerMovementSynchAdaptive::positionPredictionMultiplier)
        .Field("teleportationThreshold", &PlayerMovementSynchAdaptive::teleportationThreshold);
}

void PlayerMovementSynchAdaptive::ReceiveFrom(const PlayerStatePacket& p, IStreamedPlayer* entity, ITargetable* target,
                                              const PlayerMovementSynch*) {
    IStreamedPlayer* e = entity;
    movement_ = p.movement;
    const float age = AgeOf(p);
    // An age of 0.1, a movement of 4 along x and the default multiplier 2.5 put the target 1 ahead
    // of the sent position.
    targetPosition_ = p.position + p.movement * age * positionPredictionMultiplier;
    // Measured once per packet, so the position step in MoveRemote keeps its length while the copy
    // closes in.
    distance_ = glm::distance(CurrentPosition(e), targetPosition_);
    AimAt(RotationOf(p));
    ApplyFlags(p, e, target);
}

void PlayerMovementSynchAdaptive::UpdateMovement() { MoveRemote(RemoteEntity()); }

void PlayerMovementSynchAdaptive::UpdateMovementBy(const PlayerSynchStream& stream) {
    if (!SkippedWhileDead()) MoveRemote(RemoteEntityOf(stream));
}

void PlayerMovementSynchAdaptive::MoveRemote(IStreamedPlayer* e) {
    if (!e) return;
    if (remoteDead_ || e->IsKilled()) {
        // Makes the first call after the death do nothing but clear the flag; movement resumes
        // with the call after it.
        skip_ = true;
        return;
    }
    if (!skip_) {
        if (distance_ > teleportationThreshold) {
            Place(targetPosition_, targetRotation_);
            // Left as it was, the old gap would repeat the jump in each call until the next
            // packet.
            distance_ = 0.0f;
        } else {
            // A gap of 2 at the default 0.85 gives steps of 0.17, about 12 calls to cover it.
            Place(SynchMath::MoveTowards(CurrentPosition(e), targetPosition_, distance_ * 0.1f * positionSyncSpeedMultiplier),
                  SynchMath::RotateTowards(CurrentRotation(e), targetRotation_, AngleToTarget() * 0.1f * rotationSyncSpeedMultiplier));
        }
    }
    skip_ = false;
}

}  // namespace Quillory::Match
