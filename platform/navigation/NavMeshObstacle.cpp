/*
 * Keeps an obstacle registered with its world's NavigationWorld while it is enabled, and works out
 * the area it cuts. Changes here only mark the mesh for rebuilding; the rebuild itself later asks
 * for Footprint.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavigationWorld.h"

namespace Engine::AI {

NavMeshObstacle::~NavMeshObstacle() {
    // NavigationWorld holds plain pointers, so none may outlive its obstacle. Removing one that
    // OnDisable already took out does nothing.
    if (auto* nav = world() ? world()->Find<NavigationWorld>() : nullptr) nav->RemoveObstacle(*this);
}

void NavMeshObstacle::SetCarving(bool on) {
    if (carving_ == on) return;
    carving_ = on;
    // A disabled obstacle only stores the flag; AddObstacle reads it when the obstacle is enabled.
    if (isActiveAndEnabled()) NavigationWorld::Of(*world()).MarkDirty();
}

void NavMeshObstacle::OnEnable() { NavigationWorld::Of(*world()).AddObstacle(*this); }
void NavMeshObstacle::OnDisable() { NavigationWorld::Of(*world()).RemoveObstacle(*this); }

void NavMeshObstacle::Footprint(std::vector<glm::vec3>& polygon, float& minY, float& maxY) const {
    const Transform* t = transform();
    const glm::vec3 scale = glm::abs(t->lossyScale());
    const glm::quat rot = t->rotation();
    // The offset keeps the sign of the scale, so mirroring moves the centre, while the extents use
    // its absolute value.
    const glm::vec3 c = t->position() + rot * (center * t->lossyScale());
    polygon.clear();
    if (shape == NavMeshObstacleShape::Box) {
        const glm::vec3 h = glm::abs(size) * scale * 0.5f;
        minY = maxY = c.y;
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 p = c + rot * glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // The ground outline of an upright box; a tilted box carves its bounding outline.
        const glm::vec3 ex = rot * glm::vec3(h.x, 0, 0), ez = rot * glm::vec3(0, 0, h.z);
        polygon = {c - ex - ez, c + ex - ez, c + ex + ez, c - ex + ez};
    } else {
        const float r = std::abs(radius) * std::max(scale.x, scale.z);
        // The height never falls below the two end caps: radius 0.5 and height 0.6 give a half
        // height of max(0.6, 1.0) * 0.5 = 0.5.
        const float hh = std::max(std::abs(height) * scale.y, 2.0f * r) * 0.5f;
        minY = c.y - hh;
        maxY = c.y + hh;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
            polygon.push_back(c + glm::vec3(std::cos(a) * r, 0, std::sin(a) * r));
        }
    }
}

}  // namespace Engine::AI
