/*
 * Scales the transform between two local sizes; the default ends both write a scale of 1.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Transform.h"
#include "platform/tween/UITweener.h"

namespace Tweening {

class TweenScale : public UITweener {
public:
    glm::vec3 from{1.0f}, to{1.0f};

protected:
    void OnUpdate(float t, bool) override { transform()->SetLocalScale(from + (to - from) * t); }
};

}  // namespace Tweening
