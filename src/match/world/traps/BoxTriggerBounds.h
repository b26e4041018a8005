#pragma once
#include <glm/glm.hpp>

namespace Engine {
class BoxCollider;
}

namespace Quillory::Match {

// The world-space bounds of a box collider (the box's corners through its object's transform),
// in the shape the box-position test reads.
class BoxTriggerBounds {
public:
    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    // Measured at once: the bounds are those of the box as it stands now.
    explicit BoxTriggerBounds(const Engine::BoxCollider* box);
    Bounds bounds() const { return bounds_; }
    // Whether the point stands over the box (x and z inside, height ignored); false without a box.
    static bool Over(const Engine::BoxCollider* box, glm::vec3 point);

private:
    Bounds bounds_;
};

}  // namespace Quillory::Match
