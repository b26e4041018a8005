#pragma once
#include "ui/input/BaseGesture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Two fingers: the turn of the line between them since the gesture started.
class RotateGesture : public BaseGesture {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Signed degrees from the start vector to the current one, counter-clockwise positive.
    float Angle() const;
    float AngleDelta() const { return angleDelta_; }
    // A finger that holds still, else the pointer (screen point).
    glm::vec2 RotateAround() const;

protected:
    void OnTouchBegan(const Platform::Touch& touch) override;
    void OnTouchEnded(const Platform::Touch& touch) override;
    void StartGesture() override;
    void EndGesture() override;
    void UpdateGesture() override;

    glm::vec2 startVector{0.0f};
    float lastAngle = 0.0f;

private:
    glm::vec2 CurrentVector() const;
    float angleDelta_ = 0.0f;
};

}  // namespace Quillory::UI
