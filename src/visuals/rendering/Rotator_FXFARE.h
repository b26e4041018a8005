#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Spins its object about one local axis (or a random one) at a constant rate.
class Rotator_FXFARE : public Engine::Behaviour {
public:
    enum class AXIS_TYPE : int32_t { X = 0, Y = 1, Z = 2, RANDOM = 3 };

    AXIS_TYPE Type = AXIS_TYPE::Y;
    float RotationSpeedInGrad = 0;

    static void Register(Engine::ComponentRegistry& registry);
    void SetRotationDegrees(float degrees) { angle_ = degrees; }
    // Throws std::out_of_range for a value outside the enumeration.
    void SetRotationType(AXIS_TYPE type);
    void OnEnable() override;
    void Update() override;

    float angle() const { return angle_; }
    glm::vec3 axis() const { return axis_; }

private:
    void ApplyAxis();
    float angle_ = 0;
    glm::vec3 axis_{0, 1, 0};
};

}  // namespace Quillory
