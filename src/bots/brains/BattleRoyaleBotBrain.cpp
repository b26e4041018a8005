#include "bots/brains/BattleRoyaleBotBrain.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotsRegistry.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/scene/GameController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using Quillory::Match::PlayerBaseEntity;

namespace {

constexpr const char* kTag = "[BattleRoyaleBotBrain] ";

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

glm::vec3 Normalised(glm::vec3 v) {
    const float l = glm::length(v);
    return l > 0.0f ? v / l : glm::vec3(0, 0, 1);
}

glm::vec3 RotateY(glm::vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}

float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

glm::vec3 PositionOf(const Quillory::Match::ITargetable* t) {
    auto* d = t ? t->Damageable() : nullptr;
    Engine::Transform* at = d ? d->mainTransform() : nullptr;
    return at ? at->position() : (t ? t->AimPoint() : glm::vec3(0.0f));
}

}  // namespace

BattleRoyaleBotBrain::Statics& BattleRoyaleBotBrain::S() {
    return Engine::World::Current().Statics<BattleRoyaleBotBrain>();
}

BattleRoyaleBotBrain::BattleRoyaleBotBrain(BaseBotAIController& controller) {
    Engine::TakeUnset(links, S().defaults, &Links::makeSubBehavior, &Links::hasPlayAgainstLogic,
                      &Links::makeAbilityBehavior, &Links::zoneCentre, &Links::zonePastFirstStage,
                      &Links::isFarOutside, &Links::doors, &Links::isSceneTrap, &Links::playersByTeam,
                      &Links::mobAttackType, &Links::livingMobAttackTypeAt);
    // Bound here, once the members above exist.
    InitOnce(controller);
}

BattleRoyaleBotBrain::~BattleRoyaleBotBrain() {
    if (PlayerBaseEntity* mate = teammate_.Get()) mate->DamageTaken.Remove(Engine::EventKey::Of(this));
}

BattleRoyaleBotAIController* BattleRoyaleBotBrain::BattleRoyaleController() const { return brController_.Get(); }
TrapButtonBotTrigger* BattleRoyaleBotBrain::TrapTrigger() const { return trapTrigger_.Get(); }

float BattleRoyaleBotBrain::Now() const { return Engine::Time::time(); }

glm::vec3 BattleRoyaleBotBrain::BotPosition() const {
    const Engine::Transform* t = BotTransform();
    return t ? t->position() : glm::vec3(0.0f);
}

glm::vec3 BattleRoyaleBotBrain::ZoneCentre() const {
    if (links.zoneCentre) return links.zoneCentre();
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    return zone ? zone->CurrentCenter() : glm::vec3(0.0f);
}

bool BattleRoyaleBotBrain::IsFarOutside(glm::vec3 point) const {
    if (links.isFarOutside) return links.isFarOutside(point);
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    return zone && zone->IsOutside(point);
}

// Binding and states -------------------------------------------------------------------------------

void BattleRoyaleBotBrain::Bind(BaseBotAIController& controller) {
    BotBrain::Bind(controller);
    brController_ = dynamic_cast<BattleRoyaleBotAIController*>(&controller);
    for (State s : {State::Exploring, State::Skirmish, State::Retreat, State::Chasing, State::Dead}) {
        std::unique_ptr<BattleRoyaleAIBotSubBehavior> b = links.makeSubBehavior ? links.makeSubBehavior(s, *this) : nullptr;
        if (!b) b = std::make_unique<BattleRoyaleAIBotSubBehavior>(*this);
        subBehaviors_[s] = std::move(b);
    }
    const PlayerBaseEntity* e = controller.Entity();
    const std::string character = e ? e->CharacterName() : std::string();
    const std::string ability = brController_ ? brController_->AbilityName() : std::string();
    if (!links.hasPlayAgainstLogic || !links.hasPlayAgainstLogic(character, ability)) {
        CanUseAbility = false;
        return;
    }
    CanUseAbility = true;
    std::unique_ptr<BattleRoyaleAIBotSubBehavior> b =
        links.makeAbilityBehavior ? links.makeAbilityBehavior(character, ability) : nullptr;
    if (!b) b = std::make_unique<BattleRoyaleAIBotSubBehavior>();
    b->Initialise(*this);
    subBehaviors_[State::Ability] = std::move(b);
}

