#pragma once
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Relays a card clip's events: its end and the chest's appearance.
class CatchEndAnimTrigger : public Engine::Behaviour, public Animation::AnimationEventReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Event<> EndAnim;
    Engine::Event<> ChestAppeared;

    void FireEndAnim() { EndAnim.Raise(); }
    void FireChestAppeared() { ChestAppeared.Raise(); }
    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
};

}  // namespace Quillory
