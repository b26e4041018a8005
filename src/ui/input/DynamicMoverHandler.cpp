#include "ui/input/DynamicMoverHandler.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

glm::vec3 DynamicMoverHandler::ClampPosition(glm::vec3 p) const {
    const glm::vec3 lo = minCorner ? minCorner->localPosition() : p;
    const glm::vec3 hi = maxCorner ? maxCorner->localPosition() : p;
    // std::clamp needs lo <= hi; corners given the other way round clamp to the lower one first.
    p.x = std::max(std::min(p.x, hi.x), lo.x);
    p.y = std::max(std::min(p.y, hi.y), lo.y);
    p.z = transform()->localPosition().z;
    return p;
}

void DynamicMoverHandler::Update() {
    if (!hasFocus_ && isDragging()) StopDragging();
}

void DynamicMoverHandler::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DynamicMoverHandler>("DynamicMoverHandler")
        .Reference("minCorner", &DynamicMoverHandler::minCorner)
        .Reference("maxCorner", &DynamicMoverHandler::maxCorner);
}

}  // namespace Quillory::UI
