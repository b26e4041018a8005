#include "bots/brains/TutorialBotBrain.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotsRegistry.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/TutorialBotAIController.h"
#include "bots/TutorialBotParameters.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/scene/GameController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using Quillory::Match::PlayerBaseEntity;

namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

glm::vec3 Normalised(glm::vec3 v) {
    const float l = glm::length(v);
    return l > 0.0f ? v / l : glm::vec3(0, 0, 1);
}

glm::vec3 RotateY(glm::vec3 v, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v; }

glm::vec3 PositionOf(const Quillory::Match::ITargetable* t) {
    auto* d = t ? t->Damageable() : nullptr;
    Engine::Transform* at = d ? d->mainTransform() : nullptr;
    return at ? at->position() : (t ? t->AimPoint() : glm::vec3(0.0f));
}

}  // namespace

TutorialBotBrain::Statics& TutorialBotBrain::S() { return Engine::World::Current().Statics<TutorialBotBrain>(); }

const char* TutorialBotBrain::StateName(State state) {
    switch (state) {
        case State::Dead: return "Dead";
        case State::FirstSteps: return "FirstSteps";
        case State::Exploring: return "Exploring";
        case State::Skirmish: return "Skirmish";
        case State::Chasing: return "Chasing";
        case State::Retreat: return "Retreat";
        default: return "None";
    }
}

TutorialBotBrain::TutorialBotBrain(BaseBotAIController& controller) {
    Engine::TakeUnset(links, S().defaults, &Links::isSceneTrap, &Links::mobAttackType, &Links::zoneCentre,
                      &Links::matchControllerExists, &Links::makeSubBehavior);
    InitOnce(controller);
}

TutorialBotBrain::~TutorialBotBrain() {
    BaseBotAIController* c = Controller();
    if (!c) return;
    if (switchRoutine_.IsRunning()) c->StopCoroutine(switchRoutine_);
    if (respawnRoutine_.IsRunning()) c->StopCoroutine(respawnRoutine_);
}

TutorialBotAIController* TutorialBotBrain::TutorialController() const { return tutorialController_.Get(); }
TrapButtonBotTrigger* TutorialBotBrain::TrapTrigger() const { return trapTrigger_.Get(); }
float TutorialBotBrain::Now() const { return Engine::Time::time(); }

glm::vec3 TutorialBotBrain::BotPosition() const {
    const Engine::Transform* t = BotTransform();
    return t ? t->position() : glm::vec3(0.0f);
}

std::string TutorialBotBrain::Nickname() const {
    const PlayerBaseEntity* e = BotEntity();
    return e ? e->Nickname() : std::string();
}

glm::vec3 TutorialBotBrain::ZoneCentre() const {
    if (links.zoneCentre) return links.zoneCentre();
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    return zone ? zone->CurrentCenter() : glm::vec3(0.0f);
}

// Binding and states -------------------------------------------------------------------------------

void TutorialBotBrain::Bind(BaseBotAIController& controller) {
    BotBrain::Bind(controller);
    tutorialController_ = dynamic_cast<TutorialBotAIController*>(&controller);
    // The sub-behaviours read the tutorial controller; without one the brain stays empty.
    if (!tutorialController_) return;
    for (State state : {State::Dead, State::FirstSteps, State::Exploring, State::Skirmish, State::Chasing,
                        State::Retreat}) {
        std::unique_ptr<TutorialBotSubBehavior> b =
            links.makeSubBehavior ? links.makeSubBehavior(state, *this) : nullptr;
        if (!b) b = std::make_unique<TutorialBotSubBehavior>(*this);
        subBehaviors_[state] = std::move(b);
    }
    CanUseAbility = false;
}

TutorialBotSubBehavior* TutorialBotBrain::GetSubBehavior(State state) const {
    auto it = subBehaviors_.find(state);
    return it == subBehaviors_.end() ? nullptr : it->second.get();
}

void TutorialBotBrain::StopSwitch() {
    BaseBotAIController* c = Controller();
    if (switchRoutine_.IsRunning() && c) c->StopCoroutine(switchRoutine_);
    switchRoutine_ = nullptr;
}

void TutorialBotBrain::SetState(State state) {
    if (switchRoutine_.IsRunning() || state == state_) return;
    BaseBotAIController* c = Controller();
    if (!c) return;
    pendingState_ = state;
    // The original's own words; an error-level line by design, not a fault.
    Engine::Debug::LogError(Nickname() + " WHANT TO " + StateName(state));
    const float delay = StateSwitchDelays[static_cast<size_t>(BotRandom::Range(0, int32_t(StateSwitchDelays.size())))];
    switchRoutine_ = c->StartCoroutine(SwitchAfter(state, delay));
}

