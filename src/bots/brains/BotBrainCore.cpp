/*
 * Decides what a bot does next: which state it is in, where it walks and whom it fights. Tick
 * settles urgent matters first: the zone, an area strike, an obstacle, then enemies, trap buttons,
 * the current sub-behaviour and pickables. Event callbacks between ticks change the flags that
 * Tick reads, such as evading_, trapHurtRun_ and goingForPickable_. States change through
 * SwitchTo, after a drawn delay, or through ApplyCoreState, at once. Bind must run before
 * Activate, because it builds the sub-behaviours that ApplyCoreState looks up. The Definition
 * turns parts on or off for each kind of bot.
 */
#include "bots/brains/BotBrainCore.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotsRegistry.h"
#include "bots/FightingBotParameters.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/scene/IMatchModeState.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IMatchZone.h"
#include "matchbase/IMobThreats.h"
#include "matchbase/ISceneTraps.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using Quillory::Match::PlayerBaseEntity;

namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// A zero vector gives +Z, so the dodges still get a usable direction when two points coincide.
glm::vec3 Normalised(glm::vec3 v) {
    const float l = glm::length(v);
    return l > 0.0f ? v / l : glm::vec3(0, 0, 1);
}

glm::vec3 RotateY(glm::vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}

// The cosine is clamped because rounding can push it just past 1, where acos gives NaN. A
// zero-length input gives 0 degrees, the same as parallel vectors.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

// Falls back from the transform to the aim point, and for a null target to the origin.
glm::vec3 PositionOf(const Quillory::Match::ITargetable* t) {
    auto* d = t ? t->Damageable() : nullptr;
    Engine::Transform* at = d ? d->mainTransform() : nullptr;
    return at ? at->position() : (t ? t->AimPoint() : glm::vec3(0.0f));
}

// One of the delays, drawn; none waits nothing.
float Draw(const std::vector<float>& delays) {
    if (delays.empty()) return 0.0f;
    // Range has to leave out its upper bound here, or the index could run past the end.
    return delays[static_cast<size_t>(BotRandom::Range(0, int32_t(delays.size())))];
}

}  // namespace

// The delays are copied before definition is moved from. Members initialise in declaration order,
// so StateSwitchDelays must be declared ahead of def_.
BotBrainCore::BotBrainCore(Definition definition)
    : StateSwitchDelays(definition.stateSwitchDelays), def_(std::move(definition)) {}

BotBrainCore::~BotBrainCore() {
    // A wait still running would resume into a brain that is gone.
    BaseBotAIController* c = Controller();
    if (!c) return;
    if (switchRoutine_.IsRunning()) c->StopCoroutine(switchRoutine_);
    if (respawnRoutine_.IsRunning()) c->StopCoroutine(respawnRoutine_);
}

TrapButtonBotTrigger* BotBrainCore::TrapTrigger() const { return trapTrigger_.Get(); }
void BotBrainCore::SetRetreatFrom(PlayerBaseEntity* p) { retreatFrom_ = p; }

// Null for a controller of another mode; the zone and pickable code tests for that before using
// it.
BattleRoyaleBotAIController* BotBrainCore::RoyaleController() const {
    return dynamic_cast<BattleRoyaleBotAIController*>(ModeController());
}

float BotBrainCore::Now() const { return Engine::Time::time(); }

glm::vec3 BotBrainCore::BotPosition() const {
    const Engine::Transform* t = BotTransform();
    return t ? t->position() : glm::vec3(0.0f);
}

std::string BotBrainCore::Nickname() const {
    const PlayerBaseEntity* e = BotEntity();
    return e ? e->Nickname() : std::string();
}

glm::vec3 BotBrainCore::ZoneCentre() const { return Ask<Quillory::Match::IMatchZone>().ZoneCentre(); }

bool BotBrainCore::IsFarOutside(glm::vec3 point) const {
    return Ask<Quillory::Match::IMatchZone>().IsFarOutside(point);
}

// Binding and states -------------------------------------------------------------------------------

void BotBrainCore::Bind(BaseBotAIController& controller) {
    BotBrain::Bind(controller);
    BindModeController(controller);
    // The sub-behaviours read the mode's controller; without one the brain stays empty.
    if (def_.needsModeController && !ModeController()) return;
    for (int32_t state : def_.states) subBehaviors_[state] = MakeSubBehavior(state);
    // Otherwise the flag is left for the mode's own Bind to settle, as the battle-royale brain
    // does.
    if (def_.ability == kNoState) CanUseAbility = false;
}

BotCoreSubBehavior* BotBrainCore::CoreSubBehavior(int32_t state) const {
    auto it = subBehaviors_.find(state);
    return it == subBehaviors_.end() ? nullptr : it->second.get();
}

void BotBrainCore::SetCoreSubBehavior(int32_t state, std::unique_ptr<BotCoreSubBehavior> behavior) {
    subBehaviors_[state] = std::move(behavior);
}

// Clears the handle even when nothing was running, so SwitchTo can start a new wait afterwards.
void BotBrainCore::StopSwitch() {
    BaseBotAIController* c = Controller();
    if (switchRoutine_.IsRunning() && c) c->StopCoroutine(switchRoutine_);
    switchRoutine_ = nullptr;
}

