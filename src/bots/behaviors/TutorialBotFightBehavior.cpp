/*
 * Drives the tutorial bot's fight as a chain of priorities in Tick: a running dodge comes first,
 * then a pending reload, then shooting, then leaving. The shot and hit handlers feed that chain by
 * starting a dodge or setting reloadPending, and they do nothing while the behaviour is inactive
 * or already dodging. Activate clears the dodge and reload flags, so neither carries over from an
 * earlier fight.
 */
#include "bots/behaviors/TutorialBotFightBehavior.h"

#include "bots/BotLocalPlayerEntity.h"
#include "bots/TutorialBotAIController.h"
#include "bots/TutorialBotParameters.h"
#include "bots/brains/TutorialBotBrain.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Debug.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using State = TutorialBotState;

TutorialBotFightBehavior::TutorialBotFightBehavior(BotBrain& brain) {
    Initialise(brain);
    // The brain forwards the shot events too, so while current each shot reaches OnShotAt twice.
    SubscribeToFight();
}

// The result decides whether Tick enters its dodge branch, which then works from dodgePoint and
// dodgeTime.
void TutorialBotFightBehavior::DodgeAnyWay(ITargetable* threat) {
    dodging = brain_->Dodge(threat, true, dodgePoint, dodgeTime, BotDodgeDirection::None);
}

// Decides where Tick goes after the exit delay. A killed player is also dropped as the secondary
// target, so a later chase cannot pick it up; otherwise the parameters weigh the target against
// both healths, with the bot's own taken as 0 if it has no entity.
bool TutorialBotFightBehavior::ShouldChase() {
    TutorialBotParameters* params = Parameters();
    ITargetable* target = controller_ ? controller_->SecondaryTarget() : nullptr;
    if (!target || !params) return false;
    auto* player = dynamic_cast<PlayerBaseEntity*>(target);
    if (player && player->IsKilled()) {
        controller_->ClearSecondaryTarget();
        return false;
    }
    const PlayerBaseEntity* e = BotEntity();
    return params->ShouldKeepChasing(target, e ? e->CurrentHealth() : 0.0f, params->HealthOf(target));
}

void TutorialBotFightBehavior::Activate() {
    TutorialBotSubBehavior::Activate();
    dodging = false;
    dodgeTime = 0.0f;
    if (!controller_) return;
    controller_->SetState(CState::Shooting, 0.0f);
    // The secondary target is what ShouldChase and the chase state read, so a player is recorded
    // there at once.
    if (ITargetable* target = controller_->Target(); IsPlayer(target)) controller_->SetSecondaryTarget(target);
    reloadPending = reloadMoveStarted = false;
}

