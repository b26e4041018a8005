/*
 * Measures the pointer's movement between UpdateGesture passes while fingers are down, starting
 * afresh whenever an admitted finger lands or lifts.
 */
#include "ui/input/DragGesture.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UICamera.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

void DragGesture::Reset() {
    delta_ = glm::vec3(0.0f);
    position_ = glm::vec2(0.0f);
    lastPosition_ = glm::vec2(0.0f);
}

void DragGesture::OnTouchBegan(const Platform::Touch& touch) {
    BaseGesture::OnTouchBegan(touch);
    Reset();
    if (FingerCount() >= 1) StartGesture();
}

void DragGesture::OnTouchEnded(const Platform::Touch& touch) {
    BaseGesture::OnTouchEnded(touch);
    Reset();
    if (FingerCount() == 0) {
        if (Occurring()) EndGesture();
    } else {
        // Raises onStart again for the remaining fingers, so listeners can drop positions taken
        // before the lift.
        StartGesture();
    }
}

void DragGesture::UpdateGesture() {
    if (!Occurring()) return;
    Gui::UICamera* camera = Gui::UICamera::Current();
    if (!camera) return;
    position_ = glm::vec2(camera->ScreenToWorld(PointerPosition()));
    // A last position of zero means no sample yet. After a reset, (10, 5) gives no delta and a
    // following (13, 5) gives (3, 0).
    if (lastPosition_ != glm::vec2(0.0f)) delta_ = glm::vec3(position_ - lastPosition_, 0.0f);
    lastPosition_ = position_;
}

void DragGesture::Register(Engine::ComponentRegistry& registry) {
    BaseGesture::BindFields(registry.Register<DragGesture>("DragGesture"));
}

}  // namespace Quillory::UI
