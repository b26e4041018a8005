/*
 * Turns polled touches into callbacks on the object they land on. Awake subscribes to the input's
 * polled event, and each poll runs Dispatch while the camera is active and enabled. A touch that
 * begins is raycast, and its target is stored in presses_ under the finger id; later phases of
 * that finger go to the stored target, wherever the finger has moved, until the touch ends.
 * Presses and drags that no receiver claims pass to the enclosing scroll view. The current camera,
 * screen size and hovered object live in the current world's Statics.
 */
#include "platform/ui/UICamera.h"

#include "platform/engine/Cast.h"
#include "platform/engine/World.h"
#include "platform/ui/Input.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchReceiver.h"
#include "platform/ui/Widget.h"

namespace Gui {

UICamera::Statics& UICamera::S() { return Engine::World::Current().Statics<UICamera>(); }
UICamera* UICamera::Current() { return S().current.Get(); }
glm::vec2 UICamera::ScreenSize() { return S().screenSize; }
void UICamera::SetScreenSize(glm::vec2 size) { S().screenSize = size; }
Engine::GameObject* UICamera::hoveredObject() { return S().hoveredObject.Get(); }

void UICamera::Awake() {
    S().current = this;
    // The handler captures this, so OnDestroy has to remove it through the kept token.
    token_ = Input::Of(*world()).polled.Add([this] {
        if (isActiveAndEnabled()) Dispatch();
    }).Detach();
}

void UICamera::OnDestroy() {
    Input::Of(*world()).polled.Remove(token_);
    // A camera that woke later may have taken over as current; it must stay.
    if (S().current.Get() == this) S().current = nullptr;
}

glm::vec3 UICamera::ScreenToWorld(glm::vec2 screen) const {
    // The screen centre maps to the camera's position: on a 1280 by 720 screen with pixelSize 2,
    // pixel (740, 360) lies 200 units to its right. The camera's rotation and scale play no part.
    const glm::vec2 local = (screen - ScreenSize() * 0.5f) * pixelSize;
    return transform()->position() + glm::vec3(local, 0.0f);
}

glm::vec2 UICamera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec3 local = world - transform()->position();
    return glm::vec2(local) / pixelSize + ScreenSize() * 0.5f;
}

namespace {
std::vector<TouchReceiver*> Receivers(const Engine::GameObject* go) {
    std::vector<TouchReceiver*> out;
    for (auto& c : go->components()) {
        auto* b = Engine::Cast<Engine::Behaviour>(c.get());
        auto* r = Engine::Cast<TouchReceiver>(c.get());
        if (r && b && b->isActiveAndEnabled()) out.push_back(r);
    }
    return out;
}

bool CatchesTouches(const Engine::GameObject* go) {
    for (auto* r : Receivers(go))
        if (r->CatchesTouches()) return true;
    return false;
}

bool ClippedOut(const Widget& w, const glm::vec3& p) {
    for (const Engine::Transform* t = w.transform(); t; t = t->parent()) {
        if (auto* panel = t->gameObject()->GetComponent<Panel>(); panel && !panel->IsVisible(p)) return true;
    }
    return false;
}
}  // namespace

Engine::GameObject* UICamera::Raycast(glm::vec2 screen) const {
    const glm::vec3 p = ScreenToWorld(screen);
    Engine::GameObject* best = nullptr;
    int32_t bestPanel = 0, bestDepth = 0;
    for (Engine::GameObject* root : world()->RootObjects()) {
        for (Widget* w : root->GetComponentsInChildren<Widget>()) {
            // The touch area is a widget's rectangle, so a receiver is hit only if its own object
            // also has a widget.
            if (!w->isActiveAndEnabled() || !CatchesTouches(w->gameObject())) continue;
            if (!w->ContainsWorldPoint(p) || ClippedOut(*w, p)) continue;
            const Panel* panel = w->panel();
            const int32_t pd = panel ? panel->depth() : 0;
            // Panel depth decides before widget depth, so depth 0 on panel 1 beats depth 50 on
            // panel 0. On a full tie the widget visited later wins.
            if (!best || pd > bestPanel || (pd == bestPanel && w->depth() >= bestDepth)) {
                best = w->gameObject();
                bestPanel = pd;
                bestDepth = w->depth();
            }
        }
    }
    return best;
}

bool UICamera::IsPressed(const Engine::GameObject* go) const {
    for (auto& [id, p] : presses_) {
        if (p.target.Get() == go) return true;
    }
    return false;
}

void UICamera::Dispatch() {
    for (const Touch& touch : Input::Of(*world()).touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: {
                Engine::GameObject* go = Raycast(touch.position);
                // A miss is stored too, with a null target, and replaces any entry left under this
                // finger id.
                presses_[touch.fingerId] = Press{go, touch.position, false};
                S().hoveredObject = go;
                if (!go) break;
                bool dragHandled = false;
                for (auto* r : Receivers(go)) {
                    r->OnPress(true);
                    // The short circuit skips only HandlesDrag; OnPress still reaches every
                    // receiver.
                    dragHandled = dragHandled || r->HandlesDrag();
                }
                if (!dragHandled) {
                    if (auto* sv = go->GetComponentInParent<ScrollView>()) sv->Press(true);
                }
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary: {
                auto it = presses_.find(touch.fingerId);
                if (it == presses_.end()) break;
                Press& press = it->second;
                // The flag stays set even if the finger returns to its start. With a threshold of
                // 10, a move of (6, 8) is exactly 10 long and still a tap.
                if (glm::length(touch.position - press.start) > dragThreshold) press.dragged = true;
                Engine::GameObject* go = press.target.Get();
                if (!go || touch.phase == TouchPhase::Stationary || !press.dragged) break;
                const glm::vec2 delta = touch.deltaPosition * pixelSize;
                bool handled = false;
                for (auto* r : Receivers(go)) {
                    if (r->HandlesDrag()) {
                        r->OnDrag(delta);
                        handled = true;
                    }
                }
                if (!handled) {
                    if (auto* sv = go->GetComponentInParent<ScrollView>()) sv->Drag(delta);
                }
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                auto it = presses_.find(touch.fingerId);
                if (it == presses_.end()) break;
                // Copied and erased before the callbacks run, so IsPressed no longer counts this
                // finger when they ask.
                const Press press = it->second;
                presses_.erase(it);
                Engine::GameObject* go = press.target.Get();
                if (!go) break;
                bool dragHandled = false;
                for (auto* r : Receivers(go)) {
                    r->OnPress(false);
                    dragHandled = dragHandled || r->HandlesDrag();
                }
                if (!dragHandled) {
                    if (auto* sv = go->GetComponentInParent<ScrollView>()) sv->Press(false);
                }
                // The second raycast makes sliding off the target cancel the click. Receivers are
                // collected again because OnPress(false) may have disabled some.
                if (touch.phase == TouchPhase::Ended && !press.dragged && Raycast(touch.position) == go) {
                    for (auto* r : Receivers(go)) r->OnClick();
                }
                break;
            }
        }
    }
}

}  // namespace Gui