// The state changes in SwitchAfter, once the wait is over, so callers must not expect state_ to be
// the new one on return.
void BotBrainCore::SwitchTo(int32_t state) {
    // A decision taken while another waits is dropped.
    if (switchRoutine_.IsRunning() || state == state_) return;
    BaseBotAIController* c = Controller();
    if (!c) return;
    // Kept after the switch: the enemy scan reads the last state asked for.
    pendingState_ = state;
    // An error-level line by design, not a fault.
    if (def_.logsDecisions) Engine::Debug::LogError(Nickname() + " WHANT TO " + NameOfState(state));
    // On the controller, so the wait goes with the bot.
    switchRoutine_ = c->StartCoroutine(SwitchAfter(state, Draw(StateSwitchDelays)));
}

Engine::Routine BotBrainCore::SwitchAfter(int32_t state, float delay) {
    co_await Engine::WaitForSeconds(delay);
    // Cleared first: ApplyCoreState calls StopSwitch, which would otherwise stop the very routine
    // that is running this line.
    switchRoutine_ = nullptr;
    ApplyCoreState(state);
}

// Leaves everything as it was, a waiting switch included, when the state is already current or has
// no behaviour.
void BotBrainCore::ApplyCoreState(int32_t state) {
    if (state == state_) return;
    BotCoreSubBehavior* next = CoreSubBehavior(state);
    if (!next) {
        // Only the ability state can lack one (no behaviour for the bot's ability).
        if (def_.ability != kNoState)
            Engine::Debug::LogError(def_.logTag + "no sub-behaviour for state " + std::to_string(state));
        return;
    }
    // A direct change outranks a waiting one, which would otherwise fire later and replace this
    // state.
    StopSwitch();
    if (current_) {
        // Not recorded on the first entry, when there is no earlier state to name.
        previousState_ = state_;
        current_->Deactivate();
    }
    current_ = next;
    // Set before Activate, so that a behaviour asking for another state while it activates is
    // compared with the new state, not the old one.
    state_ = state;
    next->Activate();
}

void BotBrainCore::SetHasTrapButtonGoal(bool on) {
    hasTrapButtonGoal_ = on;
    if (def_.logsDecisions) Engine::Debug::LogError(Nickname() + " set go trap to " + (on ? "True" : "False"));
}

void BotBrainCore::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    ApplyCoreState(def_.exploring);
    WaitUntilTime = Now();
}

void BotBrainCore::Deactivate() {
    BotBrain::Deactivate();
    // A switch still waiting would otherwise act on a bot that another client now runs.
    StopSwitch();
    if (!def_.deactivateDropsState) return;
    if (current_) current_->Deactivate();
    // ApplyCoreState ignores a request for the state it is already in, so without this reset the
    // next Activate could not enter exploring afresh.
    state_ = 0;
}

void BotBrainCore::OnKilled(const std::string&) {
    // ApplyCoreState stops a waiting switch only when it really changes state; stopping it here
    // also covers a bot already in the dead state.
    StopSwitch();
    ApplyCoreState(def_.dead);
}

void BotBrainCore::OnTeleported(glm::vec3, glm::quat) {
    BaseBotAIController* c = Controller();
    if (!c) return;
    // A second teleport restarts the wait, so two respawn routines do not run side by side.
    if (respawnRoutine_.IsRunning()) c->StopCoroutine(respawnRoutine_);
    // The brain is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures would die with this temporary lambda. The destructor stops the routine so
    // that self is not used after the brain is gone.
    respawnRoutine_ = c->StartCoroutine([](BotBrainCore* self, float delay) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        self->respawnRoutine_ = nullptr;
        // The match may have ended during the wait, so its controller is looked for first.
        if (self->Ask<Quillory::Match::IMatchModeState>().MatchControllerExists()) self->SwitchTo(self->def_.exploring);
    }(this, kRespawnExploreDelay));
}

// Walking ------------------------------------------------------------------------------------------

glm::vec3 BotBrainCore::MoveTowards(bool scatter, glm::vec3 target, float) {
    // The leader of a living pair always scatters its destinations.
    if (!goingForPickable_ && hasTeammate_ && !teammateDead_ && !isFollower_) scatter = true;
    const BaseBotAIController* c = Controller();
    const bool hurried = zoneEscapeMode_ || trapHurtRun_ || (c && c->InsideBotObstacle());
    // The delay that callers pass is not used here: a walk starts after a drawn reaction delay, or
    // at once for a hurried bot if the definition allows it.
    const float delay = def_.hurriedWalkSkipsReaction && hurried ? 0.0f : Draw(WalkReactionDelays);
    return BotBrain::MoveTowards(scatter, target, delay);
}

void BotBrainCore::StopMoving() {
    BotBrain::StopMoving();
    if (current_) current_->StopMoving();
}

// The tick -----------------------------------------------------------------------------------------

bool BotBrainCore::NeedsZoneEscape() const {
    const BattleRoyaleBotAIController* c = RoyaleController();
    // An attack animation already playing holds the escape back until it is over.
    if (!def_.zoneEscape || !c || c->AttackAnimationPlaying) return false;
    // With a player as target, past the first stage, or with no mob spawn points left, nearness to
    // the edge decides. In the remaining case the controller's ZoneReact does.
    if (BotParameters::PlayerOf(c->Target())) return c->NearZoneEdge();
    if (Ask<Quillory::Match::IMatchZone>().ZonePastFirstStage() || NoMobSpawnPointsLeft()) return c->NearZoneEdge();
    return c->ZoneReact();
}

