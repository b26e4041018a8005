/*
 * Runs the roaming state as a small phase machine on top of a few overriding duties. Activate
 * picks the phase through SelectPhase, and SetPhase keeps exactly one child active, or none. Each
 * Tick offers the bot to the trap button, then the ambush, then the teammate rule, and only if
 * none of them takes it does the phase child run. Tick does not pick the phase again, so a change
 * needs a call to SelectPhase or SetPhase. The wait flag lives in the brain, while
 * nextDecisionTime_ here holds back new decisions until a move has had its time.
 */
#include "bots/behaviors/BattleRoyaleBotRoamBehavior.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotsRegistry.h"
#include "bots/behaviors/BattleRoyaleBotEndGameExploreBehavior.h"
#include "bots/behaviors/BattleRoyaleBotMobHuntBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;

BattleRoyaleBotRoamBehavior::Statics& BattleRoyaleBotRoamBehavior::S() {
    return Engine::World::Current().Statics<BattleRoyaleBotRoamBehavior>();
}

// The defaults are copied, so changing them later does not reach a behavior that already exists.
BattleRoyaleBotRoamBehavior::BattleRoyaleBotRoamBehavior(BotBrain& brain) : links(S().defaults) { Initialise(brain); }

void BattleRoyaleBotRoamBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAIBotSubBehavior::Bind(brain);
    // currentPhaseBehavior_ is a raw pointer into this map and these assignments destroy earlier
    // children, so bind only while no phase is current.
    phases_[Phase::FarmBehavior] = std::make_unique<BattleRoyaleBotMobHuntBehavior>(brain);
    phases_[Phase::EndGameExploring] = std::make_unique<BattleRoyaleBotEndGameExploreBehavior>(brain);
    for (auto& [phase, child] : phases_) child->SetParent(this);
}

BattleRoyaleAIBotSubBehavior* BattleRoyaleBotRoamBehavior::PhaseBehavior(Phase phase) const {
    auto it = phases_.find(phase);
    return it == phases_.end() ? nullptr : it->second.get();
}

void BattleRoyaleBotRoamBehavior::SetPhase(Phase phase) {
    if (phase == phase_) return;
    if (currentPhaseBehavior_) currentPhaseBehavior_->Deactivate();
    currentPhaseBehavior_ = PhaseBehavior(phase);
    // Set before the child activates, so CurrentPhase already gives the new phase there and a
    // nested call for the same phase returns at once.
    phase_ = phase;
    if (currentPhaseBehavior_) currentPhaseBehavior_->Activate();
}

void BattleRoyaleBotRoamBehavior::SelectPhase() {
    SetPhase(brain_->NoMobSpawnPointsLeft() ? Phase::EndGameExploring : Phase::FarmBehavior);
}

void BattleRoyaleBotRoamBehavior::MoveTowardsFor(glm::vec3 point, float seconds, bool scatter) {
    // After the move: the brain's walk stops the agent first, which reaches StopMoving here and
    // would otherwise undo the hold.
    brain_->MoveTowards(scatter, point, 0.0f);
    // The hold ends a second before the given time: 5 seconds ordered at time 20 allow a decision
    // from 24 on. With 1 second or less there is no hold.
    nextDecisionTime_ = Now() + seconds - 1.0f;
}

bool BattleRoyaleBotRoamBehavior::CanDecide() const {
    if (brain_->GoingForPickable()) return false;
    return Now() >= nextDecisionTime_;
}

void BattleRoyaleBotRoamBehavior::StopMoving() {
    BattleRoyaleAIBotSubBehavior::StopMoving();
    // Lifts the hold, so CanDecide depends only on the pickable check from here on.
    nextDecisionTime_ = Now();
}

void BattleRoyaleBotRoamBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    SelectPhase();
    if (BattleRoyaleBotAIController* c = Controller()) c->SetState(CState::Walking, 0.0f);
    // Comes after SelectPhase, so a hold set while the phase child activated does not survive.
    nextDecisionTime_ = Now();
    if (brain_->Evading()) brain_->MoveTowards(true, ZoneCentre(), 0.0f);
    brain_->ChoosePickable();
}

void BattleRoyaleBotRoamBehavior::Deactivate() {
    BattleRoyaleAIBotSubBehavior::Deactivate();
    // The next activation selects the phase afresh.
    if (currentPhaseBehavior_) currentPhaseBehavior_->Deactivate();
    currentPhaseBehavior_ = nullptr;
    // Without this reset the next activation could ask for the same phase, and SetPhase would
    // return before activating the child.
    phase_ = Phase::None;
}

