/*
 * Runs a fight by giving ticks to one of two children, one for mobs and one for players.
 * SelectKind picks the child from the controller's target and secondary target. Tick lets a
 * running dodge, a wanted pickable, a trap button and a pending reload go first, in that order,
 * before the child gets its turn. The event handlers do little themselves: they start a dodge or
 * set reloadPending_, and later ticks carry it through. They ignore events while the behavior is
 * not active, and the shot and hit handlers also while a dodge runs.
 */
#include "bots/behaviors/BattleRoyaleBotSkirmishBehavior.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotsRegistry.h"
#include "bots/behaviors/BattleRoyaleBotSkirmishMobBehavior.h"
#include "bots/behaviors/BattleRoyaleBotSkirmishPlayerBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageable.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using State = BattleRoyaleBotState;

BattleRoyaleBotSkirmishBehavior::BattleRoyaleBotSkirmishBehavior(BotBrain& brain) {
    Initialise(brain);
    // The brain forwards the shot events too, so while current each shot reaches OnShotAt twice.
    SubscribeToFight();
}

void BattleRoyaleBotSkirmishBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAIBotSubBehavior::Bind(brain);
    // The children are owned here and currentChild_ only points at one, so binding again while a
    // child is current would leave that pointer dangling.
    children_[Kind::Mob] = std::make_unique<BattleRoyaleBotSkirmishMobBehavior>(brain);
    children_[Kind::Player] = std::make_unique<BattleRoyaleBotSkirmishPlayerBehavior>(brain);
    for (auto& [kind, child] : children_) child->SetParent(this);
}

BattleRoyaleAIBotSubBehavior* BattleRoyaleBotSkirmishBehavior::Child(Kind kind) const {
    auto it = children_.find(kind);
    return it == children_.end() ? nullptr : it->second.get();
}

void BattleRoyaleBotSkirmishBehavior::SetKind(Kind kind) {
    if (kind == kind_) return;
    if (currentChild_) currentChild_->Deactivate();
    currentChild_ = Child(kind);
    if (currentChild_) currentChild_->Activate();
    // Changes last, so while the new child activates kind_ still holds the previous kind.
    kind_ = kind;
}

void BattleRoyaleBotSkirmishBehavior::SelectKind() {
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    ITargetable* target = c->Target();
    if (IsPlayer(target)) {
        // Makes the player the secondary target too, which is the one ShouldChase and the mob test
        // below read.
        c->SetSecondaryTarget(target);
        SetKind(Kind::Player);
    } else if (IsMob(c->SecondaryTarget()) && IsMob(target)) {
        // Both targets must be mobs. If the aim is on a mob while the secondary target is a
        // player, neither case applies and the current kind stays; the brain goes back to
        // Exploring only when no kind was ever set.
        SetKind(Kind::Mob);
    } else if (kind_ == Kind::None) {
        brain_->SetState(State::Exploring);
    }
}

void BattleRoyaleBotSkirmishBehavior::DodgeInDirection(ITargetable* threat, int32_t direction) {
    // The number is cast unchecked, so callers must pass a value of BotDodgeDirection. The brain's
    // answer decides whether Tick treats the bot as dodging.
    dodging_ = brain_->Dodge(threat, false, dodgePoint_, dodgeTime_, static_cast<BotDodgeDirection>(direction));
}

void BattleRoyaleBotSkirmishBehavior::DodgeAnyWay(ITargetable* threat) {
    dodging_ = brain_->Dodge(threat, true, dodgePoint_, dodgeTime_, BotDodgeDirection::None);
}

// Not a pure question: a killed secondary target is cleared on the way. A bot without an entity is
// judged with health 0.
bool BattleRoyaleBotSkirmishBehavior::ShouldChase() {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    ITargetable* target = c ? c->SecondaryTarget() : nullptr;
    if (!target || !params) return false;
    if (IsKilled(target)) {
        c->ClearSecondaryTarget();
        return false;
    }
    const PlayerBaseEntity* e = BotEntity();
    return params->ShouldKeepChasing(target, e ? e->CurrentHealth() : 0.0f, params->HealthOf(target));
}

// False means no props cluster was found and no move was ordered.
bool BattleRoyaleBotSkirmishBehavior::ReloadInCover() {
    glm::vec3 cover{0.0f};
    if (!brain_->FindNearestPropsGroup(cover, BotPosition())) return false;
    brain_->MoveTowards(true, brain_->PointPastCover(cover), brain_->DodgeMoveDelay);
    return true;
}

void BattleRoyaleBotSkirmishBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    dodging_ = false;
    dodgeTime_ = 0.0f;
    if (BattleRoyaleBotAIController* c = Controller()) c->SetState(CState::Shooting, 0.0f);
    SelectKind();
    // Comes after SelectKind, so a reload asked for while a child activated is dropped as well.
    reloadPending_ = reloadMoveStarted_ = false;
}