bool BotBrainCore::NoMobSpawnPointsLeft() const {
    const BaseBotAIController* c = ModeController();
    const BotsRegistry* r = c ? c->Registry() : nullptr;
    // No registry counts as no points left. Null entries below are passed over, so a single
    // remaining point is enough for false.
    if (!r) return true;
    for (const auto& p : r->MobSpawnPoints()) {
        if (p) return false;
    }
    return true;
}

void BotBrainCore::EscapeToZone(glm::vec3 me) {
    // NeedsZoneEscape has already required a royale controller, so c is not tested here; that
    // check must stay ahead of this call.
    BattleRoyaleBotAIController* c = RoyaleController();
    // Written directly: the pointer is not snapped back to the bot.
    if (BotMoveToPoint* point = c->MovePoint()) point->IsWandering = false;
    ZoneEscapeStarted.Raise();
    trapTrigger_ = nullptr;
    // Whatever could pull the bot elsewhere is dropped before the walk starts. MoveTowards reads
    // goingForPickable_ and zoneEscapeMode_, so both must have their new values before the call at
    // the end: the second makes the walk a hurried one.
    hasTrapButtonGoal_ = goingForPickable_ = WaitUntilSet = evading_ = trapHurtRun_ = false;
    evadeTimer_ = 0.0f;
    if (Engine::Component* item = targetPickable_.Get()) c->ForgetPickable(item);
    targetPickable_ = nullptr;
    zoneEscapeMode_ = true;
    const glm::vec3 centre = ZoneCentre();
    glm::vec3 destination = centre;
    bool scatter = true;
    NavMeshAgentController* nav = Navigation();
    // When the centre cannot be reached, the bot heads for the door whose direction is closest to
    // the centre's. With the centre due north, a door 20 degrees off beats one 60 degrees off,
    // whatever their distances.
    if (!(nav && nav->CanReach(centre))) {
        const glm::vec3 toCentre = Flat(centre - me);
        // An angle is at most 180 degrees, so this start value lets the first door in and later
        // ones must beat it.
        float best = 400.0f;
        const std::pair<glm::vec3, glm::vec3>* chosen = nullptr;
        const auto doors = Ask<Quillory::Match::ISceneTraps>().Doors();
        for (const auto& door : doors) {
            const float angle = AngleBetween(Flat(door.first - me), toCentre);
            if (angle < best) {
                best = angle;
                chosen = &door;
            }
        }
        if (chosen) {
            // The far side of the door, along whichever facing points away from the bot.
            const glm::vec3 toDoor = Flat(chosen->first - me);
            glm::vec3 facing = Flat(chosen->second);
            if (AngleBetween(-facing, toDoor) < AngleBetween(facing, toDoor)) facing = -facing;
            destination = chosen->first + kDoorPass * Normalised(facing);
            scatter = false;
        }
    }
    MoveTowards(scatter, destination, 0.0f);
}

void BotBrainCore::Tick() {
    BotBrain::Tick();
    BaseBotAIController* c = ModeController();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!e) return;
    const float dt = Engine::Time::deltaTime();
    if (evading_) {
        evadeTimer_ += dt;
        if (evadeTimer_ >= EvadeCooldown) {
            evading_ = false;
            evadeTimer_ = 0.0f;
        }
    }
    const glm::vec3 me = BotPosition();
    // While the need lasts the tick ends here, with the walk to the zone renewed and enemies,
    // buttons and pickables left alone.
    if (!e->IsKilled() && NeedsZoneEscape()) {
        EscapeToZone(me);
        return;
    }
    if (zoneEscapeMode_) {
        zoneEscapeMode_ = false;
        // Wandering, switched off by EscapeToZone, comes back on when the escape ends, except in
        // retreat, where it stays off.
        if (state_ != def_.retreat) {
            if (BotMoveToPoint* point = c->MovePoint()) point->IsWandering = true;
        }
    }
    if (evading_) {
        // A wait left over from before the strike would otherwise hold up the tick once the
        // evasion is over.
        WaitUntilSet = false;
        return;
    }
    glm::vec3 destination{0.0f};
    bool scatter = false;
    // A bot inside an obstacle and not walking is moved first: toward its target if the definition
    // says so, else a step straight ahead. The enemy scan and the sub-behaviour are left for a
    // later tick.
    if (c->State() != CState::Walking && c->InsideBotObstacle()) {
        ITargetable* target = def_.obstacleStepTowardTarget ? c->Target() : nullptr;
        destination = target ? PositionOf(target) : me + kObstacleStep * Normalised(Flat(BotTransform()->forward()));
        scatter = true;
    } else {
        // Retreat and ability are not interrupted by the enemy scan. ScanEnemies would normally
        // end a trap run, so the flag is cleared here instead.
        if (state_ == def_.retreat || state_ == def_.ability) {
            trapHurtRun_ = false;
        } else if (!ScanEnemies()) {
            // False means that a retreat was just asked for or that a trap run is still on, so
            // nothing else may steer the bot this tick.
            return;
        }
        // The wait holds back the buttons, the sub-behaviour and the pickables, but not the enemy
        // scan above.
        if (WaitUntilSet) {
            if (Now() < WaitUntilTime) return;
            WaitUntilSet = false;
        }
        if (!hasTrapButtonGoal_ && c->AnyTrapTrigger()) ChooseTrapButton();
        if (hasTrapButtonGoal_) {
            TrapButtonBotTrigger* t = trapTrigger_.Get();
            // ChooseTrapButton passes over a button that is ready or active, so a goal that has
            // become either is over, as is one whose trigger is gone.
            if (!t || t->IsButtonReady() || t->IsButtonActive()) {
                SetHasTrapButtonGoal(false);
                c->RemoveTrapTrigger(t);
                trapTrigger_ = nullptr;
            }
        }
        if (current_) current_->Tick();
        // Only a pickable being fetched supplies a destination; otherwise whatever walk the
        // sub-behaviour began is left to stand.
        if (!HuntPickable(destination, dt)) return;
    }
    MoveTowards(scatter, destination, 0.0f);
}

