#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/CombatEntityStreamSynch.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Synchronises a node's position and yaw, with lag prediction and a teleport above a distance.
class CombatEntitySynchPositionAndRotation : public CombatEntityStreamSynch {
public:
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::Transform> targetTransformRotation;
    float valueToHardSetPosition = 3;
    float speedInterpol = 6;
    float positionSyncSpeedMultiplier = 1;
    float rotationSyncSpeedMultiplier = 1;
    float positionLagPredictionMultiplier = 2.5f;
    float positionPredictionTime = 0.5f;
    float teleportationThreshold = 15;

    static void Register(Engine::ComponentRegistry& registry);

    int32_t ValuesCount() const override { return 3; }
    Realtime::RealtimeList Collect() override;
    // Throws for a payload of the wrong shape or with a pose not in range, before anything moves
    // (the client drops the rest of the stream and logs it).
    void Apply(int32_t index, const Realtime::RealtimeList& payload, double messageTime) override;
    void Update() override;

    glm::vec3 TargetPosition() const { return targetPosition; }
    float PositionStep() const { return positionStep; }

private:
    Engine::Transform* Node() const;

    double lastMessageTime = 0;
    double previousMessageTime = 0;
    float rotationStep = 0;
    glm::vec3 predictedPosition{0};
    glm::vec3 targetPosition{0};
    glm::quat targetRotation{1, 0, 0, 0};
    float positionStep = 0;
    glm::vec3 lastSentPosition{0};
};

}  // namespace CombatConstructionSystem
