/*
 * Declares a mover that carries its object to a target along a curve and reports collisions on
 * each step. The public settings are filled through the fields listed in Register and read at
 * launch and during the flight. Launch resets the progress of a flight, while the layer mask and
 * the starting scale are recorded in Awake.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "match/movers/BaseObjectMover.h"
#include "platform/curves/AnimationCurve.h"

namespace Quillory::Match {

// The numbers are read from component data, so they must keep their values.
enum class CollisionDetectionType : int32_t { Linecast = 0, Boxcast = 1 };

// The object mover: flies along a height curve over the ground-plane line to its target, with the
// speed stretched by the world's depth scale, and casts a line or a box along each frame's step.
class TrajectoryObjectMover : public BaseObjectMover {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr size_t kBoxHits = 5;

    Curves::AnimationCurve trajectoryCurve;
    // Shorter flights are lengthened to this before any cap; 0 or less turns the minimum off.
    float minTargetDistance = 7.0f;
    bool useSpeedCurve = false;
    Curves::AnimationCurve speedCurve;
    Engine::Ref<Engine::Transform> objectToRotateRelativeDirection;
    float rotateRelativeDirectionSpeed = 180.0f;
    CollisionDetectionType collisionDetectionType = CollisionDetectionType::Linecast;
    std::vector<std::string> listHitLayerMask;
    bool ignoreTriggers = false;
    glm::vec3 raycastBoxCenter{0};
    glm::vec3 raycastBoxSize{1};

    void Awake() override;
    void Update() override;
    void Launch(glm::vec3 position, glm::vec3 targetPoint, float speed, float distance) override;

    glm::vec3 ScaledBoxCenter();
    glm::vec3 ScaledBoxSize();
    float EffectiveSpeed() const { return effectiveSpeed_; }
    float FlightDistance() const { return flightDistance_; }
    float Travelled() const { return travelled_; }
    bool FinishedReported() const { return finishedReported_; }

private:
    // Can pass 1 when maxDistance exceeds the flight length: 10 travelled of 7 gives about 1.43.
    float Progress() const { return flightDistance_ > 0.0f ? travelled_ / flightDistance_ : 0.0f; }
    void CastBox(glm::vec3 newPosition);
    void CastLine(glm::vec3 newPosition);

    float effectiveSpeed_ = 0.0f;
    float travelled_ = 0.0f;
    float flightDistance_ = 0.0f;
    int32_t hitLayerMask_ = 0;
    // Keeps Finished to one report per launch.
    bool finishedReported_ = false;
    glm::vec3 previousPosition_{0};
    glm::quat previousRotation_{1, 0, 0, 0};
    glm::vec3 boxStart_{0}, boxEnd_{0}, boxSize_{0};
    glm::vec3 initialScale_{1};
};

}  // namespace Quillory::Match
