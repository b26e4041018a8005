/*
 * Sorts clip events by function name into calls and raised events on the animation controller, and
 * passes sound events to its own listeners. A sound event is handled before the controller is
 * looked up, so it works without one. The return value says whether the name was recognised, not
 * whether anything reacted to it.
 */
#include "match/player/animation/PlayerAnimationEventsReceiver.h"

#include "match/player/animation/PlayerAnimationController.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void PlayerAnimationEventsReceiver::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerAnimationEventsReceiver>("PlayerAnimationEventsReceiver");
}

bool PlayerAnimationEventsReceiver::OnAnimationEvent(const Animation::AnimationEvent& e) {
    const std::string& n = e.functionName;
    if (n == "SoundEvent") {
        SoundByName.Raise(e.stringParameter);
        return true;
    }
    PlayerAnimationController* c = controller.Get();
    // The last branch below takes whatever known name is left, so a name added here needs its own
    // branch or it would end an ability's deactivation.
    const bool known = n == "ShootEvent" || n == "PreShootEvent" || n == "CameraShakeEvent" ||
                       n == "ShootEndedEvent" || n == "ShootAnimationStartEvent" ||
                       n == "ActivateAbilityEndedEvent" || n == "DeactivateAbilityEndedEvent";
    if (!known) return false;
    // A known event without a controller still counts as handled, and a shot then raises no
    // ShotSound either.
    if (!c) return true;
    if (n == "ShootEvent") {
        c->OnShootEvent();
        ShotSound.Raise(e.intParameter);
    } else if (n == "PreShootEvent") {
        c->PreShootMoment.Raise();
    } else if (n == "CameraShakeEvent") {
        c->CameraShake.Raise();
    } else if (n == "ShootEndedEvent") {
        c->ShootEnded.Raise();
    } else if (n == "ShootAnimationStartEvent") {
        c->ShootAnimationStart.Raise();
    } else if (n == "ActivateAbilityEndedEvent") {
        c->OnActivateAbilityEnded();
    } else {
        c->OnDeactivateAbilityEnded();
    }
    return true;
}

}  // namespace Quillory::Match
