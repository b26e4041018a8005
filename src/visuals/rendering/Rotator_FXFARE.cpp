/*
 * Accumulates an angle from speed and frame time and writes it as a rotation about a chosen axis.
 * ApplyAxis turns Type into that axis, on enabling and in SetRotationType, so assigning Type
 * directly has no effect until one of these runs.
 */
#include "visuals/rendering/Rotator_FXFARE.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
// Kept in the world, so all rotators there draw from one generator.
struct AxisRandom {
    std::mt19937 engine{std::random_device{}()};
};
}  // namespace

void Rotator_FXFARE::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Rotator_FXFARE>("Rotator_FXFARE")
        .Setter("Type",
                [](Rotator_FXFARE& r, const Engine::Json& j) {
                    const int32_t v = j.get<int32_t>();
                    if (v < 0 || v > 3) {
                        Engine::Debug::LogError("[Rotator_FXFARE] unknown axis type " + std::to_string(v));
                        return;
                    }
                    r.Type = static_cast<AXIS_TYPE>(v);
                })
        .Field("RotationSpeedInGrad", &Rotator_FXFARE::RotationSpeedInGrad);
}

void Rotator_FXFARE::SetRotationType(AXIS_TYPE type) {
    Type = type;
    ApplyAxis();
}

void Rotator_FXFARE::ApplyAxis() {
    switch (Type) {
        case AXIS_TYPE::X: axis_ = {1, 0, 0}; break;
        case AXIS_TYPE::Y: axis_ = {0, 1, 0}; break;
        case AXIS_TYPE::Z: axis_ = {0, 0, 1}; break;
        case AXIS_TYPE::RANDOM: {
            auto& r = world()->Get<AxisRandom>().engine;
            // Three normally distributed components favour no direction, while uniform ones would
            // favour the corners of a cube.
            std::normal_distribution<float> n(0.0f, 1.0f);
            // Starting at zero forces a first draw; a near-zero vector is drawn again because it
            // cannot be normalized reliably.
            glm::vec3 v(0);
            while (glm::length(v) < 1e-4f) v = {n(r), n(r), n(r)};
            axis_ = glm::normalize(v);
            break;
        }
        default: throw std::out_of_range("Rotator_FXFARE axis type");
    }
}

// With RANDOM, each enabling picks a new axis.
void Rotator_FXFARE::OnEnable() { ApplyAxis(); }

void Rotator_FXFARE::Update() {
    angle_ += RotationSpeedInGrad * Engine::Time::deltaTime();
    // 370 wraps to 10. fmod keeps the sign, so -30 stays -30, which is the same orientation as
    // 330.
    if (angle_ < 0 || angle_ > 360) angle_ = std::fmod(angle_, 360.0f);
    // Replaces the local rotation outright, so any starting rotation is lost.
    transform()->SetLocalRotation(glm::angleAxis(glm::radians(angle_), axis_));
}

}  // namespace Quillory
