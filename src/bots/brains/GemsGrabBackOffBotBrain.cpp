/*
 * Makes the bot move away from its aim target one time, on top of the base retreat brain's own
 * tick. Tick calls Retreat for as long as there is a target and Retreated is unset, and Retreat
 * sets that flag only once a move has been ordered.
 */
#include "bots/brains/GemsGrabBackOffBotBrain.h"

#include "bots/GemsGrabBotAIController.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/planner/BotRandom.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Transform.h"

namespace BotAI {

void GemsGrabBackOffBotBrain::Bind(BaseBotAIController& controller) {
    GemsGrabRetreatBotBrain::Bind(controller);
    gemsGrabController_ = dynamic_cast<GemsGrabBotAIController*>(&controller);
}

void GemsGrabBackOffBotBrain::Retreat() {
    GemsGrabBotAIController* c = GemsGrabController();
    GemsGrabBotParameters* params = c ? c->GemsGrabParameters() : nullptr;
    ITargetable* aim = c ? c->Target() : nullptr;
    auto* d = aim ? aim->Damageable() : nullptr;
    Engine::Transform* at = d ? d->mainTransform() : nullptr;
    const Engine::Transform* me = BotTransform();
    // Leaving here keeps Retreated unset, so a target without a transform is tried again on the
    // next tick.
    if (!params || !at || !me) return;
    glm::vec3 away = me->position() - at->position();
    const float l = glm::length(away);
    // With both at the same position there is no direction away, so the bot backs up against its
    // own facing.
    away = l > 0.0f ? away / l : -me->forward();
    const float distance = params->RandomRetreatDistance();
    // For a distance of 8 the jitter is up to 4 units, so the goal stays at least 4 units away.
    const glm::vec2 jitter = BotRandom::InsideUnitCircle() * (0.5f * distance);
    MoveTowards(true, me->position() + away * distance + glm::vec3(jitter.x, 0.0f, jitter.y), 0.0f);
    Retreated = true;
}

void GemsGrabBackOffBotBrain::Tick() {
    GemsGrabRetreatBotBrain::Tick();
    BaseBotAIController* c = Controller();
    if (c && c->Target() && !Retreated) Retreat();
}

}  // namespace BotAI
