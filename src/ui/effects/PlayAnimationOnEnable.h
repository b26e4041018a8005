#pragma once
#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Sets the animator's "Start" flag each time the object becomes active (cleared before the first frame).
class PlayAnimationOnEnable : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Animation::Animator> animator;

    void OnEnable() override {
        if (animator) animator->SetBool("Start", true);
    }
    void Start() override {
        if (animator) animator->SetBool("Start", false);
    }
};

}  // namespace Quillory::UI
