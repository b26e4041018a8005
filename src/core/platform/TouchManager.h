#pragma once
#include <cstdint>
#include <tsl/ordered_map.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/input/Input.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Turns the frame's raw touches into per-phase events and a table of the current touches.
class TouchManager : public Engine::Behaviour {
public:
    using TouchEvent = Engine::Event<const Platform::Touch&>;
    struct Statics {
        Engine::Ref<TouchManager> instance;
    };

    // The live instance; made on a new object "TouchManager" when there is none.
    static TouchManager* Instance();
    static void Register(Engine::ComponentRegistry& registry);

    TouchEvent onTouchBegan;
    TouchEvent onTouchEnded;
    TouchEvent onTouchCanceled;
    TouchEvent onTouchEndedOrCanceled;

    // Finger id → the touch as read this frame.
    const tsl::ordered_map<int32_t, Platform::Touch>& CurrentTouches() const { return currentTouches_; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    // The application left or came back: every held touch ends.
    void ReleaseAll();
    tsl::ordered_map<int32_t, Platform::Touch> currentTouches_;
};

}  // namespace Core