// Returns true only with destination set to the item's place. While nothing is being fetched it
// counts toward RedecidePeriod and then calls ChoosePickable, which starts its own walk.
bool BotBrainCore::HuntPickable(glm::vec3& destination, float dt) {
    BattleRoyaleBotAIController* c = RoyaleController();
    if (!def_.pickableHunting || !c) return false;
    if (!goingForPickable_ || state_ == def_.ability) {
        redecideTimer_ += dt;
        // In retreat the timer keeps counting but no choice is made, so one may be due as soon as
        // the retreat ends.
        if (state_ != def_.retreat && redecideTimer_ >= RedecidePeriod) {
            redecideTimer_ = 0.0f;
            ChoosePickable();
        }
        return false;
    }
    // Outside the skirmish the attack check's answer is not read: only its aiming is kept, without
    // the rays.
    bool canAttack = false;
    if (state_ == def_.skirmish) {
        canAttack = c->CanAttack(nullptr);
    } else {
        c->AimAsIfAttacking(nullptr);
    }
    // A bot able to attack gives up the fetch on a coin toss each tick, so it may still grab a
    // near item but soon turns to shooting.
    if (canAttack && BotRandom::Range(0, 2) == 1) {
        c->SetState(CState::Shooting, 0.0f);
        goingForPickable_ = false;
        return false;
    }
    Engine::Component* item = targetPickable_.Get();
    if (!item || !c->InfoOf(*item).available) {
        goingForPickable_ = false;
        targetPickable_ = nullptr;
        // Stopped before the new choice, so that the walk ChoosePickable may start is not
        // cancelled.
        StopMoving();
        ChoosePickable();
        return false;
    }
    const glm::vec3 at = item->transform()->position();
    if (c->DistanceToZoneEdge(at) < 0.0f) {
        c->DropPickable(item);
        return false;
    }
    // Finishing the enemy comes first.
    if (TargetCanBeFinished()) return false;
    destination = at;
    return true;
}

// Picks whom to fight among the visible enemies and asks for skirmish or retreat. False tells Tick
// to end there. Without parameters or a registry it returns true, so the rest of the tick still
// runs.
bool BotBrainCore::ScanEnemies() {
    BaseBotAIController* c = ModeController();
    FightingBotParameters* params = ModeParameters();
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    if (!params || !registry) return true;
    const bool preferBots = def_.preferBotsToFight && params->PreferOtherBotsToFight.Value(params->Now());
    PlayerBaseEntity *candidate = nullptr, *botCandidate = nullptr, *humanCandidate = nullptr;
    for (const auto& [id, enemy] : registry->Enemies()) {
        // The sight first: most enemies are out of it, and the handle is looked up only after.
        if (!enemy.record.Visible) continue;
        PlayerBaseEntity* p = enemy.entity.Get();
        if (!p) continue;
        const bool retreatWaits = def_.pendingRetreatHoldsScan && pendingState_ == def_.retreat;
        // The retreat test goes on for later enemies even after a candidate is found, because
        // fleeing outranks fighting. Where the definition says so, a retreat already asked for is
        // not asked for again.
        if (state_ != def_.skirmish && state_ != def_.retreat && !retreatWaits && ShouldRetreat(p)) {
            Retreat(p);
            return false;
        }
        // Without the preference the first enemy to pass is kept. With it, the first bot to pass
        // closes the choice, and until then a later human replaces an earlier one.
        if (preferBots ? botCandidate != nullptr : candidate != nullptr) continue;
        bool passes;
        // The present secondary target is considered again only while exploring, where it can
        // still lead into a skirmish.
        if (static_cast<ITargetable*>(p) == c->SecondaryTarget()) {
            if (state_ != def_.exploring) continue;
            passes = params->ShouldEngage(p);
        } else {
            passes = state_ == def_.skirmish ? params->ShouldSwitchTarget(p) : params->ShouldEngage(p);
        }
        if (!passes) continue;
        if (!preferBots) {
            candidate = p;
        } else if (p->IsBot()) {
            botCandidate = p;
        } else {
            humanCandidate = p;
        }
    }
    // A human is chosen only when no bot passed.
    if (preferBots) candidate = botCandidate ? botCandidate : humanCandidate;
    if (candidate) {
        c->SetSecondaryTarget(candidate);
        SwitchTo(def_.skirmish);
    }
    // state_ is still the old one just after SwitchTo, so the skirmish steps below wait for a scan
    // made once the switch is through.
    if (state_ != def_.skirmish) {
        trapHurtRun_ = false;
        return true;
    }
    WaitUntilSet = false;
    WaitUntilTime = Now();
    // In a skirmish a trap run lasts until the bot is clear of the obstacle; the controller then
    // goes back to the state it had before the run.
    if (trapHurtRun_) {
        if (c->InsideBotObstacle()) return false;
        if (c->PreviousState() != CState::None) c->SetState(c->PreviousState(), 0.0f);
        trapHurtRun_ = false;
    }
    return true;
}

