#pragma once
#include <string>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Quillory::Match {

class PlayerAnimationController;

// Sits on the state machine's object and hands its named clip events to the animation controller
// and the sounds.
class PlayerAnimationEventsReceiver : public Engine::Behaviour, public Animation::AnimationEventReceiver {
  public:
    PlayerAnimationController* controller = nullptr;
    Engine::Event<std::string> SoundByName;
    Engine::Event<int32_t> ShotSound;

    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
};

}  // namespace Quillory::Match
