/*
 * Keeps two points per packet: the sent position corrected for its age, and a further one
 * predicted from the measured speed. ReceiveFrom computes both and the gap to the corrected one;
 * MoveRemote heads for the predicted point with steps sized by that gap. TargetPosition reports
 * the corrected point, so what callers read differs from where the copy is heading.
 */
#include "match/player/network/PlayerMovementSynchPrediction2.h"

#include <cmath>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/SynchMath.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerMovementSynchPrediction2::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerMovementSynchPrediction2>("PlayerMovementSynchPrediction2")
        .Field("positionSyncSpeedMultiplier", &PlayerMovementSynchPrediction2::positionSyncSpeedMultiplier)
        .Field("rotationSyncSpeedMultiplier", &PlayerMovementSynchPrediction2::rotationSyncSpeedMultiplier)
        .Field("positionLagPredictionMultiplier",
               &PlayerMovementSynchPrediction2::positionLagPredictionMultiplier)
        .Field("positionPredictionTime", &PlayerMovementSynchPrediction2::positionPredictionTime)
        .Field("teleportationThreshold", &PlayerMovementSynchPrediction2::teleportationThreshold);
}

void PlayerMovementSynchPrediction2::ReceiveFrom(const PlayerStatePacket& p, IStreamedPlayer* entity, ITargetable* target,
                                                 const PlayerMovementSynch*) {
    IStreamedPlayer* e = entity;
    previous_ = last_;
    last_ = p.timestamp;
    // Runs from the previous packet's corrected point to the new sent position, so it has to come
    // before lagCorrected_ is replaced.
    const float d = glm::distance(lagCorrected_, p.position);
    const float age = AgeOf(p);
    lagCorrected_ = p.position + p.movement * age * positionLagPredictionMultiplier;
    predicted_ = lagCorrected_;
    distance_ = glm::distance(CurrentPosition(e), lagCorrected_);
    const double interval = last_ - previous_;
    const float len = glm::length(p.movement);
    // Both conditions guard a division. When either fails, predicted_ stays at the corrected point
    // and the copy aims no further.
    if (interval >= SynchMath::kMinSpeedInterval && len > 0.0f) {
        // With d at 0.5 and an interval of 0.1 s the speed is 5, and the default 0.5 s adds 2.5
        // along the movement.
        predicted_ += p.movement / len * positionPredictionTime * static_cast<float>(d / interval);
    }
    AimAt(RotationOf(p));
    if (distance_ > teleportationThreshold) {
        Place(p.position, targetRotation_);
        // A gap of 0 also makes the position step 0, so after a jump the copy stays at the sent
        // position until the next packet measures a new gap.
        distance_ = 0.0f;
    }
    ApplyFlags(p, e, target);
}

void PlayerMovementSynchPrediction2::UpdateMovement() { MoveRemote(RemoteEntity()); }

void PlayerMovementSynchPrediction2::UpdateMovementBy(const PlayerSynchStream& stream) {
    if (!SkippedWhileDead()) MoveRemote(RemoteEntityOf(stream));
}

void PlayerMovementSynchPrediction2::MoveRemote(IStreamedPlayer* e) {
    if (!e) return;
    if (remoteDead_ || e->IsKilled()) {
        skip_ = true;
        return;
    }
    if (!skip_) {
        // Equals 1 at 60 frames per second. A gap of 2 then gives steps of 0.2, and 0.4 at 30
        // frames, so the pace does not depend on the frame rate.
        const float k = FrameTime() * 60.0f;
        Place(SynchMath::MoveTowards(CurrentPosition(e), predicted_, distance_ * 0.1f * positionSyncSpeedMultiplier * k),
              SynchMath::RotateTowards(CurrentRotation(e), targetRotation_, AngleToTarget() * 0.1f * rotationSyncSpeedMultiplier * k));
    }
    skip_ = false;
}

}  // namespace Quillory::Match
