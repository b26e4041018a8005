/*
 * Streams a node's position, its displacement since the last send and its yaw, and smooths the
 * received values on the other side. Collect builds the payload; Apply turns each payload into
 * targets and step sizes; Update moves the node towards those targets frame by frame. The step
 * sizes are fixed when a message arrives, so the node moves at an even pace until the next one.
 */
#include "combat/CombatEntitySynchPositionAndRotation.h"

#include <algorithm>
#include <cmath>

#include "combat/CombatFields.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace CombatConstructionSystem {

void CombatEntitySynchPositionAndRotation::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntitySynchPositionAndRotation>(registry, "CombatEntitySynchPositionAndRotation")
        .Ref("targetTransform", &CombatEntitySynchPositionAndRotation::targetTransform)
        .Ref("targetTransformRotation", &CombatEntitySynchPositionAndRotation::targetTransformRotation)
        .Value("valueToHardSetPosition", &CombatEntitySynchPositionAndRotation::valueToHardSetPosition)
        .Value("speedInterpol", &CombatEntitySynchPositionAndRotation::speedInterpol)
        .Value("positionSyncSpeedMultiplier",
               &CombatEntitySynchPositionAndRotation::positionSyncSpeedMultiplier)
        .Value("rotationSyncSpeedMultiplier",
               &CombatEntitySynchPositionAndRotation::rotationSyncSpeedMultiplier)
        .Value("positionLagPredictionMultiplier",
               &CombatEntitySynchPositionAndRotation::positionLagPredictionMultiplier)
        .Value("positionPredictionTime", &CombatEntitySynchPositionAndRotation::positionPredictionTime)
        .Value("teleportationThreshold", &CombatEntitySynchPositionAndRotation::teleportationThreshold);
}

namespace {

float AngleDegrees(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // rounding from pushing the acos argument above 1.
    float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Angles below roughly 0.16 degrees count as zero.
    return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = AngleDegrees(from, to);
    if (angle == 0) return to;
    // For 90 degrees apart and a limit of 9, the slerp fraction is 0.1; the cap at 1 prevents
    // overshoot.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDelta) {
    glm::vec3 d = to - from;
    float len = glm::length(d);
    // Landing exactly on the target prevents overshoot, and the zero check keeps the division
    // below valid.
    if (len <= maxDelta || len == 0) return to;
    return from + d / len * maxDelta;
}

}  // namespace

Engine::Transform* CombatEntitySynchPositionAndRotation::Node() const {
    Engine::Transform* t = targetTransform.Get();
    return t ? t : CachedTransform();
}

Realtime::RealtimeList CombatEntitySynchPositionAndRotation::Collect() {
    Engine::Transform* node = Node();
    glm::vec3 p = node->position();
    float yaw = node->eulerAngles().y;
    // The order is a contract with Apply, which reads these at indexes 1 to 3 because the entity
    // id comes first. The number of values must match ValuesCount.
    Realtime::RealtimeList values{p, p - lastSentPosition, yaw};
    lastSentPosition = p;
    return values;
}

void CombatEntitySynchPositionAndRotation::Apply(int32_t, const Realtime::RealtimeList& payload, double t) {
    glm::vec3 p = payload.at(1).AsVector3();
    glm::vec3 d = payload.at(2).AsVector3();
    float yaw = payload.at(3).AsFloat();
    if (!InRange(p) || !InRange(d) || !InRange(yaw)) {
        throw Realtime::RealtimeValueError("pose of entity payload not finite or out of range");
    }
    previousMessageTime = lastMessageTime;
    lastMessageTime = t;
    // Measured against the previous prediction, so it must be read before predictedPosition is
    // overwritten.
    float dist = glm::distance(predictedPosition, p);
    double now = Realtime::RealtimeClient::Of(*world()).ServerTime();
    // Leads the position by the message's age: a displacement of 0.5, an age of 0.1 s and the
    // multiplier 2.5 add 0.125. The absolute value keeps the lead forward when the clocks
    // disagree.
    predictedPosition = targetPosition =
        p + d * static_cast<float>(std::abs(now - t)) * positionLagPredictionMultiplier;
    Engine::Transform* node = Node();
    positionStep = glm::distance(node->position(), predictedPosition);
    double interval = lastMessageTime - previousMessageTime;
    // Messages sent (nearly) together measure no speed: a distance over a rounding error of the
    // clock would send the node off to infinity.
    if (interval >= 1e-3 && glm::length(d) > 0) {
        // Only the target gets this extra lead, not predictedPosition. With dist 0.5, an interval
        // of 0.1 s and a prediction time of 0.5, it moves 2.5 further along d.
        targetPosition += glm::normalize(d) * positionPredictionTime * dist / static_cast<float>(interval);
    }
    targetRotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    rotationStep = AngleDegrees(node->rotation(), targetRotation);
    if (positionStep > teleportationThreshold) {
        node->SetPosition(p);
        node->SetRotation(targetRotation);
        // Stops Update from moving the node off the snapped position until another message sets a
        // step.
        positionStep = 0;
    }
}

void CombatEntitySynchPositionAndRotation::Update() {
    const float k = Engine::Time::deltaTime() / 0.016666668f;
    Engine::Transform* node = Node();
    if (positionStep > 0) {
        // A step of 2 with multiplier 1 moves 0.2 per frame at 60 frames per second, where k is 1.
        // At 30 frames k is 2 and the move 0.4, so the speed does not depend on the frame rate.
        node->SetPosition(MoveTowards(node->position(), targetPosition, positionStep * 0.1f * positionSyncSpeedMultiplier * k));
    }
    if (rotationStep > 0) {
        node->SetRotation(RotateTowards(node->rotation(), targetRotation, rotationStep * 0.1f * rotationSyncSpeedMultiplier * k));
    }
}

}  // namespace CombatConstructionSystem
