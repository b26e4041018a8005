#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"

class btCollisionShape;

namespace Engine {

struct ColliderBody;
class PhysicsWorld;

// A shape on a scene object that follows the object's transform (scale included). It takes part
// in casts, overlaps and triggers while it is enabled on an active object.
class Collider : public Engine::Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }

    // Nearest point of the collider to `point`; the point itself when it lies inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const;
    // The same with the collider placed at the given pose (scale from the transform).
    virtual glm::vec3 ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const = 0;

    // The shape at the given world scale, centred on the body's origin.
    virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const = 0;
    // Where the body's origin sits in the object's (scaled) local space.
    virtual glm::vec3 LocalOffset() const { return glm::vec3(0.0f); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A shape parameter changed: an enabled collider rebuilds its shape now.
    void ShapeChanged();
    // The body's offset from the transform changed: an enabled collider is placed again at the next query.
    void OffsetChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    ColliderBody* body_ = nullptr;
};

}  // namespace Engine
