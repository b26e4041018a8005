/*
 * Moves the transform along the straight line between two points, in world or local space, as the
 * base class supplies the eased factor.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Transform.h"
#include "platform/tween/UITweener.h"

namespace Tweening {

class TweenPosition : public UITweener {
public:
    glm::vec3 from{0.0f}, to{0.0f};
    bool worldSpace = false;

protected:
    void OnUpdate(float t, bool) override {
        const glm::vec3 v = from + (to - from) * t;
        worldSpace ? transform()->SetPosition(v) : transform()->SetLocalPosition(v);
    }
};

}  // namespace Tweening