// The current child stays current, so a later activation with the same kind does not restart it.
void BattleRoyaleBotSkirmishBehavior::Deactivate() { BattleRoyaleAIBotSubBehavior::Deactivate(); }

void BattleRoyaleBotSkirmishBehavior::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (!c || !params) return;
    // A reload begins when the magazine cannot fire but counts as done only when it is full, so a
    // few loaded rounds do not end the wait.
    if (reloadPending_ && MagazineFull()) {
        reloadPending_ = false;
        c->SetState(CState::Shooting, 0.0f);
    }
    if (dodging_) {
        dodgeTime_ -= DeltaTime();
        // The dodge ends when its time runs out or the bot is close to dodgePoint_, whichever
        // comes first. Until then nothing below runs, and the fight resumes on the tick after it
        // ends.
        if (dodgeTime_ > 0.0f && SqrDistance(BotPosition(), dodgePoint_) > kDodgeArrivedSqr) return;
        dodgeTime_ = 0.0f;
        c->SetState(CState::Shooting, 0.0f);
        dodging_ = false;
        return;
    }
    if (brain_->GoingForPickable()) {
        if (Engine::Component* item = brain_->TargetPickable()) brain_->MoveTowards(false, item->transform()->position(), 0.0f);
        return;
    }
    if (WalkToTrapButton()) return;
    if (kind_ == Kind::Mob) {
        if (BotsRegistry* registry = c->Registry()) {
            for (const auto& [id, enemy] : registry->Enemies()) {
                // The sight first: most enemies are out of it, and the handle is looked up only after.
                if (!enemy.record.Visible) continue;
                PlayerBaseEntity* p = enemy.entity.Get();
                if (!p || !params->ShouldEngage(p)) continue;
                // Needed along with the new kind: if the secondary target stayed a mob while the
                // aim is on one, the next SelectKind would switch straight back to Mob.
                c->SetSecondaryTarget(p);
                SetKind(Kind::Player);
                return;
            }
        }
    }
    SelectKind();
    if (reloadPending_) {
        // A target that can be finished off cancels the reload, and the child fights on in this
        // same tick. Otherwise the child gets no ticks while the reload is pending.
        const bool nearlyDead = c->Target() && params->CanFinishTarget(c->Target()) && !params->CannotFinishAimTarget();
        if (!nearlyDead) {
            if (!reloadMoveStarted_) {
                reloadMoveStarted_ = true;
                ReloadInCover();
            }
            return;
        }
        reloadPending_ = reloadMoveStarted_ = false;
    }
    if (currentChild_) currentChild_->Tick();
}

void BattleRoyaleBotSkirmishBehavior::OnShotAt(IDamageDealer* shooter) {
    if (!IsActive() || dodging_) return;
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    // The cast gives null for a null shooter or one that is no ITargetable, and both are ignored
    // below.
    auto* threat = dynamic_cast<ITargetable*>(shooter);
    if (!params || !threat) return;
    const bool mob = IsMob(threat);
    // Shots from players at or within this squared distance start no dodge here. If the setting
    // were 25, a player 4 units away (16) would be ignored and one 6 units away (36) considered;
    // mobs count at any distance.
    if (!mob && SqrDistance(BotPosition(), PositionOf(threat)) <= params->ModeSettings().maxSqrDistanceToDodjeOnPreshoot)
        return;
    // A shot delivered twice asks this again only if the first delivery started no dodge; after
    // that dodging_ stops the second.
    if (params->ShouldDodgeShot(mob)) DodgeAnyWay(threat);
}

void BattleRoyaleBotSkirmishBehavior::OnAboutToBeShot(IDamageDealer*) {}

void BattleRoyaleBotSkirmishBehavior::OnWeaponHit(ITargetable* target) {
    if (!IsActive() || dodging_) return;
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (!params) return;
    // Against a player an empty magazine comes before strafing. This only sets the flag, and Tick
    // does the waiting and the move to cover. Against a mob no reload is requested here.
    if (kind_ == Kind::Player && !MagazineCanFire()) {
        reloadPending_ = true;
    } else if (params->StrafeAfterShoot.Value(params->Now())) {
        DodgeAnyWay(target);
    }
}

void BattleRoyaleBotSkirmishBehavior::OnSecondaryTargetKilled(CombatConstructionSystem::IDamageable* target) {
    if (!IsActive()) return;
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    auto* t = dynamic_cast<ITargetable*>(target);
    if (t && IsMob(t)) {
        // Collect what it dropped.
        brain_->MoveTowards(true, PositionOf(t), 0.0f);
        // The brain's state is left as it is on this path; for other targets, or null, the
        // skirmish gives way to Exploring.
        c->SetState(CState::Walking, 0.0f);
        return;
    }
    brain_->SetState(State::Exploring);
}

}  // namespace BotAI
