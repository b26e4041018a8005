/*
 * Turns an object by a fixed number of degrees per second in LateUpdate, either from a stored
 * start or from its current rotation. Awake must run first, as the stored start comes from there.
 */
#include "visuals/Rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Quillory {

namespace {
// Wrapped once into [-180, 180]: a turn of one frame never goes round more than once.
float WrapOnce(float angle) {
    // 190 becomes -170 and -200 becomes 160.
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}
}  // namespace

void Rotator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Rotator>("Rotator")
        .Field("eulersPerSecond", &Rotator::eulersPerSecond)
        .Setter("space", [](Rotator& r, const Engine::Json& j) { r.space = j.get<int32_t>() == 0 ? Space::World : Space::Self; })
        .Field("isIgnoreParentTurn", &Rotator::isIgnoreParentTurn);
}

void Rotator::Awake() { startAngles_ = transform()->eulerAngles(); }

void Rotator::LateUpdate() {
    const glm::vec3 step = eulersPerSecond * Engine::Time::deltaTime();
    Engine::Transform* t = transform();
    if (isIgnoreParentTurn) {
        // The turn is summed only in this mode, so AccumulatedTurn stays zero in the other.
        turn_ += step;
        turn_ = {WrapOnce(turn_.x), WrapOnce(turn_.y), WrapOnce(turn_.z)};
        t->SetRotation(glm::quat(glm::radians(startAngles_ + turn_)));
        return;
    }
    const glm::quat delta(glm::radians(step));
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) {
        t->SetRotation(t->rotation() * delta);
    } else {
        t->SetRotation(delta * t->rotation());
    }
}

}  // namespace Quillory