Engine::Routine TutorialBotBrain::SwitchAfter(State state, float delay) {
    co_await Engine::WaitForSeconds(delay);
    switchRoutine_ = nullptr;
    ApplyState(state);
}

void TutorialBotBrain::ApplyState(State state) {
    if (state == state_) return;
    TutorialBotSubBehavior* next = GetSubBehavior(state);
    if (!next) return;
    StopSwitch();
    if (current_) {
        previousState_ = state_;
        current_->Deactivate();
    }
    current_ = next;
    state_ = state;
    next->Activate();
}

void TutorialBotBrain::SetHasTrapButtonGoal(bool on) {
    hasTrapButtonGoal_ = on;
    Engine::Debug::LogError(Nickname() + " set go trap to " + (on ? "True" : "False"));
}

void TutorialBotBrain::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    ApplyState(State::Exploring);
    WaitUntilTime = Now();
}

void TutorialBotBrain::Deactivate() {
    BotBrain::Deactivate();
    StopSwitch();
}

void TutorialBotBrain::OnKilled(const std::string&) {
    StopSwitch();
    ApplyState(State::Dead);
}

void TutorialBotBrain::OnTeleported(glm::vec3, glm::quat) {
    BaseBotAIController* c = Controller();
    if (!c) return;
    if (respawnRoutine_.IsRunning()) c->StopCoroutine(respawnRoutine_);
    respawnRoutine_ = c->StartCoroutine([](TutorialBotBrain* self, float delay) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        self->respawnRoutine_ = nullptr;
        const bool scene = self->links.matchControllerExists ? self->links.matchControllerExists()
                                                             : Quillory::Match::GameController::Instance() != nullptr;
        if (scene) self->SetState(State::Exploring);
    }(this, kRespawnExploreDelay));
}

// Walking ------------------------------------------------------------------------------------------

glm::vec3 TutorialBotBrain::MoveTowards(bool scatter, glm::vec3 target, float) {
    const float delay = WalkReactionDelays.empty()
                            ? 0.0f
                            : WalkReactionDelays[static_cast<size_t>(BotRandom::Range(0, int32_t(WalkReactionDelays.size())))];
    return BotBrain::MoveTowards(scatter, target, delay);
}

void TutorialBotBrain::StopMoving() {
    BotBrain::StopMoving();
    if (current_) current_->StopMoving();
}

// The tick -----------------------------------------------------------------------------------------

void TutorialBotBrain::Tick() {
    BotBrain::Tick();
    TutorialBotAIController* c = tutorialController_.Get();
    if (!c || !c->Entity()) return;
    if (evading_) {
        evadeTimer_ += Engine::Time::deltaTime();
        if (evadeTimer_ >= EvadeCooldown) {
            evading_ = false;
            evadeTimer_ = 0.0f;
        } else {
            WaitUntilSet = false;
            return;
        }
    }
    if (c->State() != CState::Walking && c->InsideBotObstacle()) {
        ITargetable* target = c->Target();
        const glm::vec3 destination =
            target ? PositionOf(target) : BotPosition() + kObstacleStep * Normalised(Flat(BotTransform()->forward()));
        MoveTowards(true, destination, 0.0f);
        return;
    }
    if (state_ == State::Retreat) {
        trapHurtRun_ = false;
    } else if (!ScanEnemies()) {
        return;
    }
    if (WaitUntilSet) {
        if (Now() < WaitUntilTime) return;
        WaitUntilSet = false;
    }
    if (!hasTrapButtonGoal_) {
        if (!c->TrapTriggers().empty()) ChooseTrapButton();
        if (!hasTrapButtonGoal_) {
            if (current_) current_->Tick();
            return;
        }
    }
    TrapButtonBotTrigger* t = trapTrigger_.Get();
    if (!t || t->IsButtonReady() || t->IsButtonActive()) {
        SetHasTrapButtonGoal(false);
        c->RemoveTrapTrigger(t);
        trapTrigger_ = nullptr;
    }
    if (current_) current_->Tick();
}

