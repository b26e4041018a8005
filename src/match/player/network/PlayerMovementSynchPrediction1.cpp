/*
 * Moves a remote copy at the speed its sender was seen to have, towards a point ahead of the last
 * received position. ReceiveFrom measures that speed from two successive packets and sets the
 * target; MoveRemote then spends the speed frame by frame. The timestamps and the last position
 * must therefore be carried from packet to packet in the order used here.
 */
#include "match/player/network/PlayerMovementSynchPrediction1.h"

#include <algorithm>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/SynchMath.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerMovementSynchPrediction1::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerMovementSynchPrediction1>("PlayerMovementSynchPrediction1")
        .Field("positionPredictionTime", &PlayerMovementSynchPrediction1::positionPredictionTime)
        .Field("teleportationThreshold", &PlayerMovementSynchPrediction1::teleportationThreshold);
}

namespace {
// A zero vector comes back as zero instead of being divided by its length, so a standing player
// gets no offset and no NaN.
glm::vec3 Direction(glm::vec3 v) {
    const float len = glm::length(v);
    return len > 0.0f ? v / len : glm::vec3(0.0f);
}
}  // namespace

void PlayerMovementSynchPrediction1::ReceiveFrom(const PlayerStatePacket& p, IStreamedPlayer* entity, ITargetable* target,
                                                 const PlayerMovementSynch*) {
    previous_ = last_;
    last_ = p.timestamp;
    // Taken before lastReceived_ is overwritten below, otherwise the distance would be 0.
    const float d = glm::distance(lastReceived_, p.position);
    const double interval = last_ - previous_;
    // Two packets with (nearly) the same send time measure no speed: keep the last one.
    if (interval >= SynchMath::kMinSpeedInterval) speed_ = static_cast<float>(d / interval);
    // A distance of 1 in 0.1 s is a speed of 10; with the default 0.5 s the target lies 5 ahead.
    targetPosition_ = p.position + Direction(p.movement) * std::max(speed_, 0.0f) * positionPredictionTime;
    lastReceived_ = p.position;
    AimAt(RotationOf(p));
    // previous_ is still -1 at the first packet, which puts the copy straight at the sent
    // position, not at the predicted one.
    if (d > teleportationThreshold || previous_ < 0.0) Place(p.position, targetRotation_);
    ApplyFlags(p, entity, target);
}

void PlayerMovementSynchPrediction1::UpdateMovement() { MoveRemote(RemoteEntity()); }

void PlayerMovementSynchPrediction1::UpdateMovementBy(const PlayerSynchStream& stream) {
    if (!SkippedWhileDead()) MoveRemote(RemoteEntityOf(stream));
}

void PlayerMovementSynchPrediction1::MoveRemote(IStreamedPlayer* e) {
    if (!e) return;
    if (remoteDead_ || e->IsKilled()) {
        skip_ = true;
        return;
    }
    if (!skip_) {
        const float dt = FrameTime();
        // The floor of 0 guards against the initial speed of -1. The turn is scaled to 60 frames
        // per second: a tenth of the angle at 1/60 s, a fifth at 1/30 s.
        Place(SynchMath::MoveTowards(CurrentPosition(e), targetPosition_, std::max(speed_, 0.0f) * dt),
              SynchMath::RotateTowards(CurrentRotation(e), targetRotation_, AngleToTarget() * 0.1f * (dt * 60.0f)));
    }
    skip_ = false;
}

}  // namespace Quillory::Match