void TutorialBotFightBehavior::Tick() {
    TutorialBotAIController* c = Controller();
    TutorialBotParameters* params = Parameters();
    PlayerBaseEntity* e = BotEntity();
    if (!c || !params || !e || !brain_) return;
    // This stands before the dodge branch, so a magazine that fills during a dodge ends the reload
    // without waiting for the dodge to finish.
    if (reloadPending && MagazineFull()) {
        reloadPending = false;
        c->SetState(CState::Shooting, 0.0f);
    }
    if (dodging) {
        dodgeTime -= DeltaTime();
        // The dodge goes on only while time is left and the point is still more than about 1.1
        // units away, 1.2 being squared. With 0.25 s left and frames of 0.1 s, it ends on the
        // third tick at the latest.
        if (dodgeTime > 0.0f && SqrDistance(BotPosition(), dodgePoint) > kDodgeArrivedSqr) return;
        dodgeTime = 0.0f;
        c->SetState(CState::Shooting, 0.0f);
        dodging = false;
        return;
    }
    ITargetable* target = c->Target();
    if (IsPlayer(target) && c->SecondaryTarget() != target) c->SetSecondaryTarget(target);
    if (reloadPending) {
        // A target that can be finished off takes priority over cover: the reload flags are
        // dropped and the bot goes on to the attack below.
        const bool nearlyDead = target && params->CanFinishTarget(target) && !params->CannotFinishAimTarget();
        if (!nearlyDead) {
            if (!reloadMoveStarted) {
                // Set before the search, so cover is looked for once per reload even if no props
                // group is found; later ticks just wait for the magazine.
                reloadMoveStarted = true;
                glm::vec3 cover{0.0f};
                if (brain_->FindNearestPropsGroup(cover, BotPosition()))
                    brain_->MoveTowards(true, brain_->PointPastCover(cover), brain_->DodgeMoveDelay);
            }
            return;
        }
        reloadPending = reloadMoveStarted = false;
    }
    if (IsPlayer(target) && c->CanAttack(target)) {
        if (c->SecondaryTarget() != target) c->SetSecondaryTarget(target);
        wasFighting = true;
        // Having a player to attack cancels any running exit delay, so the next loss of the target
        // draws a new one.
        exitTimeSet_ = false;
        c->SetState(CState::Shooting, 0.0f);
        if (!e->IsInAttack() && !MagazineCanFire()) {
            bool dodged = false;
            // This compares squares: a MaxAttackDistanceSqr of 64 gives a limit of 32, so an
            // 8-unit range means backing off within about 5.66 units.
            if (!c->CloseRangeFighter() && SqrDistance(BotPosition(), PositionOf(target)) < 0.5f * c->MaxAttackDistanceSqr) {
                dodged = dodging = brain_->Dodge(target, false, dodgePoint, dodgeTime, BotDodgeDirection::Backward);
            }
            if (!dodged && params->DodgeInFight.Value(params->Now())) DodgeAnyWay(target);
        }
        return;
    }
    // The delay is drawn on the first tick without an attackable player and then kept; redrawing
    // it each tick would keep moving the exit away.
    if (!exitTimeSet_) {
        const auto& mode = params->ModeSettings();
        exitTime = Now() + BotRandom::Range(mode.minDelayForExitSkirmish, mode.maxDelayForExitSkirmish);
        exitTimeSet_ = true;
    }
    if (Now() >= exitTime) brain_->SetState(ShouldChase() ? State::Chasing : State::Exploring);
}

void TutorialBotFightBehavior::OnShotAt(IDamageDealer* shooter) {
    if (!IsActive() || dodging) return;
    TutorialBotParameters* params = Parameters();
    auto* threat = dynamic_cast<ITargetable*>(shooter);
    if (!params || !threat) return;
    const bool mob = IsMob(threat);
    // A player's shot is dodged only from beyond this squared distance, while a mob's shot may be
    // dodged from anywhere.
    if (!mob && SqrDistance(BotPosition(), PositionOf(threat)) <= params->ModeSettings().maxSqrDistanceToDodjeOnPreshoot)
        return;
    if (params->DodgeOnShotAtMe.Value(params->Now())) DodgeAnyWay(threat);
}

void TutorialBotFightBehavior::OnWeaponHit(ITargetable* target) {
    if (!IsActive() || dodging) return;
    TutorialBotParameters* params = Parameters();
    if (!params) return;
    // An empty magazine asks for a reload, which Tick carries out; the strafe is rolled only while
    // the bot can still fire.
    if (!MagazineCanFire()) {
        reloadPending = true;
    } else if (params->StrafeAfterShoot.Value(params->Now())) {
        Engine::Debug::LogError("DOOOOOOOOOOOODJE");
        DodgeAnyWay(target);
    }
}

void TutorialBotFightBehavior::OnSecondaryTargetKilled(CombatConstructionSystem::IDamageable* target) {
    if (!IsActive() || !controller_ || !brain_) return;
    auto* t = dynamic_cast<ITargetable*>(target);
    // After a mob the bot walks to where it fell and the brain's state stays as it is; any other
    // kill goes to Exploring.
    if (t && IsMob(t)) {
        brain_->MoveTowards(true, PositionOf(t), 0.0f);
        controller_->SetState(CState::Walking, 0.0f);
        return;
    }
    brain_->SetState(State::Exploring);
}

}  // namespace BotAI
