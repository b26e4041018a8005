#pragma once
#include <string>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerAnimationController;

// Sits on the state machine's object and hands its named clip events to the animation controller
// and the sounds.
class PlayerAnimationEventsReceiver : public Engine::Behaviour, public Animation::AnimationEventReceiver {
  public:
    Engine::Ref<PlayerAnimationController> controller;
    Engine::Event<std::string> SoundByName;
    Engine::Event<int32_t> ShotSound;

    static void Register(Engine::ComponentRegistry& registry);

    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
};

}  // namespace Quillory::Match
