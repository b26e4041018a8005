#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/UITweener.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Replays its tweens from the start each time it becomes active.
class TweenOnEnable : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<Tweening::UITweener>> tweeners;

    void OnEnable() override {
        for (const auto& t : tweeners) {
            if (auto* tween = t.Get()) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        }
    }
};

}  // namespace Quillory::UI