// Two thresholds keep the bot from switching back and forth: with farSqr 144 it starts following
// at 12 units and goes on until it is within about 4.5, so at 10 units it continues but would not
// start. The caller owns the following flag, so each user of the rule keeps its own state.
bool BattleRoyaleBotRoamBehavior::FollowTeammate(bool& following, float farSqr) {
    if (!brain_->HasTeammate() || brain_->IsFollower()) return false;
    PlayerBaseEntity* mate = brain_->Teammate();
    if (!mate) return false;
    const float d = SqrDistance(BotPosition(), mate->transform()->position());
    if (following) {
        if (!mate->IsKilled() && d > kTeammateNearSqr) {
            brain_->MoveTowards(true, mate->transform()->position(), 0.0f);
            return true;
        }
        following = false;
    } else if (d >= farSqr) {
        brain_->MoveTowards(true, mate->transform()->position(), 0.0f);
        following = true;
        return true;
    }
    return false;
}

bool BattleRoyaleBotRoamBehavior::AmbushCheck() {
    BattleRoyaleBotAIController* c = Controller();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    PlayerBaseEntity* e = BotEntity();
    if (!c || !params || !e) return false;
    const std::optional<glm::vec3> grass = links.grassCentre ? links.grassCentre(*c) : std::nullopt;
    const glm::vec3 me = BotPosition();
    const glm::vec3 centre = ZoneCentre();
    if (brain_->WaitUntilSet) {
        if (!grass) brain_->WaitUntilSet = false;
        if (PlayerBaseEntity* target = ambushTarget_.Get()) {
            // The angle is 0 for a target toward the zone centre and 180 for one directly behind.
            // An ambush begun at 140 degrees lasts while the target stands at 110 and ends at 95.
            if (target->IsKilled() ||
                FlatAngle(centre - me, target->transform()->position() - me) < kAmbushKeepAngle)
                brain_->WaitUntilSet = false;
        }
    }
    BotsRegistry* registry = c->Registry();
    // A wait still running answers true here, even with an enemy in view; a visible enemy only
    // keeps a new one from starting.
    if (brain_->WaitUntilSet || (registry && registry->AnyEnemyVisible()) || !grass) return brain_->WaitUntilSet;
    PlayerBaseEntity* target = nullptr;
    if (phase_ == Phase::FarmBehavior) {
        const auto* targets = Quillory::Match::InGameTargets::Of(*c->world());
        if (!targets) return false;
        const float mySqr = SqrDistance(me, centre);
        PlayerBaseEntity* candidate = nullptr;
        for (auto* registered : targets->PlayersList()) {
            auto* p = dynamic_cast<PlayerBaseEntity*>(registered);
            // The team test also leaves out the bot itself.
            if (!p || p->IsKilled() || p->CurrentTeam() == e->CurrentTeam()) continue;
            const glm::vec3 at = p->transform()->position();
            if (SqrDistance(at, centre) <= mySqr) continue;
            // Behind the bot, away from the zone.
            if (FlatAngle(centre - me, at - me) < kAmbushBehindAngle) continue;
            // The first match in list order is taken, not the nearest.
            candidate = p;
            break;
        }
        // A failed roll for the first player ends the check even when later ones would pass.
        if (!candidate || !params->StayAtGrass.Value(params->Now())) return false;
        target = candidate;
    } else if (phase_ != Phase::EndGameExploring) {
        return false;
    }
    // Null while exploring the end game, where no player is looked for; this check then ends the
    // wait only when the bot is out of the grass.
    ambushTarget_ = target;
    brain_->WaitUntilSet = true;
    brain_->WaitUntilTime = Now() + brain_->RedecidePeriod;
    brain_->MoveTowards(false, *grass, 0.0f);
    return true;
}

void BattleRoyaleBotRoamBehavior::Tick() {
    BattleRoyaleBotAIController* c = Controller();
    if (!c) return;
    if (brain_->HasTrapButtonGoal()) {
        WalkToTrapButton();
        c->SetState(CState::Walking, 0.0f);
        return;
    }
    if (AmbushCheck()) return;
    if (FollowTeammate(followingTeammate_, kTeammateFarSqr)) return;
    if (currentPhaseBehavior_) currentPhaseBehavior_->Tick();
}

}  // namespace BotAI