BattleRoyaleAIBotSubBehavior* BattleRoyaleBotBrain::GetSubBehavior(State state) const {
    auto it = subBehaviors_.find(state);
    return it == subBehaviors_.end() ? nullptr : it->second.get();
}

void BattleRoyaleBotBrain::StopSwitch() {
    BaseBotAIController* c = Controller();
    if (switchRoutine_.IsRunning() && c) c->StopCoroutine(switchRoutine_);
    switchRoutine_ = nullptr;
}

void BattleRoyaleBotBrain::SetState(State state) {
    // A decision taken while another waits is dropped.
    if (switchRoutine_.IsRunning() || state == state_) return;
    BaseBotAIController* c = Controller();
    if (!c) return;
    // Kept after the switch: the enemy scan reads the last state asked for.
    pendingState_ = state;
    const float delay = StateSwitchDelays[static_cast<size_t>(BotRandom::Range(0, int32_t(StateSwitchDelays.size())))];
    // On the controller, so the wait goes with the bot.
    switchRoutine_ = c->StartCoroutine(SwitchAfter(state, delay));
}

Engine::Routine BattleRoyaleBotBrain::SwitchAfter(State state, float delay) {
    co_await Engine::WaitForSeconds(delay);
    switchRoutine_ = nullptr;
    ApplyState(state);
}

void BattleRoyaleBotBrain::ApplyState(State state) {
    if (state == state_) return;
    BattleRoyaleAIBotSubBehavior* next = GetSubBehavior(state);
    if (!next) {
        // Only the ability state can lack one (no behaviour for the bot's ability).
        Engine::Debug::LogError(std::string(kTag) + "no sub-behaviour for state " +
                                std::to_string(static_cast<int32_t>(state)));
        return;
    }
    StopSwitch();
    if (current_) {
        previousState_ = state_;
        current_->Deactivate();
    }
    current_ = next;
    state_ = state;
    next->Activate();
}

void BattleRoyaleBotBrain::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    ApplyState(State::Exploring);
    WaitUntilTime = Now();
}

void BattleRoyaleBotBrain::Deactivate() {
    BotBrain::Deactivate();
    // A switch still waiting would otherwise act on a bot that another client now runs.
    StopSwitch();
    if (current_) current_->Deactivate();
    state_ = State::None;
}

void BattleRoyaleBotBrain::OnKilled(const std::string&) {
    StopSwitch();
    ApplyState(State::Dead);
}

void BattleRoyaleBotBrain::OnTeleported(glm::vec3, glm::quat) {
    BaseBotAIController* c = Controller();
    if (!c) return;
    if (respawnRoutine_.IsRunning()) c->StopCoroutine(respawnRoutine_);
    respawnRoutine_ = c->StartCoroutine([](BattleRoyaleBotBrain* self, float delay) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        if (Quillory::Match::GameController::Instance()) self->SetState(State::Exploring);
    }(this, kRespawnExploreDelay));
}

// Walking ------------------------------------------------------------------------------------------

glm::vec3 BattleRoyaleBotBrain::MoveTowards(bool scatter, glm::vec3 target, float) {
    // The leader of a living pair always scatters its destinations.
    if (!goingForPickable_ && hasTeammate_ && !teammateDead_ && !isFollower_) scatter = true;
    const BaseBotAIController* c = Controller();
    float delay = 0.0f;
    if (!zoneEscapeMode_ && !trapHurtRun_ && !(c && c->InsideBotObstacle()))
        delay = WalkReactionDelays[static_cast<size_t>(BotRandom::Range(0, int32_t(WalkReactionDelays.size())))];
    return BotBrain::MoveTowards(scatter, target, delay);
}

void BattleRoyaleBotBrain::StopMoving() {
    BotBrain::StopMoving();
    if (current_) current_->StopMoving();
}

// The tick -----------------------------------------------------------------------------------------

bool BattleRoyaleBotBrain::NeedsZoneEscape() const {
    const BattleRoyaleBotAIController* c = brController_.Get();
    if (!c || c->AttackAnimationPlaying) return false;
    if (dynamic_cast<PlayerBaseEntity*>(c->Target())) return c->NearZoneEdge();
    if ((links.zonePastFirstStage && links.zonePastFirstStage()) || NoMobSpawnPointsLeft()) return c->NearZoneEdge();
    return c->ZoneReact();
}

