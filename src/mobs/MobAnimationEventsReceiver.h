#pragma once
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Mobs {

class MobAnimatorController;

// Added at run time beside the animator: the attack clips call its two events by name.
class MobAnimationEventsReceiver : public Engine::Behaviour, public Animation::AnimationEventReceiver {
  public:
    Engine::Ref<MobAnimatorController> controller;

    void ShootEvent();
    void PreShootEvent();
    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
};

}  // namespace Quillory::Mobs