// Threats ------------------------------------------------------------------------------------------

void BotBrainCore::Retreat(ITargetable* threat) {
    // Only a player is remembered; when the threat is something else, retreatFrom_ keeps its
    // earlier value.
    if (auto* p = dynamic_cast<PlayerBaseEntity*>(threat)) retreatFrom_ = p;
    SwitchTo(def_.retreat);
}

// The rules are tried in order and the first that applies decides. The royale ones come before the
// health test, so they can send even a healthy bot away.
bool BotBrainCore::ShouldRetreat(ITargetable* threat) {
    BaseBotAIController* c = ModeController();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!e) return false;
    auto* damageable = threat ? threat->Damageable() : nullptr;
    // The battle-royale controller's own rules: its training and a newbie's match.
    if (const BattleRoyaleBotAIController* br = RoyaleController()) {
        if (br->IsTraining() && damageable && damageable->Parameters().isProtected()) return true;
        auto* player = dynamic_cast<PlayerBaseEntity*>(threat);
        // In a newbie's match the bot backs off from a human at 40 percent health or less: 40 of
        // 100 qualifies, 41 does not. The rule rests while FollowingRoute is set.
        if (!FollowingRoute && br->links.isNewbie && br->links.isNewbie() && player && !player->IsBot() &&
            player->CurrentHealth() <= 0.4f * player->MaxHealth())
            return true;
    }
    if (state_ == def_.ability) return false;
    // At exactly half health the bot goes on to the tests below: 50 of 100 does, 51 ends here.
    if (e->CurrentHealth() > 0.5f * e->MaxHealth()) return false;
    // A bot whose teammate is dead, or whose threat has no health to compare, flees without the
    // parameters being asked.
    if (teammateDead_ || !damageable) return true;
    const float threatHealth = damageable->Parameters().currentHealth();
    const auto* ammo = c->BotLocalPlayer() ? c->BotLocalPlayer()->ammo.Get() : nullptr;
    const bool cannotShoot = ammo && !ammo->CanShoot();
    FightingBotParameters* params = ModeParameters();
    // Less health than the threat, or a weapon that cannot shoot, is only the occasion;
    // RetreatIfLessHp has the last word, and without parameters the bot stays.
    return (e->CurrentHealth() < threatHealth || cannotShoot) && params &&
           params->RetreatIfLessHp.Value(params->Now());
}

void BotBrainCore::OnAttackedBy(ITargetable* target) {
    // Retreat is tested first because SwitchTo drops a second request while one waits, so the
    // earlier request wins.
    if (ShouldRetreat(target)) {
        Retreat(target);
        return;
    }
    BaseBotAIController* c = ModeController();
    auto* player = dynamic_cast<PlayerBaseEntity*>(target);
    FightingBotParameters* params = ModeParameters();
    if (c && player && params && state_ != def_.ability && params->ShouldSwitchTarget(player)) {
        c->SetSecondaryTarget(player);
        SwitchTo(def_.skirmish);
    }
}

void BotBrainCore::OnDamageTaken(float, IDamageDealer* dealer) {
    BaseBotAIController* c = ModeController();
    if (!c || !dealer) return;
    if (Ask<Quillory::Match::ISceneTraps>().IsSceneTrap(dealer)) {
        // Further trap hits during a run are ignored, or each would start the walk over.
        if (trapHurtRun_) return;
        // Set before MoveTowards, which reads it to skip the reaction delay.
        trapHurtRun_ = true;
        WaitUntilSet = false;
        if (def_.trapRunWalksAtOnce) {
            c->ApplyState(CState::Walking);
        } else {
            c->SetState(CState::Walking, 0.0f);
        }
        MoveTowards(true, ZoneCentre(), 0.0f);
        return;
    }
    auto* player = dynamic_cast<PlayerBaseEntity*>(dealer);
    // A protected player is fled from whatever the bot's health, without the tests of
    // ShouldRetreat.
    if (player && player->IsProtected()) Retreat(player);
}

void BotBrainCore::OnAreaStrikeWarning(glm::vec3 point, float, float distance) {
    if (def_.zoneEscape) {
        const BattleRoyaleBotAIController* c = RoyaleController();
        // Already heading for the zone.
        if (!c || c->ZoneReact()) return;
    }
    evading_ = true;
    evadeTimer_ = 0.0f;
    goingForPickable_ = false;
    targetPickable_ = nullptr;
    const glm::vec3 me = BotPosition();
    // Straight away from the strike by the distance given: with the strike at x = 0, the bot at x
    // = 3 and a distance of 5, it heads for x = 8 before scattering.
    MoveTowards(true, me + distance * Normalised(Flat(me - point)), 0.0f);
}

// Both reach the current sub-behaviour; the skirmish behaviour also listens itself, so while it is
// current it hears each shot twice.
void BotBrainCore::OnShotAt(IDamageDealer* dealer) {
    if (current_) current_->OnShotAt(dealer);
}

void BotBrainCore::OnAboutToBeShot(IDamageDealer* dealer) {
    if (current_) current_->OnAboutToBeShot(dealer);
}