bool BattleRoyaleBotBrain::NoMobSpawnPointsLeft() const {
    const BattleRoyaleBotAIController* c = brController_.Get();
    const BotsRegistry* r = c ? c->Registry() : nullptr;
    if (!r) return true;
    for (const auto& p : r->MobSpawnPoints()) {
        if (p) return false;
    }
    return true;
}

void BattleRoyaleBotBrain::Tick() {
    BotBrain::Tick();
    BattleRoyaleBotAIController* c = brController_.Get();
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
    if (!e->IsKilled() && NeedsZoneEscape()) {
        // Written directly: the pointer is not snapped back to the bot.
        if (BotMoveToPoint* point = c->MovePoint()) point->IsWandering = false;
        ZoneEscapeStarted.Raise();
        trapTrigger_ = nullptr;
        hasTrapButtonGoal_ = goingForPickable_ = WaitUntilSet = evading_ = trapHurtRun_ = false;
        evadeTimer_ = 0.0f;
        if (Engine::Component* item = targetPickable_.Get()) c->ForgetPickable(item);
        targetPickable_ = nullptr;
        zoneEscapeMode_ = true;
        const glm::vec3 centre = ZoneCentre();
        glm::vec3 destination = centre;
        bool scatter = true;
        NavMeshAgentController* nav = Navigation();
        if (!(nav && nav->CanReach(centre)) && links.doors) {
            const glm::vec3 toCentre = Flat(centre - me);
            float best = 400.0f;
            const std::pair<glm::vec3, glm::vec3>* chosen = nullptr;
            const auto doors = links.doors();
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
        return;
    }
    if (zoneEscapeMode_) {
        zoneEscapeMode_ = false;
        if (state_ != State::Retreat) {
            if (BotMoveToPoint* point = c->MovePoint()) point->IsWandering = true;
        }
    }
    if (evading_) {
        WaitUntilSet = false;
        return;
    }
    glm::vec3 destination{0.0f};
    bool scatter = false;
    if (c->State() != CState::Walking && c->InsideBotObstacle()) {
        destination = me + kObstacleStep * Normalised(Flat(BotTransform()->forward()));
        scatter = true;
    } else {
        if (state_ == State::Retreat || state_ == State::Ability) {
            trapHurtRun_ = false;
        } else if (!ScanEnemies()) {
            return;
        }
        if (WaitUntilSet) {
            if (Now() < WaitUntilTime) return;
            WaitUntilSet = false;
        }
        if (!hasTrapButtonGoal_ && !c->TrapTriggers().empty()) ChooseTrapButton();
        if (hasTrapButtonGoal_) {
            TrapButtonBotTrigger* t = trapTrigger_.Get();
            if (!t || t->IsButtonReady() || t->IsButtonActive()) {
                hasTrapButtonGoal_ = false;
                c->RemoveTrapTrigger(t);
                trapTrigger_ = nullptr;
            }
        }
        if (current_) current_->Tick();
        if (!goingForPickable_ || state_ == State::Ability) {
            redecideTimer_ += dt;
            if (state_ != State::Retreat && redecideTimer_ >= RedecidePeriod) {
                redecideTimer_ = 0.0f;
                ChoosePickable();
            }
            return;
        }
        if (c->CanAttack(nullptr) && state_ == State::Skirmish && BotRandom::Range(0, 2) == 1) {
            c->SetState(CState::Shooting, 0.0f);
            goingForPickable_ = false;
            return;
        }
        Engine::Component* item = targetPickable_.Get();
        if (!item || !c->InfoOf(*item).available) {
            goingForPickable_ = false;
            targetPickable_ = nullptr;
            StopMoving();
            ChoosePickable();
            return;
        }
        const glm::vec3 at = item->transform()->position();
        if (c->DistanceToZoneEdge(at) < 0.0f) {
            c->DropPickable(item);
            return;
        }
        // Finishing the enemy comes first.
        if (TargetCanBeFinished()) return;
        destination = at;
    }
    MoveTowards(scatter, destination, 0.0f);
}

bool BattleRoyaleBotBrain::ScanEnemies() {
    BattleRoyaleBotAIController* c = brController_.Get();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    if (!params || !registry) return true;
    const bool preferBots = params->PreferOtherBotsToFight.Value(params->Now());
    PlayerBaseEntity *candidate = nullptr, *botCandidate = nullptr, *humanCandidate = nullptr;
    for (const auto& [id, enemy] : registry->Enemies()) {
        PlayerBaseEntity* p = enemy.entity.Get();
        if (!p || !enemy.record.Visible) continue;
        if (state_ != State::Skirmish && state_ != State::Retreat && pendingState_ != State::Retreat &&
            ShouldRetreat(p)) {
            Retreat(p);
            return false;
        }
        if (preferBots ? botCandidate != nullptr : candidate != nullptr) continue;
        bool passes;
        if (static_cast<ITargetable*>(p) == c->SecondaryTarget()) {
            if (state_ != State::Exploring) continue;
            passes = params->ShouldEngage(p);
        } else {
            passes = state_ == State::Skirmish ? params->ShouldSwitchTarget(p) : params->ShouldEngage(p);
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
    if (preferBots) candidate = botCandidate ? botCandidate : humanCandidate;
    if (candidate) {
        c->SetSecondaryTarget(candidate);
        SetState(State::Skirmish);
    }
    if (state_ != State::Skirmish) {
        trapHurtRun_ = false;
        return true;
    }
    WaitUntilSet = false;
    WaitUntilTime = Now();
    if (trapHurtRun_) {
        if (c->InsideBotObstacle()) return false;
        if (c->PreviousState() != CState::None) c->SetState(c->PreviousState(), 0.0f);
        trapHurtRun_ = false;
    }
    return true;
}

// Threats ------------------------------------------------------------------------------------------

void BattleRoyaleBotBrain::Retreat(ITargetable* threat) {
    if (auto* p = dynamic_cast<PlayerBaseEntity*>(threat)) retreatFrom_ = p;
    SetState(State::Retreat);
}

bool BattleRoyaleBotBrain::ShouldRetreat(ITargetable* threat) {
    BattleRoyaleBotAIController* c = brController_.Get();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!e) return false;
    auto* damageable = threat ? threat->Damageable() : nullptr;
    if (c->IsTraining() && damageable && damageable->Parameters().isProtected()) return true;
    auto* player = dynamic_cast<PlayerBaseEntity*>(threat);
    if (!FollowingRoute && c->links.isNewbie && c->links.isNewbie() && player && !player->IsBot() &&
        player->CurrentHealth() <= 0.4f * player->MaxHealth())
        return true;
    if (state_ == State::Ability) return false;
    if (e->CurrentHealth() > 0.5f * e->MaxHealth()) return false;
    if (teammateDead_ || !damageable) return true;
    const float threatHealth = damageable->Parameters().currentHealth();
    const auto* ammo = c->BotLocalPlayer() ? c->BotLocalPlayer()->ammo.Get() : nullptr;
    const bool cannotShoot = ammo && !ammo->CanShoot();
    BattleRoyaleBotParameters* params = c->BattleRoyaleParameters();
    return (e->CurrentHealth() < threatHealth || cannotShoot) && params &&
           params->RetreatIfLessHp.Value(params->Now());
}

void BattleRoyaleBotBrain::OnAttackedBy(ITargetable* target) {
    if (ShouldRetreat(target)) {
        Retreat(target);
        return;
    }
    BattleRoyaleBotAIController* c = brController_.Get();
    auto* player = dynamic_cast<PlayerBaseEntity*>(target);
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (player && params && state_ != State::Ability && params->ShouldSwitchTarget(player)) {
        c->SetSecondaryTarget(player);
        SetState(State::Skirmish);
    }
}

void BattleRoyaleBotBrain::OnDamageTaken(float, IDamageDealer* dealer) {
    BattleRoyaleBotAIController* c = brController_.Get();
    if (!c || !dealer) return;
    if (links.isSceneTrap && links.isSceneTrap(dealer)) {
        if (trapHurtRun_) return;
        trapHurtRun_ = true;
        WaitUntilSet = false;
        c->ApplyState(CState::Walking);
        MoveTowards(true, ZoneCentre(), 0.0f);
        return;
    }
    auto* player = dynamic_cast<PlayerBaseEntity*>(dealer);
    if (player && player->IsProtected()) Retreat(player);
}

void BattleRoyaleBotBrain::OnAreaStrikeWarning(glm::vec3 point, float, float distance) {
    BattleRoyaleBotAIController* c = brController_.Get();
    // Already heading for the zone.
    if (!c || c->ZoneReact()) return;
    evading_ = true;
    evadeTimer_ = 0.0f;
    goingForPickable_ = false;
    targetPickable_ = nullptr;
    const glm::vec3 me = BotPosition();
    MoveTowards(true, me + distance * Normalised(Flat(me - point)), 0.0f);
}

// Both reach the current sub-behaviour; the skirmish behaviour also listens itself, so while it is
// current it hears each shot twice.
void BattleRoyaleBotBrain::OnShotAt(IDamageDealer* dealer) {
    if (current_) current_->OnShotAt(dealer);
}

void BattleRoyaleBotBrain::OnAboutToBeShot(IDamageDealer* dealer) {
    if (current_) current_->OnAboutToBeShot(dealer);
}

// Teammate -----------------------------------------------------------------------------------------

void BattleRoyaleBotBrain::BindTeammate(bool enable) {
    BattleRoyaleBotAIController* c = brController_.Get();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!enable || !e || !links.playersByTeam) return;
    const auto table = links.playersByTeam();
    auto team = table.find(e->CurrentTeam());
    auto* targets = Quillory::Match::InGameTargets::Of(*c->world());
    if (team == table.end() || !targets) return;
    for (const std::string& id : team->second) {
        if (id == e->PlayerId()) continue;
        auto* mate = dynamic_cast<PlayerBaseEntity*>(targets->GetPlayerById(id));
        if (!mate) return;
        // Of two bots, the later one follows.
        isFollower_ = mate->IsBot() && mate->ViewId() < e->ViewId();
        hasTeammate_ = true;
        if (PlayerBaseEntity* old = teammate_.Get()) old->DamageTaken.Remove(Engine::EventKey::Of(this));
        teammate_ = mate;
        mate->DamageTaken.Add(Engine::EventKey::Of(this),
                              [this](float amount, IDamageDealer* dealer) { OnTeammateDamaged(amount, dealer); }).Detach();
        return;
    }
}

void BattleRoyaleBotBrain::OnTeammateDamaged(float, IDamageDealer* dealer) {
    BattleRoyaleBotAIController* c = brController_.Get();
    auto* player = dynamic_cast<PlayerBaseEntity*>(dealer);
    if (!c || !player || state_ == State::Retreat) return;
    c->SetSecondaryTarget(player);
    SetState(State::Skirmish);
}

void BattleRoyaleBotBrain::OnAnyPlayerKilled(PlayerBaseEntity* victim, IDamageDealer*) {
    if (victim && victim == teammate_.Get()) teammateDead_ = true;
}

void BattleRoyaleBotBrain::OnAnyPlayerRespawned(PlayerBaseEntity* player) {
    if (player && player == teammate_.Get()) teammateDead_ = false;
}

// Pickables and trap buttons -----------------------------------------------------------------------

bool BattleRoyaleBotBrain::Wants(Engine::Component* item) const {
    BattleRoyaleBotAIController* c = brController_.Get();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (!item || !params) return false;
    const auto info = c->InfoOf(*item);
    BotParameters::PickableFacts facts{info.type, info.healBonus};
    return params->WantsPickable(&facts);
}

bool BattleRoyaleBotBrain::TargetCanBeFinished() const {
    const BattleRoyaleBotAIController* c = brController_.Get();
    const BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    ITargetable* target = c ? c->Target() : nullptr;
    return target && params && params->CanFinishTarget(target);
}

void BattleRoyaleBotBrain::OnPickableSpawned(Engine::Component* item) {
    BattleRoyaleBotAIController* c = brController_.Get();
    if (!c || !item) return;
    if (state_ != State::Skirmish && !dynamic_cast<PlayerBaseEntity*>(c->Target()) && !Wants(item)) return;
    if (!current_ || !current_->WantsPickable(item)) return;
    goingForPickable_ = true;
    targetPickable_ = item;
    targetPickableId_ = c->InfoOf(*item).id;
    if (state_ == State::Exploring) MoveTowards(false, item->transform()->position(), 0.0f);
}

void BattleRoyaleBotBrain::OnPickableTaken(Engine::Component* item, PlayerBaseEntity* taker) {
    if (current_) current_->OnPickableTaken(item, taker);
    BattleRoyaleBotAIController* c = brController_.Get();
    if (!c || !item || targetPickableId_.empty() || c->InfoOf(*item).id != targetPickableId_) return;
    goingForPickable_ = false;
    targetPickable_ = nullptr;
    targetPickableId_.clear();
    if (state_ == State::Exploring) {
        StopMoving();
        ChoosePickable();
    }
}

void BattleRoyaleBotBrain::ChoosePickable() {
    BattleRoyaleBotAIController* c = brController_.Get();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (goingForPickable_ || !c || !params) return;
    targetPickable_ = nullptr;
    Engine::Component* chosen = nullptr;
    // A few draws among the reachable pickables come first; the unreachable ones are scanned only
    // when all those draws chose nothing (an unavailable draw stays chosen).
    int32_t draws = 0;
    while (draws < kPickableDraws && !chosen) {
        const auto reachable = c->ReachablePickables();
        if (reachable.empty()) break;
        ++draws;
        chosen = reachable[static_cast<size_t>(BotRandom::Range(0, int32_t(reachable.size())))];
        if (c->InfoOf(*chosen).available && c->DistanceToZoneEdge(chosen->transform()->position()) < 0.0f) {
            c->ForgetPickable(chosen);
            chosen = nullptr;
        }
    }
    if (draws == kPickableDraws && !chosen) {
        for (Engine::Component* item : c->UnreachablePickables()) {
            const glm::vec3 at = item->transform()->position();
            if (c->InfoOf(*item).available && c->DistanceToZoneEdge(at) >= 0.0f && params->IsInReach(at) &&
                Wants(item))
                chosen = item;
        }
    }
    if (!chosen) return;
    targetPickable_ = chosen;
    targetPickableId_ = c->InfoOf(*chosen).id;
    goingForPickable_ = true;
    redecideTimer_ = 0.0f;
    MoveTowards(false, chosen->transform()->position(), 0.0f);
}

void BattleRoyaleBotBrain::ChooseTrapButton() {
    BattleRoyaleBotAIController* c = brController_.Get();
    if (!c || goingForPickable_ || TargetCanBeFinished()) return;
    for (TrapButtonBotTrigger* t : c->TrapTriggers()) {
        if (IsFarOutside(t->transform()->position())) continue;
        if (t->IsButtonReady() || t->IsButtonActive() || !t->CanUse(c)) continue;
        trapTrigger_ = t;
        buttonGoalPoint_ = c->MovePointDestination();
        hasTrapButtonGoal_ = true;
        return;
    }
}

// Dodging and cover --------------------------------------------------------------------------------

bool BattleRoyaleBotBrain::TryDodgePoint(glm::vec3 candidate, glm::vec3& point, float& duration) {
    BattleRoyaleBotAIController* c = brController_.Get();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!e) return false;
    Engine::Transform* aim = e->WeaponAimPoint();
    const float height = aim ? aim->position().y : BotPosition().y;
    glm::vec3 from = BotPosition(), to = candidate;
    from.y = to.y = height;
    auto* finder = c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
    if (finder && finder->IsLineBlocked(from, to)) return false;
    point = {candidate.x, 0.0f, candidate.z};
    MoveTowards(false, point, DodgeMoveDelay);
    BattleRoyaleBotParameters* params = c->BattleRoyaleParameters();
    duration = (params ? params->CommonSettings().dodgingTime : 1.0f) - 0.2f;
    return true;
}

