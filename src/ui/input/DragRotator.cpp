/*
 * Turns the horizontal part of a drag into yaw and ignores the vertical part; at a sensitivity of
 * 0.7, a delta x of 10 gives -7 degrees.
 */
#include "ui/input/DragRotator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void DragRotator::OnDrag(const glm::vec2& delta) {
    Engine::Transform* t = rotaionPoint.Get();
    if (!t) return;
    const float degrees = -(delta.x * sensitivity);
    // Multiplying on the right turns about the point's own Y axis.
    t->SetLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

void DragRotator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DragRotator>("DragRotator")
        .Reference("rotaionPoint", &DragRotator::rotaionPoint)
        .Field("sensitivity", &DragRotator::sensitivity);
}

}  // namespace Quillory::UI
