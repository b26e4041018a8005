/*
 * Extends the timed walk with a random chase time from the gem-grab parameters and renews the
 * destination on each tick.
 */
#include "bots/brains/GemsGrabTimedWalkBotBrain.h"

#include "bots/GemsGrabBotAIController.h"
#include "bots/GemsGrabBotParameters.h"

namespace BotAI {

void GemsGrabTimedWalkBotBrain::Bind(BaseBotAIController& controller) {
    GemsGrabWalkToTargetBotBrain::Bind(controller);
    gemsGrabController_ = dynamic_cast<GemsGrabBotAIController*>(&controller);
}

void GemsGrabTimedWalkBotBrain::Activate(BaseBotAIController& controller) {
    GemsGrabWalkToTargetBotBrain::Activate(controller);
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    // Setting this after the base has started the timing routine is in time, since the routine
    // first reads it a frame later. Without parameters it is 0, which ends the timing on that
    // frame.
    WalkDuration = params ? params->RandomChaseTime() : 0.0f;
    MoveTowards(true, controller.TargetPosition(), 0.0f);
}

void GemsGrabTimedWalkBotBrain::Tick() {
    GemsGrabWalkToTargetBotBrain::Tick();
    BaseBotAIController* c = Controller();
    if (!c) return;
    Destination = c->TargetPosition();
    MoveTowards(true, Destination, 0.0f);
}

}  // namespace BotAI