// Teammate -----------------------------------------------------------------------------------------

void BotBrainCore::BindTeammate(bool enable) {
    BaseBotAIController* c = ModeController();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!def_.teammates || !enable || !e) return;
    const auto table = Ask<Quillory::Match::IMatchModeState>().PlayersByTeam();
    auto team = table.find(e->CurrentTeam());
    auto* targets = Quillory::Match::InGameTargets::Of(*c->world());
    if (team == table.end() || !targets) return;
    for (const std::string& id : team->second) {
        if (id == e->PlayerId()) continue;
        auto* mate = dynamic_cast<PlayerBaseEntity*>(targets->GetPlayerById(id));
        // The first other member listed decides; if it cannot be found as a player, no teammate is
        // bound.
        if (!mate) return;
        // Of two bots, the later one follows.
        isFollower_ = mate->IsBot() && mate->ViewId() < e->ViewId();
        hasTeammate_ = true;
        teammate_ = mate;
        // The handler captures this brain, so the subscription must not outlive it.
        teammateDamaged_ = mate->DamageTaken.Add(Engine::EventKey::Of(this), [this](float amount, IDamageDealer* dealer) {
            OnTeammateDamaged(amount, dealer);
        });
        return;
    }
}

void BotBrainCore::OnTeammateDamaged(float, IDamageDealer* dealer) {
    BaseBotAIController* c = ModeController();
    auto* player = dynamic_cast<PlayerBaseEntity*>(dealer);
    // A bot already in retreat does not turn back to help its teammate.
    if (!c || !player || state_ == def_.retreat) return;
    c->SetSecondaryTarget(player);
    SwitchTo(def_.skirmish);
}

void BotBrainCore::OnAnyPlayerKilled(PlayerBaseEntity* victim, IDamageDealer*) {
    // Without the null test a null victim would equal an empty teammate_ and mark a mate dead that
    // was never bound.
    if (victim && victim == teammate_.Get()) teammateDead_ = true;
}

void BotBrainCore::OnAnyPlayerRespawned(PlayerBaseEntity* player) {
    if (player && player == teammate_.Get()) teammateDead_ = false;
}

// Pickables and trap buttons -----------------------------------------------------------------------

bool BotBrainCore::Wants(Engine::Component* item) const {
    BattleRoyaleBotAIController* c = RoyaleController();
    FightingBotParameters* params = ModeParameters();
    if (!item || !c || !params) return false;
    const auto info = c->InfoOf(*item);
    BotParameters::PickableFacts facts{info.type, info.healBonus};
    return params->WantsPickable(&facts);
}

bool BotBrainCore::TargetCanBeFinished() const {
    const BaseBotAIController* c = ModeController();
    const FightingBotParameters* params = ModeParameters();
    ITargetable* target = c ? c->Target() : nullptr;
    return target && params && params->CanFinishTarget(target);
}

void BotBrainCore::OnPickableSpawned(Engine::Component* item) {
    BattleRoyaleBotAIController* c = RoyaleController();
    if (!def_.pickableHunting || !c || !item) return;
    // In a skirmish, or with a player as target, even an item that Wants would refuse goes on to
    // the sub-behaviour, which has its own say next.
    if (state_ != def_.skirmish && !BotParameters::PlayerOf(c->Target()) && !Wants(item)) return;
    if (!current_ || !current_->WantsPickable(item)) return;
    goingForPickable_ = true;
    targetPickable_ = item;
    targetPickableId_ = c->InfoOf(*item).id;
    // In other states the walk is left to HuntPickable on a later tick.
    if (state_ == def_.exploring) MoveTowards(false, item->transform()->position(), 0.0f);
}

void BotBrainCore::OnPickableTaken(Engine::Component* item, PlayerBaseEntity* taker) {
    if (current_) current_->OnPickableTaken(item, taker);
    // Only a pickable hunter has a pickable of its own to give up.
    BattleRoyaleBotAIController* c = RoyaleController();
    // Compared by id, not by pointer, because targetPickable_ may already have been cleared by
    // HuntPickable while the id is still kept.
    if (!def_.pickableHunting || !c || !item || targetPickableId_.empty() || c->InfoOf(*item).id != targetPickableId_)
        return;
    goingForPickable_ = false;
    targetPickable_ = nullptr;
    targetPickableId_.clear();
    if (state_ == def_.exploring) {
        StopMoving();
        ChoosePickable();
    }
}

