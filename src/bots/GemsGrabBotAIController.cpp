/*
 * Drives a bot frame by frame from its controller state. A spawn sets the attack bounds, a
 * teleport starts a pause, and UpdateFrame waits that pause out before it ticks a brain, if there
 * is one. The state read after the tick decides movement and shooting, and the body then turns
 * part of the way toward WantedFacing. Outside Shooting the target is chosen anew each frame; in
 * Shooting it is held until the finder no longer sees it.
 */
#include "bots/GemsGrabBotAIController.h"

#include "bots/BotFacing.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/NavMeshAgentController.h"
#include "core/tools/QuilTools.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using State = BaseBotAIController::ControllerState;

GemsGrabBotParameters* GemsGrabBotAIController::GemsGrabParameters() const {
    return dynamic_cast<GemsGrabBotParameters*>(Parameters());
}

// Runs for every spawned player until the bot's own has spawned, and always measures the bot.
void GemsGrabBotAIController::OnPlayerSpawned(PlayerBaseEntity* entity) {
    if (PlayerBaseEntity* bot = Entity()) {
        const float d = TargetFindDistance();
        // The share scales the squared distance: with d = 10 the bound is 80, about 8.9 units. The
        // minimum is then 40, or 80 for a close-range fighter, which is why that flag is set
        // before it is read.
        MaxAttackDistanceSqr = kMaxAttackShare * d * d;
        SetCloseRangeFighter(bot->ShootingRange() <= kCloseRangeShootingRange);
        MinAttackDistanceSqr = CloseRangeFighter() ? MaxAttackDistanceSqr : MaxAttackDistanceSqr * 0.5f;
    }
    BaseBotAIController::OnPlayerSpawned(entity);
}

void GemsGrabBotAIController::OnTeleported(glm::vec3, glm::quat) {
    // The settings' defaults when the bot has no gem-grab parameters.
    const BotAISettings::GemsGrabAISettings fallback;
    GemsGrabBotParameters* params = GemsGrabParameters();
    const auto& s = params ? params->ModeSettings() : fallback;
    PauseTimer = RandomRange(s.minDelayAfterRespawn, s.maxDelayAfterRespawn);
    if (NavigationAgent()) NavigationAgent()->Stop();
}

void GemsGrabBotAIController::UpdateFrame() {
    PlayerBaseEntity* e = Entity();
    if (!e || !Started() || !MatchRunning()) return;
    const float dt = Engine::Time::deltaTime();
    // The frame that uses up the pause is still skipped: 0.01 left and a step of 0.02 give -0.01,
    // and the bot acts from the next frame on.
    if (PauseTimer > 0.0f) {
        PauseTimer -= dt;
        return;
    }
    if (BotBrain* brain = Brain()) brain->Tick();
    if (e->IsKilled()) return;
    NavMeshAgentController* nav = NavigationAgent();
    Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr;
    const ControllerState state = State();
    switch (state) {
        case State::StayOnSpot:
            // Walking on the spot.
            e->SetMoving(true);
            break;
        case State::Shooting:
            if (agent) agent->SetVelocity(glm::vec3(0.0f));
            e->SetMoving(false);
            break;
        case State::Walking:
            e->SetMoving(nav && nav->IsMoving());
            break;
        case State::None:
            break;
    }
    // Comes after the switch, since Walking has to read IsMoving before the stop.
    if (nav) nav->Stop();
    Engine::Transform* body = e->transform();
    if (state == State::Shooting) {
        auto* finder = BotLocalPlayer() ? BotLocalPlayer()->TargetFinder() : nullptr;
        if (!Target() || (finder && !finder->IsTargetVisible(Target()))) SetTarget(FindTarget());
        if (ITargetable* target = Target()) {
            e->SetShooting(true);
            auto* damageable = target->Damageable();
            Engine::Transform* at = damageable ? damageable->mainTransform() : nullptr;
            if (at) {
                glm::vec3 d = at->position() - body->position();
                d.y = 0.0f;
                // Straight above or below the target there is no flat direction to face, so the
                // earlier facing stays.
                if (d != glm::vec3(0.0f)) WantedFacing = BotFacing::LookEuler(d);
            }
        } else {
            e->SetShooting(false);
            // With its own current yaw as the wanted one, the bot stops turning while it has no
            // target.
            WantedFacing = {0.0f, BotFacing::BodyYaw(body->rotation()), 0.0f};
        }
    } else {
        SetTarget(FindTarget());
    }
    const float bodyYaw = Core::QuilTools::WrapAngle(BotFacing::BodyYaw(body->rotation()));
    const float wanted = Core::QuilTools::WrapAngle(WantedFacing.y);
    // At 0.02 seconds a frame the factor is 8 * 0.02 = 0.16, so the turn eases in over several
    // frames.
    const float yaw = BotFacing::LerpAngle(bodyYaw, wanted, kTurnSpeed * dt);
    body->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
}

void GemsGrabBotAIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GemsGrabBotAIController>("GemsGrabBotAIController");
}

}  // namespace BotAI
