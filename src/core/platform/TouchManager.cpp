/*
 * Reads the input's touches once per update, rebuilds the finger table from them and then raises
 * the events by phase. The table is filled before the first event, so handlers already see the
 * whole frame. Pausing or a focus change empties the table and reports the held touches as
 * finished.
 */
#include "core/platform/TouchManager.h"

#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Core {

using Platform::TouchPhase;

TouchManager* TouchManager::Instance() {
    auto& s = Engine::World::Current().Statics<TouchManager>();
    if (!s.instance) {
        auto* go = Engine::GameObject::Create("TouchManager");
        s.instance = go->AddComponent<TouchManager>();
    }
    return s.instance.Get();
}

void TouchManager::Register(Engine::ComponentRegistry& registry) { registry.Register<TouchManager>("TouchManager"); }

void TouchManager::Awake() {
    auto& s = world()->Statics<TouchManager>();
    // The first component to wake becomes the instance; a later one leaves it in place.
    if (!s.instance) s.instance = this;
    Platform::Input::Of(*world());
}

void TouchManager::Update() {
    const auto& touches = Platform::Input::Of(*world()).touches();
    // Rebuilt from nothing, so a finger no longer listed drops out. One that ended this frame
    // stays until the next update.
    currentTouches_.clear();
    for (const auto& t : touches) currentTouches_[t.fingerId] = t;
    // The events may change the input's list (a handler injecting input); walk a copy.
    std::vector<Platform::Touch> frame(touches.begin(), touches.end());
    for (const auto& t : frame) {
        if (t.phase == TouchPhase::Began) onTouchBegan.Raise(t);
        if (t.phase == TouchPhase::Ended) onTouchEnded.Raise(t);
        if (t.phase == TouchPhase::Canceled) onTouchCanceled.Raise(t);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) onTouchEndedOrCanceled.Raise(t);
    }
}

void TouchManager::ReleaseAll() {
    std::vector<Platform::Touch> held;
    held.reserve(currentTouches_.size());
    for (const auto& [id, t] : currentTouches_) held.push_back(t);
    // Cleared before the events, so handlers see no current touches and a second call finds
    // nothing to release.
    currentTouches_.clear();
    // Only the combined event is raised, and the touch carries the phase last read.
    for (const auto& t : held) onTouchEndedOrCanceled.Raise(t);
}

void TouchManager::OnApplicationPause(bool) { ReleaseAll(); }
void TouchManager::OnApplicationFocus(bool) { ReleaseAll(); }

}  // namespace Core
