#pragma once
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Fires the state-machine trigger that a gem generator names when it passes a mark.
class ProgressGemIndicatorListener : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Animation::Animator> animator;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnReached(const std::string& trigger);
    Engine::Event<const std::string&>::Token startToken_ = 0, endToken_ = 0;
};

}  // namespace Quillory::UI
