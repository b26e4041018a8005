/*
 * Drives a gem-grab bot that attacks while it can and sidesteps in between. The tick either waits
 * out a running reposition or sets the shooting state, while the shot and attack hooks may start a
 * sidestep between ticks. All of them go through TryDodge, and its true result is what lets a
 * caller start the reposition. The tunable choices come from the gem-grab controller's parameters,
 * without which the bot neither dodges, retreats nor follows.
 */
#include "bots/brains/GemsGrabShooterBotBrain.h"

#include "bots/BotLocalPlayerEntity.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/scene/IGemsGrabMode.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

namespace {

// A missing target or one that cannot be damaged counts as 0 health, so it never looks stronger
// than a living bot.
float HealthOf(Quillory::Match::ITargetable* t) {
    auto* d = t ? t->Damageable() : nullptr;
    return d ? d->Parameters().currentHealth() : 0.0f;
}

}  // namespace

GemsGrabShooterBotBrain::GemsGrabShooterBotBrain(BaseBotAIController& controller) {
    // Called from this constructor and not the base one, because a virtual call made while the
    // base is being built would not reach this class's overrides.
    InitOnce(controller);
    SubscribeKills();
}

void GemsGrabShooterBotBrain::Bind(BaseBotAIController& controller) {
    GemsGrabFightBotBrain::Bind(controller);
    // Another kind of controller leaves this null, which the methods below check through the
    // parameters.
    gemsGrabController_ = dynamic_cast<GemsGrabBotAIController*>(&controller);
}

void GemsGrabShooterBotBrain::Activate(BaseBotAIController& controller) {
    GemsGrabFightBotBrain::Activate(controller);
    const PlayerBaseEntity* e = BotEntity();
    // Half of full health: a bot with a maximum of 4000 considers retreating at 2000 or less.
    RetreatHealth = e ? 0.5f * e->MaxHealth() : 0.0f;
    controller.SetState(CState::Shooting, 0.0f);
}

void GemsGrabShooterBotBrain::Tick() {
    GemsGrabFightBotBrain::Tick();
    BaseBotAIController* c = Controller();
    PlayerBaseEntity* e = BotEntity();
    if (!c || !e) return;
    if (Repositioning) {
        RepositionTimer -= Engine::Time::deltaTime();
        // While time remains the rest of the tick is skipped, so neither the attack check nor a
        // new dry-magazine dodge runs. When it runs out, the same tick goes on to them.
        if (RepositionTimer > 0.0f) return;
        c->SetState(CState::Shooting, 0.0f);
        Repositioning = false;
    }
    if (!c->CanAttack(nullptr)) {
        // Asked and not acted on.
        (void)ShouldFollowAimTarget();
        return;
    }
    c->SetState(CState::Shooting, 0.0f);
    if (!e->IsShooting() && !WeaponCanShoot() && TryDodge(e->CurrentTarget())) StartReposition();
}

void GemsGrabShooterBotBrain::OnWeaponShot(ITargetable* target) {
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    if (!IsActive() || !params) return;
    if (params->StrafeAfterShoot.Value(params->Now()) && TryDodge(target)) StartReposition();
}

void GemsGrabShooterBotBrain::OnAttackedBy(ITargetable* target) {
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    // A bot that should retreat does not spend the hit on a sidestep.
    if (!params || ShouldRetreat(target)) return;
    if (params->DodgeInFight.Value(params->Now()) && TryDodge(target)) StartReposition();
}

bool GemsGrabShooterBotBrain::ShouldRetreat(ITargetable*) {
    BaseBotAIController* c = Controller();
    const PlayerBaseEntity* e = BotEntity();
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    if (!c || !e || !params) return false;
    if (e->CurrentHealth() > RetreatHealth) return false;
    // The aim target must be strictly healthier. With a threshold of 2000, a bot at 1500 goes on
    // to the gem check against a target at 1800, but not against one at 1500 or with no target.
    if (!(HealthOf(c->Target()) > e->CurrentHealth())) return false;
    return params->ShouldRetreatWithGems();
}

bool GemsGrabShooterBotBrain::ShouldFollowAimTarget() {
    BaseBotAIController* c = Controller();
    PlayerBaseEntity* e = BotEntity();
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    if (!c || !e || !params || !c->Target()) return false;
    const bool enemyTeam = Ask<Quillory::Match::IGemsGrabMode>().EnemyTeam(*e);
    return params->ShouldFollow(nullptr, e->CurrentHealth(), HealthOf(c->Target()), enemyTeam);
}

bool GemsGrabShooterBotBrain::TryDodge(ITargetable* threat) {
    BaseBotAIController* c = Controller();
    const Engine::Transform* me = BotTransform();
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    if (!c || !me || !params) return false;
    const glm::vec3 bot = me->position();
    auto* aimDamageable = c->Target() ? c->Target()->Damageable() : nullptr;
    auto* threatDamageable = threat ? threat->Damageable() : nullptr;
    Engine::Transform* threatAt = threatDamageable ? threatDamageable->mainTransform() : nullptr;
    // The position falls back from the damageable's transform to the aim point, then to the bot
    // itself. With no threat the distance is therefore 0, which counts as close below.
    const glm::vec3 threatPos = threatAt ? threatAt->position() : (threat ? threat->AimPoint() : bot);
    const glm::vec3 d = threatPos - bot;
    // A close-range fighter that can shoot stands its ground near a damageable aim target. With
    // the default limit, an offset of (1, 0, 1) gives 2 and refuses the dodge, while (2, 0, 0)
    // gives 4 and allows it.
    if (aimDamageable && glm::dot(d, d) < DodgeSqrDistance && WeaponCanShoot() && c->CloseRangeFighter()) return false;
    const auto& s = params->ModeSettings();
    const glm::vec3 side = (BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f) * me->right();
    const float distance = params->RandomDodgeDistance() * s.dodgingTime;
    const glm::vec3 point = bot + side * distance;
    RepositionTimer = s.dodgingTime;
    auto* finder = c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
    // When the way is blocked a step of the minimum distance is still ordered, but the false
    // result keeps the callers from starting a reposition.
    if (finder && finder->IsLineBlocked(bot, point)) {
        MoveTowards(true, bot + side * (s.minDodjeDistance * s.dodgingTime), 0.0f);
        return false;
    }
    MoveTowards(true, point, 0.0f);
    return true;
}

}  // namespace BotAI
