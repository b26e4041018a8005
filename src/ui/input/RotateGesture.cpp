/*
 * Measures how far the line between touches 0 and 1 has turned since the gesture began, and how
 * much that angle changed per update. The start vector is taken when a second finger lands and
 * taken again when a finger lifts but two or more remain, so the angle then restarts from zero.
 */
#include "ui/input/RotateGesture.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

glm::vec2 RotateGesture::CurrentVector() const {
    auto a = GetTouch(0), b = GetTouch(1);
    if (!a || !b) return glm::vec2(0.0f);
    return a->position - b->position;
}

float RotateGesture::Angle() const {
    const glm::vec2 from = startVector, to = CurrentVector();
    if (from == glm::vec2(0.0f) || to == glm::vec2(0.0f)) return 0.0f;
    // The cross product carries the sign and the dot product the quadrant: from (1, 0) to (0, 1)
    // they are 1 and 0, which gives 90 degrees. Results stay within -180 to 180.
    const float cross = from.x * to.y - from.y * to.x;
    return glm::degrees(std::atan2(cross, glm::dot(from, to)));
}

glm::vec2 RotateGesture::RotateAround() const {
    if (auto a = GetTouch(0); a && a->phase == Platform::TouchPhase::Stationary) return a->position;
    if (auto b = GetTouch(1); b && b->phase == Platform::TouchPhase::Stationary) return b->position;
    return PointerPosition();
}

void RotateGesture::OnTouchBegan(const Platform::Touch& touch) {
    BaseGesture::OnTouchBegan(touch);
    if (FingerCount() > 1) StartGesture();
}

void RotateGesture::OnTouchEnded(const Platform::Touch& touch) {
    BaseGesture::OnTouchEnded(touch);
    if (FingerCount() <= 1) {
        if (Occurring()) EndGesture();
    } else {
        StartGesture();
    }
}

void RotateGesture::StartGesture() {
    startVector = CurrentVector();
    lastAngle = 0.0f;
    angleDelta_ = 0.0f;
    BaseGesture::StartGesture();
}

void RotateGesture::EndGesture() {
    startVector = glm::vec2(0.0f);
    lastAngle = 0.0f;
    angleDelta_ = 0.0f;
    BaseGesture::EndGesture();
}

void RotateGesture::UpdateGesture() {
    if (!Occurring()) return;
    const float angle = Angle();
    // The first update after a start only records the angle and leaves the delta at zero.
    if (lastAngle != 0.0f) angleDelta_ = angle - lastAngle;
    lastAngle = angle;
}

void RotateGesture::Register(Engine::ComponentRegistry& registry) {
    BaseGesture::BindFields(registry.Register<RotateGesture>("RotateGesture"));
}

}  // namespace Quillory::UI