bool BattleRoyaleBotBrain::RandomDodge(bool allowRandom, glm::vec3& point, float& duration) {
    if (!allowRandom) return false;
    const glm::vec2 r = BotRandom::InsideUnitCircle() * kRandomDodgeRadius;
    const glm::vec3 p = BotPosition() + glm::vec3(r.x, 0.0f, r.y);
    point = {p.x, 0.0f, p.z};
    MoveTowards(false, point, DodgeMoveDelay);
    BattleRoyaleBotAIController* c = brController_.Get();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    duration = (params ? params->CommonSettings().dodgingTime : 1.0f) - 0.2f;
    return true;
}

bool BattleRoyaleBotBrain::Sidestep(ITargetable* threat, glm::vec3& point, float& duration) {
    BattleRoyaleBotAIController* c = brController_.Get();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (!params || !threat) return false;
    const glm::vec3 me = BotPosition();
    const glm::vec3 away = Normalised(Flat(me - PositionOf(threat)));
    const float distance = params->RandomDodgeDistance();
    const float sign = BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f;
    if (TryDodgePoint(me + distance * RotateY(away, sign * kSidestepAngle), point, duration)) return true;
    return TryDodgePoint(me + distance * RotateY(away, -sign * kSidestepAngle), point, duration);
}

bool BattleRoyaleBotBrain::Dodge(ITargetable* threat, bool allowRandom, glm::vec3& point, float& duration,
                                 BotDodgeDirection direction) {
    BattleRoyaleBotAIController* c = brController_.Get();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    if (!params || !threat) return false;
    const glm::vec3 me = BotPosition();
    const glm::vec3 away = Normalised(Flat(me - PositionOf(threat)));
    float distance = params->RandomDodgeDistance();
    if (direction == BotDodgeDirection::None) {
        direction = BotDodgeDirection::LeftOrRight;
        if (!dynamic_cast<PlayerBaseEntity*>(threat) && links.mobAttackType) {
            switch (links.mobAttackType(threat)) {
                case 0:  // no attack
                    return false;
                case 1:  // melee: straight back
                    direction = BotDodgeDirection::Backward;
                    break;
                case 3:  // shotgun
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
            const float sign = BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f;
            if (TryDodgePoint(me + distance * RotateY(away, sign * 90.0f), point, duration)) return true;
            if (TryDodgePoint(me + distance * RotateY(away, -sign * 90.0f), point, duration)) return true;
            return RandomDodge(allowRandom, point, duration);
        }
        case BotDodgeDirection::ForwardBackward: {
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

bool BattleRoyaleBotBrain::FindNearestPropsGroup(glm::vec3& point, glm::vec3 from) {
    point = glm::vec3(0.0f);
    BattleRoyaleBotAIController* c = brController_.Get();
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    if (!registry) return false;
    const BotsRegistry::PropsGroup* nearest = nullptr;
    float best = 9999.0f;
    for (const auto& group : registry->PropsGroups()) {
        if (!group.center || !group.center->available) continue;
        if (c->DistanceToZoneEdge(group.center->position) < 0.0f) {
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
    float bestSub = 99999.0f;
    bool found = false;
    for (const auto& sub : nearest->subGroups) {
        if (!sub.center) continue;
        int32_t live = 0;
        for (const auto& prop : sub.props) {
            if (prop && !prop->IsKilled()) ++live;
        }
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

glm::vec3 BattleRoyaleBotBrain::PointPastCover(glm::vec3 point) const {
    return point + kCoverPass * Normalised(point - BotPosition());
}

int32_t BattleRoyaleBotBrain::CompareMobSpawnPoints(Engine::Component* a, Engine::Component* b) const {
    if (!a || !b) return 0;
    BattleRoyaleBotAIController* c = brController_.Get();
    BattleRoyaleBotParameters* params = c ? c->BattleRoyaleParameters() : nullptr;
    const glm::vec3 me = BotPosition();
    const auto sqr = [&](Engine::Component* p) {
        const glm::vec3 d = p->transform()->position() - me;
        return glm::dot(d, d);
    };
    const auto fightable = [&](Engine::Component* p) {
        const int32_t type = links.livingMobAttackTypeAt ? links.livingMobAttackTypeAt(p) : -1;
        return type < 0 || (params && params->CanFightMobType(type));
    };
    const int32_t scoreA = (sqr(a) < sqr(b) ? 1 : 0) + (fightable(a) ? 1 : 0);
    const int32_t scoreB = (sqr(b) < sqr(a) ? 1 : 0) + (fightable(b) ? 1 : 0);
    return scoreA == scoreB ? 0 : (scoreA > scoreB ? -1 : 1);
}

}  // namespace BotAI
