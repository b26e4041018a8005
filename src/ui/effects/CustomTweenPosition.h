/*
 * Declares a position animation with a switch and a curve for each axis, run by enabling and
 * disabling the component.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/curves/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Moves its object between two local positions, each axis weighted by its own curve.
class CustomTweenPosition : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    glm::vec3 from{0.0f}, to{0.0f};
    bool animateX = false, animateY = false, animateZ = false;
    Curves::AnimationCurve xTrajectoryCurve, yTrajectoryCurve, zTrajectoryCurve;
    float duaration = 1.0f;
    // The share of the duration that has passed; the last frame may take it beyond 1.
    float progress = 0.0f;
    float currentX = 0.0f, currentY = 0.0f, currentZ = 0.0f;

    void Play();
    void ResetToStart();
    // Scales both ends about the local origin: 100 to 200 with 0.5 becomes 50 to 100.
    void ScaleRange(float factor) {
        from *= factor;
        to *= factor;
    }

    void Awake() override;
    void Update() override;

private:
    // Null until Awake.
    Engine::Ref<Engine::Transform> cached_;
};

}  // namespace Quillory::UI
