/*
 * Tells a tap from a longer or faster-moving touch: the press stores its time, and the release
 * compares it with the clock before calling OnTap. The base class sees each event first, whether
 * or not it becomes a tap.
 */
#include "ui/input/TapGesture.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

void TapGesture::OnTouchBegan(const Platform::Touch& touch) {
    BaseGesture::OnTouchBegan(touch);
    touchDownTime = Engine::Time::time();
}

void TapGesture::OnTouchEnded(const Platform::Touch& touch) {
    BaseGesture::OnTouchEnded(touch);
    // With the default limit of 0.1, a touch held for 0.08 goes on and one held for 0.12 stops
    // here.
    if (Engine::Time::time() - touchDownTime >= maxTapTime) return;
    if (glm::length(touch.deltaPosition) <= maxDistance) OnTap(touch);
}

void TapGesture::OnTap(const Platform::Touch&) { Engine::Debug::Log("tap"); }

void TapGesture::Register(Engine::ComponentRegistry& registry) {
    BaseGesture::BindFields(registry.Register<TapGesture>("TapGesture"))
        .Field("maxTapTime", &TapGesture::maxTapTime)
        .Field("maxDistance", &TapGesture::maxDistance);
}

}  // namespace Quillory::UI
