/*
 * Keeps the list of admitted fingers that gesture subclasses build on. Enabling subscribes two
 * handlers to the touch dispatcher: a beginning touch that passes the window and rectangle tests
 * joins fingerIds before OnTouchBegan runs, and its end removes it before OnTouchEnded runs. Both
 * hooks therefore see the updated list. LateUpdate then drives UpdateGesture, while disabling,
 * pausing or a focus change cancels the gesture.
 */
#include "ui/input/BaseGesture.h"

#include <algorithm>

#include "core/platform/TouchManager.h"
#include "core/tools/QuilTools.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/WindowsManager.h"

namespace Quillory::UI {

std::optional<Platform::Touch> BaseGesture::GetTouch(int32_t index) const {
    if (index < 0 || index >= FingerCount()) return std::nullopt;
    Core::TouchManager* dispatcher = dispatcher_.Get();
    if (!dispatcher) return std::nullopt;
    const auto& touches = dispatcher->CurrentTouches();
    auto it = touches.find(fingerIds[static_cast<size_t>(index)]);
    if (it == touches.end()) return std::nullopt;
    return it->second;
}

void BaseGesture::AddIngnoredRects(const std::vector<Engine::Ref<Gui::Widget>>* rects) {
    if (!rects) return;
    for (const auto& r : *rects) {
        if (!r) continue;
        if (std::find(ignoredUiRects.begin(), ignoredUiRects.end(), r) == ignoredUiRects.end()) ignoredUiRects.push_back(r);
    }
}

void BaseGesture::RemoveIngnoredRects(const std::vector<Engine::Ref<Gui::Widget>>* rects) {
    if (!rects) return;
    for (const auto& r : *rects) {
        auto it = std::find(ignoredUiRects.begin(), ignoredUiRects.end(), r);
        if (it != ignoredUiRects.end()) ignoredUiRects.erase(it);
    }
}

void BaseGesture::CancelGesture() {
    // The list is cleared before EndGesture, and there is no Occurring check, so onEnd can be
    // raised although no gesture had started.
    fingerIds.clear();
    EndGesture();
}

void BaseGesture::OnEnable() {
    Core::TouchManager* dispatcher = Core::TouchManager::Instance();
    dispatcher_ = dispatcher;
    beganToken_ = dispatcher->onTouchBegan.Add([this](const Platform::Touch& t) { HandleTouchBegan(t); }).Detach();
    endedToken_ = dispatcher->onTouchEndedOrCanceled.Add([this](const Platform::Touch& t) { HandleTouchEnded(t); }).Detach();
}

void BaseGesture::OnDisable() {
    if (Core::TouchManager* dispatcher = dispatcher_.Get()) {
        dispatcher->onTouchBegan.Remove(beganToken_);
        dispatcher->onTouchEndedOrCanceled.Remove(endedToken_);
    }
    // With the reference dropped before the cancel, GetTouch returns nothing to listeners of the
    // onEnd that follows.
    dispatcher_ = nullptr;
    CancelGesture();
}

void BaseGesture::LateUpdate() {
    // The touch hooks set this flag to skip one UpdateGesture pass, so a finger landing or lifting
    // is not measured as movement.
    if (touchEventThisFrame) {
        touchEventThisFrame = false;
        return;
    }
    UpdateGesture();
}

void BaseGesture::OnApplicationPause(bool) { CancelGesture(); }
void BaseGesture::OnApplicationFocus(bool) { CancelGesture(); }

void BaseGesture::OnTouchBegan(const Platform::Touch&) { touchEventThisFrame = true; }
void BaseGesture::OnTouchEnded(const Platform::Touch&) { touchEventThisFrame = true; }

void BaseGesture::StartGesture() {
    occurring_ = true;
    onStart.Raise();
}

void BaseGesture::EndGesture() {
    occurring_ = false;
    onEnd.Raise();
}

glm::vec2 BaseGesture::PointerPosition() const {
    const auto& input = Platform::Input::Of(*world());
    if (input.touchCount() > 0) return input.touches().front().position;
    return input.mousePosition();
}

void BaseGesture::HandleTouchBegan(const Platform::Touch& touch) {
    // With no window set, admission depends on the rectangles alone.
    if (window && WindowsManager::TopWindow() != window.Get()) return;
    for (const auto& r : ignoredUiRects) {
        if (r && r->gameObject()->activeInHierarchy() && Core::QuilTools::TouchInRect(touch, r.Get())) return;
    }
    if (!Core::QuilTools::TouchInRect(touch, uiRect.Get())) return;
    fingerIds.push_back(touch.fingerId);
    OnTouchBegan(touch);
}

void BaseGesture::HandleTouchEnded(const Platform::Touch& touch) {
    auto it = std::find(fingerIds.begin(), fingerIds.end(), touch.fingerId);
    // Touches that were never admitted, or whose gesture was cancelled meanwhile, stop here
    // without reaching the hook.
    if (it == fingerIds.end()) return;
    fingerIds.erase(it);
    OnTouchEnded(touch);
}

}  // namespace Quillory::UI
