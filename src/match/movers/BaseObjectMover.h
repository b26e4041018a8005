#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::Match {

// Flies its object from a start toward a target point and reports a hit or the end of the flight.
class BaseObjectMover : public Engine::Behaviour {
public:
    float velocity = -1.0f;
    float maxDistance = -1.0f;
    Engine::Ref<Engine::Transform> HomingTarget;
    Engine::Event<const Engine::RaycastHit&> Hit;
    Engine::Event<> Finished;

    // Speed and distance above 0 replace the configured ones.
    virtual void Launch(glm::vec3 position, glm::vec3 targetPoint, float speed, float distance);
    void Stop() { stopped_ = true; }
    bool IsStopped() const { return stopped_; }
    Engine::Transform* CachedTransform();
    glm::vec3 StartPosition() const { return startPosition_; }
    glm::vec3 TargetPoint() const { return targetPoint_; }

protected:
    glm::vec3 startPosition_{0};
    glm::vec3 targetPoint_{0};
    bool stopped_ = true;
    Engine::Ref<Engine::Transform> cachedTransform_;
};

}  // namespace Quillory::Match
