/*
 * Declares a detection that sweeps a box and reports through the hit events it inherits from the
 * cast detection base. A check subscribes to those events and then calls Detect with the pose to
 * start from; the end pose is not passed in. Start forwards to Prepare, and the permanent check
 * calls Prepare again before its first Detect, so Prepare can run more than once on one instance.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/damage/CombatCastCollisionDetection.h"

namespace Engine {
class Collider;
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A box swept from the pose where the attack was to where it is now.
class CombatBoxCastCollisonDetection : public CombatCastCollisionDetection {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class DetectionType : int32_t { Closest = 0, All = 1 };
    static constexpr size_t kBufferSize = 100;

    glm::vec3 boxCastCenter{0};
    glm::vec3 boxCastSize{0.5f, 0.5f, 0.5f};
    bool drawBox = true;
    DetectionType detectionType = DetectionType::Closest;
    std::vector<std::string> listHitLayerMask;
    bool ignoreTriggers = true;
    bool scailingByGlobal = false;
    bool additionalRayCastChecking = false;
    glm::vec3 posToRayCheck{0};
    std::vector<std::string> listRayHitLayerMask;
    bool onlyOverlap = false;

    void Start() override { Prepare(); }
    void Prepare() override;
    void Detect(glm::vec3 fromPosition, glm::quat fromRotation) override;

private:
    glm::vec3 ScaledCenter() const;
    glm::vec3 ScaledSize() const;
    bool LineOfSight(glm::vec3 boxCentre, glm::quat rotation, Engine::Collider* collider) const;
    bool Report(std::vector<CombatCollisionHit>& hits, glm::vec3 reference, glm::vec3 fallback);

    int32_t overlapMask = 0;
    int32_t rayMask = 0;
    glm::vec3 referenceScale{1};
    bool prepared = false;
};

}  // namespace CombatConstructionSystem