bool TutorialBotBrain::ScanEnemies() {
    TutorialBotAIController* c = tutorialController_.Get();
    TutorialBotParameters* params = c ? c->TutorialParameters() : nullptr;
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    if (!params || !registry) return true;
    PlayerBaseEntity* candidate = nullptr;
    for (const auto& [id, enemy] : registry->Enemies()) {
        PlayerBaseEntity* p = enemy.entity.Get();
        if (!p || !enemy.record.Visible) continue;
        if (state_ != State::Skirmish && state_ != State::Retreat && ShouldRetreat(p)) {
            Retreat(p);
            return false;
        }
        if (candidate) continue;
        bool passes;
        if (static_cast<ITargetable*>(p) == c->SecondaryTarget()) {
            if (state_ != State::Exploring) continue;
            passes = params->ShouldEngage(p);
        } else {
            passes = state_ == State::Skirmish ? params->ShouldSwitchTarget(p) : params->ShouldEngage(p);
        }
        if (passes) candidate = p;
    }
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

void TutorialBotBrain::Retreat(ITargetable* threat) {
    if (auto* p = dynamic_cast<PlayerBaseEntity*>(threat)) retreatFrom_ = p;
    SetState(State::Retreat);
}

bool TutorialBotBrain::ShouldRetreat(ITargetable* threat) {
    TutorialBotAIController* c = tutorialController_.Get();
    PlayerBaseEntity* e = c ? c->Entity() : nullptr;
    if (!e) return false;
    if (e->CurrentHealth() > 0.5f * e->MaxHealth()) return false;
    auto* damageable = threat ? threat->Damageable() : nullptr;
    if (!damageable) return true;
    const auto* ammo = c->BotLocalPlayer() ? c->BotLocalPlayer()->ammo.Get() : nullptr;
    const bool cannotShoot = ammo && !ammo->CanShoot();
    TutorialBotParameters* params = c->TutorialParameters();
    return (e->CurrentHealth() < damageable->Parameters().currentHealth() || cannotShoot) && params &&
           params->RetreatIfLessHp.Value(params->Now());
}

void TutorialBotBrain::OnAttackedBy(ITargetable* target) {
    if (ShouldRetreat(target)) {
        Retreat(target);
        return;
    }
    TutorialBotAIController* c = tutorialController_.Get();
    auto* player = dynamic_cast<PlayerBaseEntity*>(target);
    TutorialBotParameters* params = c ? c->TutorialParameters() : nullptr;
    if (player && params && params->ShouldSwitchTarget(player)) {
        c->SetSecondaryTarget(player);
        SetState(State::Skirmish);
    }
}

void TutorialBotBrain::OnDamageTaken(float, IDamageDealer* dealer) {
    TutorialBotAIController* c = tutorialController_.Get();
    if (!c || !dealer) return;
    if (links.isSceneTrap && links.isSceneTrap(dealer)) {
        if (trapHurtRun_) return;
        trapHurtRun_ = true;
        WaitUntilSet = false;
        c->SetState(CState::Walking, 0.0f);
        MoveTowards(true, ZoneCentre(), 0.0f);
        return;
    }
    auto* player = dynamic_cast<PlayerBaseEntity*>(dealer);
    if (player && player->IsProtected()) Retreat(player);
}

void TutorialBotBrain::OnAreaStrikeWarning(glm::vec3 point, float, float distance) {
    evading_ = true;
    evadeTimer_ = 0.0f;
    const glm::vec3 me = BotPosition();
    MoveTowards(true, me + distance * Normalised(Flat(me - point)), 0.0f);
}

void TutorialBotBrain::OnShotAt(IDamageDealer* dealer) {
    if (current_) current_->OnShotAt(dealer);
}

void TutorialBotBrain::OnAboutToBeShot(IDamageDealer* dealer) {
    if (current_) current_->OnAboutToBeShot(dealer);
}

// No pickable is ever the tutorial bot's goal, so only the sub-behaviour hears of the pickup.
void TutorialBotBrain::OnPickableTaken(Engine::Component* item, PlayerBaseEntity* taker) {
    if (current_) current_->OnPickableTaken(item, taker);
}

void TutorialBotBrain::ChooseTrapButton() {
    TutorialBotAIController* c = tutorialController_.Get();
    if (!c) return;
    for (TrapButtonBotTrigger* t : c->TrapTriggers()) {
        if (t->IsButtonReady() || t->IsButtonActive() || !t->CanUse(c)) continue;
        trapTrigger_ = t;
        buttonGoalPoint_ = c->MovePointDestination();
        SetHasTrapButtonGoal(true);
        return;
    }
}

// Dodging and cover --------------------------------------------------------------------------------

float TutorialBotBrain::DodgeDuration() {
    TutorialBotAIController* c = tutorialController_.Get();
    TutorialBotParameters* params = c ? c->TutorialParameters() : nullptr;
    return (params ? params->CommonSettings().dodgingTime : 1.0f) - 0.2f;
}

bool TutorialBotBrain::TryDodgePoint(glm::vec3 candidate, glm::vec3& point, float& duration) {
    TutorialBotAIController* c = tutorialController_.Get();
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
    duration = DodgeDuration();
    return true;
}

bool TutorialBotBrain::RandomDodge(bool allowRandom, glm::vec3& point, float& duration) {
    if (!allowRandom) return false;
    const glm::vec2 r = BotRandom::InsideUnitCircle() * kRandomDodgeRadius;
    const glm::vec3 p = BotPosition() + glm::vec3(r.x, 0.0f, r.y);
    point = {p.x, 0.0f, p.z};
    MoveTowards(false, point, DodgeMoveDelay);
    duration = DodgeDuration();
    return true;
}

bool TutorialBotBrain::Sidestep(ITargetable* threat, glm::vec3& point, float& duration) {
    TutorialBotAIController* c = tutorialController_.Get();
    TutorialBotParameters* params = c ? c->TutorialParameters() : nullptr;
    if (!params || !threat) return false;
    const glm::vec3 me = BotPosition();
    const glm::vec3 away = Normalised(Flat(me - PositionOf(threat)));
    const float distance = params->RandomDodgeDistance();
    const float sign = BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f;
    if (TryDodgePoint(me + distance * RotateY(away, sign * kSidestepAngle), point, duration)) return true;
    return TryDodgePoint(me + distance * RotateY(away, -sign * kSidestepAngle), point, duration);
}

bool TutorialBotBrain::Dodge(ITargetable* threat, bool allowRandom, glm::vec3& point, float& duration,
                             BotDodgeDirection direction) {
    TutorialBotAIController* c = tutorialController_.Get();
    TutorialBotParameters* params = c ? c->TutorialParameters() : nullptr;
    if (!params || !threat) return false;
    const glm::vec3 me = BotPosition();
    const glm::vec3 away = Normalised(Flat(me - PositionOf(threat)));
    float distance = params->RandomDodgeDistance();
    if (direction == BotDodgeDirection::None) {
        direction = BotDodgeDirection::LeftOrRight;
        if (!dynamic_cast<PlayerBaseEntity*>(threat) && links.mobAttackType) {
            switch (links.mobAttackType(threat)) {
                case 0:
                    return false;
                case 1:
                    direction = BotDodgeDirection::Backward;
                    break;
                case 3:
                    distance *= 2.0f;
                    break;
                case 4:
                case 5:
                    direction = BotDodgeDirection::ForwardBackward;
                    break;
                default:
                    break;
            }
        }
    }
    const float sign = BotRandom::Range(0, 2) == 1 ? 1.0f : -1.0f;
    switch (direction) {
        case BotDodgeDirection::LeftOrRight:
            if (TryDodgePoint(me + distance * RotateY(away, sign * 90.0f), point, duration)) return true;
            if (TryDodgePoint(me + distance * RotateY(away, -sign * 90.0f), point, duration)) return true;
            return RandomDodge(allowRandom, point, duration);
        case BotDodgeDirection::ForwardBackward:
            if (TryDodgePoint(me + sign * distance * away, point, duration)) return true;
            if (TryDodgePoint(me - sign * distance * away, point, duration)) return true;
            return RandomDodge(allowRandom, point, duration);
        case BotDodgeDirection::Backward:
            if (TryDodgePoint(me + distance * away, point, duration)) return true;
            return RandomDodge(allowRandom, point, duration);
        default:
            return RandomDodge(allowRandom, point, duration);
    }
}

bool TutorialBotBrain::FindNearestPropsGroup(glm::vec3& point, glm::vec3 from) {
    point = glm::vec3(0.0f);
    TutorialBotAIController* c = tutorialController_.Get();
    BotsRegistry* registry = c ? c->Registry() : nullptr;
    if (!registry) return false;
    const BotsRegistry::PropsGroup* nearest = nullptr;
    float best = 9999.0f;
    for (const auto& group : registry->PropsGroups()) {
        if (!group.center || !group.center->available) continue;
        const glm::vec3 d = group.center->position - from;
        if (glm::dot(d, d) < best) {
            best = glm::dot(d, d);
            nearest = &group;
        }
    }
    if (!nearest) return false;
    currentPropsGroup_ = nearest->center;
    std::vector<const BotsRegistry::PropsSubGroup*> subs;
    for (const auto& sub : nearest->subGroups) {
        if (sub.center) subs.push_back(&sub);
    }
    if (subs.empty()) return false;
    point = subs[static_cast<size_t>(BotRandom::Range(0, int32_t(subs.size())))]->center->position;
    return true;
}

glm::vec3 TutorialBotBrain::PointPastCover(glm::vec3 point) const {
    return point + kCoverPass * Normalised(point - BotPosition());
}

}  // namespace BotAI