void BotBrainCore::ChoosePickable() {
    BattleRoyaleBotAIController* c = RoyaleController();
    FightingBotParameters* params = ModeParameters();
    if (!def_.pickableHunting || goingForPickable_ || !c || !params) return;
    targetPickable_ = nullptr;
    Engine::Component* chosen = nullptr;
    // A few draws among the reachable pickables come first; the unreachable ones are scanned only
    // when all those draws chose nothing (an unavailable draw stays chosen).
    int32_t draws = 0;
    while (draws < kPickableDraws && !chosen) {
        // Fetched anew for each draw, because ForgetPickable may have changed the list since the
        // last one.
        const auto reachable = c->ReachablePickables();
        if (reachable.empty()) break;
        ++draws;
        chosen = reachable[static_cast<size_t>(BotRandom::Range(0, int32_t(reachable.size())))];
        if (c->InfoOf(*chosen).available && c->DistanceToZoneEdge(chosen->transform()->position()) < 0.0f) {
            c->ForgetPickable(chosen);
            chosen = nullptr;
        }
    }
    // An empty reachable list leaves the loop with fewer draws, so this scan is then skipped.
    if (draws == kPickableDraws && !chosen) {
        for (Engine::Component* item : c->UnreachablePickables()) {
            const glm::vec3 at = item->transform()->position();
            // The scan does not stop at a match, so the last item that qualifies is the one kept.
            if (c->InfoOf(*item).available && c->DistanceToZoneEdge(at) >= 0.0f && params->IsInReach(at) &&
                Wants(item))
                chosen = item;
        }
    }
    if (!chosen) return;
    targetPickable_ = chosen;
    targetPickableId_ = c->InfoOf(*chosen).id;
    // Set before the walk: while it is on, MoveTowards does not force the leader of a pair to
    // scatter, so the bot heads for the item itself.
    goingForPickable_ = true;
    redecideTimer_ = 0.0f;
    MoveTowards(false, chosen->transform()->position(), 0.0f);
}

void BotBrainCore::ChooseTrapButton() {
    BaseBotAIController* c = ModeController();
    if (!c) return;
    if (def_.trapButtonAfterOtherGoals && (goingForPickable_ || TargetCanBeFinished())) return;
    for (TrapButtonBotTrigger* t : c->TrapTriggers()) {
        if (def_.zoneEscape && IsFarOutside(t->transform()->position())) continue;
        if (t->IsButtonReady() || t->IsButtonActive() || !t->CanUse(c)) continue;
        trapTrigger_ = t;
        // Read before any walk to the button begins, while the move point still holds the earlier
        // destination.
        buttonGoalPoint_ = c->MovePointDestination();
        SetHasTrapButtonGoal(true);
        return;
    }
}

// Dodging and cover --------------------------------------------------------------------------------

float BotBrainCore::DodgeDuration() const {
    FightingBotParameters* params = ModeParameters();
    // Slightly shorter than the configured time; without parameters 1.0 gives 0.8 seconds.
    return (params ? params->CommonSettings().dodgingTime : 1.0f) - 0.2f;
}

// Accepts the candidate if nothing blocks the straight line to it, then starts the walk and fills
// point and duration. On false both are untouched, so the caller can try another direction.
bool BotBrainCore::TryDodgePoint(glm::vec3 candidate, glm::vec3& point, float& duration) {
    BaseBotAIController* c = ModeController();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!e) return false;
    Engine::Transform* aim = e->WeaponAimPoint();
    const float height = aim ? aim->position().y : BotPosition().y;
    glm::vec3 from = BotPosition(), to = candidate;
    // Both ends are put at the height of the weapon's aim point, so the tested line runs level.
    from.y = to.y = height;
    auto* finder = c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
    // Without a finder the line cannot be tested, and the point is accepted.
    if (finder && finder->IsLineBlocked(from, to)) return false;
    point = {candidate.x, 0.0f, candidate.z};
    MoveTowards(false, point, DodgeMoveDelay);
    duration = DodgeDuration();
    return true;
}

// The last resort of Dodge. Unlike TryDodgePoint it makes no line test, so it fails only when
// random points are not allowed.
bool BotBrainCore::RandomDodge(bool allowRandom, glm::vec3& point, float& duration) {
    if (!allowRandom) return false;
    const glm::vec2 r = BotRandom::InsideUnitCircle() * kRandomDodgeRadius;
    const glm::vec3 p = BotPosition() + glm::vec3(r.x, 0.0f, r.y);
    point = {p.x, 0.0f, p.z};
    MoveTowards(false, point, DodgeMoveDelay);
    duration = DodgeDuration();
    return true;
}

// Tries one random side of the direction leading away from the threat, then its mirror image;
// unlike Dodge it has no random point to fall back on.
bool BotBrainCore::Sidestep(ITargetable* threat, glm::vec3& point, float& duration) {
    FightingBotParameters* params = ModeParameters();
    if (!params || !threat) return false;
    const glm::vec3 me = BotPosition();
    const glm::vec3 away = Normalised(Flat(me - PositionOf(threat)));
    const float distance = params->RandomDodgeDistance();
    const float sign = BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f;
    if (TryDodgePoint(me + distance * RotateY(away, sign * kSidestepAngle), point, duration)) return true;
    return TryDodgePoint(me + distance * RotateY(away, -sign * kSidestepAngle), point, duration);
}

