#pragma once
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Relays a chest clip's events: the end of its opening and its appearance.
class ChestAnimationEventsReceiver : public Engine::Behaviour, public Animation::AnimationEventReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Event<> OpenAnimationEndedEvent;
    Engine::Event<> ChestAppearedEvent;

    void OpenAnimationEnded() { OpenAnimationEndedEvent.Raise(); }
    void ChestAppeared() { ChestAppearedEvent.Raise(); }
    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
};

}  // namespace Quillory
