#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Easing.h"

namespace Engine {
class World;
}

namespace Tweening {

// A float animated from one value to another on the world's presentation step.
class ValueTween {
public:
    struct State {
        float from = 0, to = 1, duration = 1, delay = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        bool ignoreTimeScale = false;
        bool killed = false;
        bool done = false;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
    };
    // Handle of a running value tween.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(std::shared_ptr<State> s) : s_(std::move(s)) {}
        bool IsActive() const { return s_ && !s_->killed && !s_->done; }
        // Stops without the completion callback; optionally jumps to the end value first.
        void Kill(bool complete = false);

    private:
        std::shared_ptr<State> s_;
    };

    struct Statics {
        bool attached = false;
        std::vector<std::shared_ptr<State>> running;
    };

    static Handle To(float from, float to, float duration, Ease ease, std::function<void(float)> onUpdate,
                     std::function<void()> onComplete = nullptr, float delay = 0.0f, bool ignoreTimeScale = false);
    static size_t RunningCount();
    static void KillAll();

private:
    static void Advance(Engine::World& world);
};

}  // namespace Tweening
