/*
 * Passes animation events, matched by exact name, to the mob's animator controller, which
 * MobAnimatorController::Init must have set. Without a controller a known event is still reported
 * as handled; an unknown name returns false.
 */
#include "mobs/MobAnimationEventsReceiver.h"

#include "mobs/MobAnimatorController.h"

namespace Quillory::Mobs {

void MobAnimationEventsReceiver::ShootEvent() {
    if (MobAnimatorController* c = controller.Get()) c->OnShootEventRaised();
}

void MobAnimationEventsReceiver::PreShootEvent() {
    if (MobAnimatorController* c = controller.Get()) c->OnPreShootEventRaised();
}

bool MobAnimationEventsReceiver::OnAnimationEvent(const Animation::AnimationEvent& e) {
    if (e.functionName == "ShootEvent") {
        ShootEvent();
        return true;
    }
    if (e.functionName == "PreShootEvent") {
        PreShootEvent();
        return true;
    }
    return false;
}

}  // namespace Quillory::Mobs
