/*
 * Caches the mover's transform and resets the shared flight state that derived movers build their
 * own launch on.
 */
#include "match/movers/BaseObjectMover.h"

#include "platform/engine/Transform.h"

namespace Quillory::Match {

Engine::Transform* BaseObjectMover::CachedTransform() {
    if (!cachedTransform_) cachedTransform_ = transform();
    return cachedTransform_.Get();
}

void BaseObjectMover::Launch(glm::vec3 position, glm::vec3 targetPoint, float speed, float distance) {
    SetEnabled(true);
    startPosition_ = position;
    targetPoint_ = targetPoint;
    stopped_ = false;
    HomingTarget = nullptr;
    if (speed > 0.0f) velocity = speed;
    // A negative speed counts as unset, so a configured -1 launched with speed 0 flies at 0.
    if (velocity < 0.0f) velocity = 0.0f;
    if (distance > 0.0f) maxDistance = distance;
}

}  // namespace Quillory::Match
