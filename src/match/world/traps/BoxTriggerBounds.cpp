/*
 * Wraps a possibly rotated box in an axis-aligned world box by taking the extremes of its eight
 * corners.
 */
#include "match/world/traps/BoxTriggerBounds.h"

#include <algorithm>

#include "core/scene/BoxColliderExtension.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace Quillory::Match {

BoxTriggerBounds::BoxTriggerBounds(const Engine::BoxCollider* box) {
    Bounds& b = bounds_;
    const Engine::Transform* t = box ? box->transform() : nullptr;
    if (!t) return;
    const glm::vec3 half = box->size() * 0.5f;
    // Reversed limits let the first corner replace both. They are set after the null return, so
    // without a box the bounds stay zero.
    b.min = glm::vec3(1e30f);
    b.max = glm::vec3(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks one sign: i = 5 (binary 101) gives +x, -y, +z.
        const glm::vec3 corner = box->center() + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                                            i & 4 ? half.z : -half.z);
        const glm::vec3 w = t->TransformPoint(corner);
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
}

bool BoxTriggerBounds::Over(const Engine::BoxCollider* box, glm::vec3 point) {
    if (!box) return false;
    const BoxTriggerBounds bounds(box);
    return Core::BoxColliderExtension::PositionInBounds(&bounds, point);
}

}  // namespace Quillory::Match
