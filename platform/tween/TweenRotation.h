#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Transform.h"
#include "platform/tween/UITweener.h"

namespace Tweening {

// Local rotation between two sets of Euler angles in degrees.
class TweenRotation : public UITweener {
public:
    glm::vec3 from{0.0f}, to{0.0f};

protected:
    void OnUpdate(float t, bool) override { transform()->SetLocalEulerAngles(from + (to - from) * t); }
};

}  // namespace Tweening
