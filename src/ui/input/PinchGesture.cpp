/*
 * Turns the distance between touches 0 and 1 into a pinch ratio and its change per update. A
 * second finger starts the gesture and fixes the starting distance, which later updates compare
 * against until fewer than two fingers remain.
 */
#include "ui/input/PinchGesture.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

float PinchGesture::CurrentDistance() const {
    auto a = GetTouch(0), b = GetTouch(1);
    if (!a || !b) return 0.0f;
    return glm::distance(a->position, b->position);
}

float PinchGesture::PinchDistance() const { return Occurring() ? CurrentDistance() : 0.0f; }

float PinchGesture::PinchFactor() const {
    if (!Occurring()) return 1.0f;
    const float d = PinchDistance();
    // Fingers that start 200 apart and close to 100 give 2; spread to 400 they give 0.5. A zero
    // distance gives 1 instead of a division by zero.
    return d > 0.0f ? startDistance / d : 1.0f;
}

void PinchGesture::OnTouchBegan(const Platform::Touch& touch) {
    BaseGesture::OnTouchBegan(touch);
    if (FingerCount() > 1) StartGesture();
}

void PinchGesture::OnTouchEnded(const Platform::Touch& touch) {
    BaseGesture::OnTouchEnded(touch);
    if (FingerCount() <= 1) {
        if (Occurring()) EndGesture();
    } else {
        StartGesture();
    }
}

void PinchGesture::StartGesture() {
    startDistance = CurrentDistance();
    delta_ = 0.0f;
    lastFactor = 0.0f;
    BaseGesture::StartGesture();
}

void PinchGesture::EndGesture() {
    startDistance = -1.0f;
    delta_ = 0.0f;
    lastFactor = 0.0f;
    BaseGesture::EndGesture();
}

void PinchGesture::UpdateGesture() {
    if (!Occurring()) return;
    const float factor = PinchFactor();
    // A zero lastFactor means no sample since the start, so the first update leaves the delta at
    // zero.
    if (lastFactor != 0.0f) delta_ = factor - lastFactor;
    lastFactor = factor;
}

void PinchGesture::Register(Engine::ComponentRegistry& registry) {
    BaseGesture::BindFields(registry.Register<PinchGesture>("PinchGesture"));
}

}  // namespace Quillory::UI