bool BotBrainCore::Dodge(ITargetable* threat, bool allowRandom, glm::vec3& point, float& duration,
                         BotDodgeDirection direction) {
    FightingBotParameters* params = ModeParameters();
    if (!params || !threat) return false;
    const glm::vec3 me = BotPosition();
    const glm::vec3 away = Normalised(Flat(me - PositionOf(threat)));
    float distance = params->RandomDodgeDistance();
    if (direction == BotDodgeDirection::None) {
        direction = BotDodgeDirection::LeftOrRight;
        // A threat that is not a player chooses the direction by its kind of attack; for a player
        // the sideways default stands. A direction given by the caller skips all this.
        if (!dynamic_cast<PlayerBaseEntity*>(threat)) {
            switch (Ask<Quillory::Match::IMobThreats>().MobAttackType(threat)) {
                case 0:  // no attack
                    return false;
                case 1:  // melee: straight back
                    direction = BotDodgeDirection::Backward;
                    break;
                case 3:  // shotgun
                    // The step doubles: a drawn distance of 3 becomes 6, still to the left or
                    // right.
                    distance *= 2.0f;
                    break;
                case 4:
                case 5:  // bombers
                    direction = BotDodgeDirection::ForwardBackward;
                    break;
                default:
                    break;
            }
        }
    }
    switch (direction) {
        case BotDodgeDirection::LeftOrRight: {
            // The first side is random, and the other is tried only when the line to it is
            // blocked.
            const float sign = BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f;
            if (TryDodgePoint(me + distance * RotateY(away, sign * 90.0f), point, duration)) return true;
            if (TryDodgePoint(me + distance * RotateY(away, -sign * 90.0f), point, duration)) return true;
            return RandomDodge(allowRandom, point, duration);
        }
        case BotDodgeDirection::ForwardBackward: {
            // A sign of 1 tries the step away from the threat first and then the one toward it; -1
            // reverses the order.
            const float sign = BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f;
            if (TryDodgePoint(me + sign * distance * away, point, duration)) return true;
            if (TryDodgePoint(me - sign * distance * away, point, duration)) return true;
            return RandomDodge(allowRandom, point, duration);
        }
        case BotDodgeDirection::Backward:
            if (TryDodgePoint(me + distance * away, point, duration)) return true;
            return RandomDodge(allowRandom, point, duration);
        default:
            return RandomDodge(allowRandom, point, duration);
    }
}

// Works in two steps: the nearest available group, then a subgroup within it. If that group has no
// suitable subgroup the answer is false and farther groups are not tried. On false, point is the
// origin, so callers must check the result.
bool BotBrainCore::FindNearestPropsGroup(glm::vec3& point, glm::vec3 from) {
    point = glm::vec3(0.0f);
    BaseBotAIController* c = ModeController();
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    if (!registry) return false;
    const BattleRoyaleBotAIController* zoned = def_.zoneEscape ? RoyaleController() : nullptr;
    const BotsRegistry::PropsGroup* nearest = nullptr;
    float best = 9999.0f;
    for (const auto& group : registry->PropsGroups()) {
        if (!group.center || !group.center->available) continue;
        if (zoned && zoned->DistanceToZoneEdge(group.center->position) < 0.0f) {
            // Outside the zone for good.
            group.center->available = false;
            continue;
        }
        const glm::vec3 d = group.center->position - from;
        if (glm::dot(d, d) < best) {
            best = glm::dot(d, d);
            nearest = &group;
        }
    }
    if (!nearest) return false;
    currentPropsGroup_ = nearest->center;
    // Where standing props are not required, any subgroup with a centre may be drawn, near or far.
    if (!def_.coverNeedsStandingProps) {
        std::vector<const BotsRegistry::PropsSubGroup*> subs;
        for (const auto& sub : nearest->subGroups) {
            if (sub.center) subs.push_back(&sub);
        }
        if (subs.empty()) return false;
        point = subs[static_cast<size_t>(BotRandom::Range(0, int32_t(subs.size())))]->center->position;
        return true;
    }
    float bestSub = 99999.0f;
    bool found = false;
    for (const auto& sub : nearest->subGroups) {
        if (!sub.center) continue;
        int32_t live = 0;
        for (const auto& prop : sub.props) {
            if (prop && !prop->IsKilled()) ++live;
        }
        // At least half must stand, rounded down, and at least one: of 5 props 2 are enough, while
        // a lone prop must itself be standing. Null entries count toward the size but not as
        // standing.
        if (live == 0 || live < static_cast<int32_t>(sub.props.size()) / 2) continue;
        const glm::vec3 d = sub.center->position - from;
        if (glm::dot(d, d) < bestSub) {
            bestSub = glm::dot(d, d);
            point = sub.center->position;
            found = true;
        }
    }
    return found;
}

glm::vec3 BotBrainCore::PointPastCover(glm::vec3 point) const {
    // The far side is judged from where the bot stands now, so the same cover gives another point
    // once the bot has moved.
    return point + kCoverPass * Normalised(point - BotPosition());
}

// Negative puts a first. Each point scores one for being nearer and one for being fightable: 2
// against 0 gives -1, while a nearer point that is not fightable ties 1 to 1 with a farther one
// that is, giving 0.
int32_t BotBrainCore::CompareMobSpawnPoints(Engine::Component* a, Engine::Component* b) const {
    if (!a || !b) return 0;
    FightingBotParameters* params = ModeParameters();
    const glm::vec3 me = BotPosition();
    const auto sqr = [&](Engine::Component* p) {
        const glm::vec3 d = p->transform()->position() - me;
        return glm::dot(d, d);
    };
    auto& mobs = Ask<Quillory::Match::IMobThreats>();
    const auto fightable = [&](Engine::Component* p) {
        const int32_t type = mobs.LivingMobAttackTypeAt(p);
        // A negative type counts as fightable without the parameters being asked; a real type
        // needs them, so without parameters it does not count.
        return type < 0 || (params && params->CanFightMobType(type));
    };
    const int32_t scoreA = (sqr(a) < sqr(b) ? 1 : 0) + (fightable(a) ? 1 : 0);
    const int32_t scoreB = (sqr(b) < sqr(a) ? 1 : 0) + (fightable(b) ? 1 : 0);
    return scoreA == scoreB ? 0 : (scoreA > scoreB ? -1 : 1);
}

}  // namespace BotAI
