/*
 * Drives one bot through a match: it picks targets, switches between walking, shooting and
 * standing, steers and turns the body, and hands the bot over when the room changes owner. Init
 * prepares what needs no entity; the entity's spawn then registers the bot, subscribes its events
 * and makes the brain, and the match start switches the agent on for the owner. ThinkAndAct runs
 * the brain first and then acts on the state it chose. Subscriptions are keyed by this component,
 * and Teardown removes them by the same key.
 */
#include "bots/BaseBotAIController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotFacing.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotParameters.h"
#include "bots/BotsRegistry.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/TutorialBotParameters.h"
#include "bots/TrapButtonBotTrigger.h"
#include "abilities/IBotAbilities.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "matchbase/IDamageable.h"
#include "bots/NavMeshAgentController.h"
#include "core/tools/QuilTools.h"
#include "core/tools/RandomSource.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "match/player/network/PlayerSynchStream.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchModeState.h"
#include "matchbase/IMobThreats.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace BotAI {

using Quillory::Match::BuffType;
using Quillory::Match::GameController;
using Quillory::Match::InGameTargets;

namespace {

// Yaw in [0, 360), as the engine's Euler angles give it.
float Yaw360(glm::quat q) {
    // Measured from +Z towards +X: a body facing +X gives 90, one facing -X gives -90 and so 270.
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    float yaw = glm::degrees(std::atan2(f.x, f.z));
    if (yaw < 0.0f) yaw += 360.0f;
    // A tiny negative yaw plus 360 can round to exactly 360 in a float; folding it to 0 keeps the
    // upper end excluded.
    return yaw >= 360.0f ? 0.0f : yaw;
}

// A handle on the target. A player's is made from its entity, which is a world object itself:
// the same handle, without casting the interface to find the object.
Engine::RefTo<Quillory::Match::ITargetable> HandleOf(Quillory::Match::ITargetable* target) {
    using Quillory::Match::PlayerBaseEntity;
    auto* damageable = target ? target->Damageable() : nullptr;
    PlayerBaseEntity* player = damageable ? damageable->PlayerEntity() : nullptr;
    // A null target, or one without a player entity, takes the ordinary conversion. The address
    // comparison matters because a target may lead to a player through its damageable and still be
    // another object; the shortcut would then tie the handle to the wrong one.
    if (!player || static_cast<Quillory::Match::ITargetable*>(player) != target) return target;
    return Engine::RefTo<Quillory::Match::ITargetable>::SameObject(Engine::RefTo<PlayerBaseEntity>(player), target);
}

}  // namespace

BaseBotAIController::Statics& BaseBotAIController::S() {
    return Engine::World::Current().Statics<BaseBotAIController>();
}

BaseBotAIController::~BaseBotAIController() = default;

void BaseBotAIController::SetBotLocalPlayer(BotLocalPlayerEntity* local) { botLocalPlayer_ = local; }
void BaseBotAIController::SetNetworkEntity(PlayerNetworkEntity* follower) { networkEntity_ = follower; }

void BaseBotAIController::Awake() {
    // Init reads isNewbie, and the spawn reads createBrain and pickableEvents, so the links have
    // to be in place by then. Those three are tested before each call: without isNewbie the bot
    // gets level 2, and without createBrain it has no brain.
    Engine::TakeUnset(links, S().defaults, &Links::currentMode, &Links::isNewbie, &Links::createBrain,
                      &Links::pickableEvents);
}

// Does the part of the set-up that needs no spawned entity, and only once. The spawn event is
// subscribed last because OnPlayerSpawned uses the agent wrapper without a null check and expects
// the move point to have been made.
void BaseBotAIController::Init() {
    if (initialised_) return;
    initialised_ = true;
    const auto key = Engine::EventKey::Of(this);
    // The client's own callback: it reaches the bot whether or not the scene has an events hub.
    Realtime::RealtimeClient::Of(*world()).callbacks.roomOwnerSwitched.Add(
        key, [this](const Realtime::RealtimePlayer& owner) { OnRoomOwnerChanged(owner); }).Detach();
    // A bot moves from client to client with the room-owner role.
    if (auto* view = GetComponent<Realtime::RealtimeView>())
        view->SetOwnership(Realtime::OwnershipOption::Takeover);
    // The set-up keeps the agent off; it is switched on at match start or on taking the bot over.
    navigationAgent_ = gameObject()->AddComponent<NavMeshAgentController>();
    navigationAgent_->DisableAgent();
    parameters_ = CreateParameters(Mode());
    parameters_->CreateChecks();
    level_ = links.isNewbie && links.isNewbie() ? 1 : 2;
    parameters_->SetLevel(level_);
    CreateMovePoint();
    world()->Statics<PlayerBaseEntity>().AnyPlayerSpawned.Add(
        key, [this](PlayerBaseEntity* e) { OnPlayerSpawned(e); }).Detach();
}

void BaseBotAIController::OnPlayerSpawned(PlayerBaseEntity* entity) {
    // The event reports every player in the world, so spawns of others are passed over. The flag
    // keeps a second spawn of the same entity from subscribing everything twice.
    if (!entity || entity != entity_ || spawned_) return;
    spawned_ = true;
    const auto key = Engine::EventKey::Of(this);
    InGameTargets* targets = InGameTargets::Of(*world());
    // The id is kept in a field so that Teardown can unregister the bot even when the entity is
    // already gone.
    botId_ = entity->PlayerId();
    if (targets) targets->RegisterBot(botId_, *this);
    // Bots made at the match start (the test bots) spawn after its event: they start at once.
    const GameController* game = GameController::Instance();
    if (game && game->IsMatchStarted()) {
        OnRoundStarted();
    } else {
        world()->Statics<GameController>().matchStarted.Add(key, [this] { OnRoundStarted(); }).Detach();
    }
    auto& statics = world()->Statics<PlayerBaseEntity>();
    statics.AnyPlayerKilled.Add(key,
                                [this](PlayerBaseEntity* v, IDamageDealer* k) { OnAnyPlayerKilled(v, k); }).Detach();
    statics.AnyPlayerRespawned.Add(key, [this](PlayerBaseEntity* p) { OnAnyPlayerRespawned(p); }).Detach();
    statics.AnyPlayerSpawned.Remove(key);
    auto& abilities = world()->Statics<Quillory::Abilities::PlayerAbilitiesController>();
    abilities.AnyAbilityActivated.Add(key, [this](IDamageDealer* owner, const std::string& name) {
        OnAbilityActivated(dynamic_cast<PlayerBaseEntity*>(owner), name);
    }).Detach();
    abilities.AnyAbilityDeactivated.Add(key, [this](IDamageDealer* owner, const std::string& name) {
        OnAbilityDeactivated(dynamic_cast<PlayerBaseEntity*>(owner), name);
    }).Detach();
    mobDied_ = Engine::Services::Of(*world()).Get<Quillory::Match::IMobThreats>().OnMobDied(
        *world(), [this](glm::vec3 at, IDamageDealer* killer, bool big, Engine::Component* mob) {
            OnMobDied(at, killer, big, mob);
        });
    entity->Teleported.Add(key, [this](glm::vec3 p, glm::quat r) { OnTeleported(p, r); }).Detach();
    // Damage is seen on every client that holds the entity, but only the owner lets the brain
    // answer it.
    entity->DamageTaken.Add(key, [this](float amount, IDamageDealer* dealer) {
        if (IsMine()) OnDamaged(amount, dealer);
    }).Detach();
    entity->Notified.Add(key, [this] {
        if (IsMine() && entity_) entity_->SetMoving(false);
    }).Detach();
    // The events subscribed above can arrive before the registry and the brain exist; the ability
    // handlers test registry_ and OnDamaged tests brain_ for that case.
    registry_ = std::make_unique<BotsRegistry>();
    registry_->Init(this);
    CreateBrain();
    abilityInfos_ = Abilities().AbilityInfos(*entity);
    navigationAgent_->Init(*gameObject());
    if (botLocalPlayer_) botLocalPlayer_->ResetAmmo();
    // Taken from the maximum health at this moment, as an amount of health and not as a share.
    lowHealthThreshold_ = kLowHealthShare * entity->MaxHealth();
    if (BotMoveToPoint* point = movePoint_.Get()) point->Init(*gameObject(), *this);
    if (targets) {
        // The hub reports shots at every target, so both handlers pass on only those aimed at this
        // bot, and only on its owner.
        targets->ShootAtTarget.Add(key, [this](IDamageDealer* shooter, ITargetable* target) {
            if (IsMine() && target == entity_.Get()) ShotAt.Raise(shooter);
        }).Detach();
        targets->PreShootAtTarget.Add(key, [this](IDamageDealer* shooter, ITargetable* target) {
            if (IsMine() && target == entity_.Get()) AboutToBeShotAt.Raise(shooter);
        }).Detach();
        targets->DamageableKilled.Add(
            key, [this](CombatConstructionSystem::IDamageable* d) { OnTargetableKilled(d); }).Detach();
    }
    if (Quillory::Match::PlayerAnimationController* animation =
            entity->characterView ? entity->characterView->animationController.Get() : nullptr) {
        // Remembered separately so that Teardown can unsubscribe from this very controller without
        // going through the entity and its view.
        animation_ = animation;
        animation->ShootAnimationStart.Add(key, [this] { OnAttackAnimationStarted(); }).Detach();
        animation->ShootEnded.Add(key, [this] { OnAttackAnimationEnded(); }).Detach();
    }
    if (links.pickableEvents) links.pickableEvents(*this, true);
}

std::unique_ptr<BotParameters> BaseBotAIController::CreateParameters(GameMode mode) {
    // The training mode shares the battle-royale parameters, and a mode without a case of its own
    // gets the base class. The parameters keep a pointer to this controller, which owns them.
    switch (mode) {
        case GameMode::GemsGrab:
            return std::make_unique<GemsGrabBotParameters>(this);
        case GameMode::BattleRoyale:
        case GameMode::BattleRoyaleTraining:
            return std::make_unique<BattleRoyaleBotParameters>(this);
        case GameMode::FirstStepsTutorial:
            return std::make_unique<TutorialBotParameters>(this);
        default:
            return std::make_unique<BotParameters>(this);
    }
}

// Leaves movePoint_ null when the template is missing or has no BotMoveToPoint. The bot goes on
// without it: the readers of the point return the world origin, and PlaceMoveDestination returns
// the destination it was given.
void BaseBotAIController::CreateMovePoint() {
    const char* path = Mode() == GameMode::FirstStepsTutorial ? kTutorMovePointTemplate : kMovePointTemplate;
    auto& resources = Engine::Resources::Current();
    auto t = resources.Exists(path) ? resources.LoadTemplate(path) : nullptr;
    Engine::GameObject* go = t ? resources.Instantiate(*t) : nullptr;
    BotMoveToPoint* point = go ? go->GetComponent<BotMoveToPoint>() : nullptr;
    if (!point) {
        Engine::Debug::LogError(std::string("[BaseBotAIController] no move point in \"") + path + "\"", this);
        // A template that was instantiated but lacks the component would otherwise stay in the
        // scene with no owner.
        if (go) world()->Destroy(go);
        return;
    }
    movePoint_ = point;
}

// A level set before Init does not last, because Init chooses 1 or 2 itself. After Init the change
// reaches the parameters at once.
void BaseBotAIController::SetLevel(int32_t level) {
    level_ = level;
    if (parameters_) parameters_->SetLevel(level);
}

void BaseBotAIController::CreateBrain() {
    if (links.createBrain) brain_ = links.createBrain(*this, Mode());
}

void BaseBotAIController::OnAbilityActivated(PlayerBaseEntity* player, const std::string&) {
    if (!IsMine() || !player) return;
    // The registry is updated before the event is raised, so a listener that looks the player up
    // there finds the new state. OnAbilityDeactivated keeps the same order.
    if (registry_) registry_->SetAbilityActive(player->PlayerId(), true);
    AbilityStateChanged.Raise(player, true);
}

void BaseBotAIController::OnAbilityDeactivated(PlayerBaseEntity* player, const std::string&) {
    if (!IsMine() || !player) return;
    if (registry_) registry_->SetAbilityActive(player->PlayerId(), false);
    AbilityStateChanged.Raise(player, false);
}

void BaseBotAIController::OnPickableSpawned(Engine::Component* item) {
    if (IsMine()) PickableSpawned.Raise(item);
}

void BaseBotAIController::OnPickableTaken(Engine::Component* item, PlayerBaseEntity* picker) {
    if (IsMine()) PickableTaken.Raise(item, picker);
}

bool BaseBotAIController::MatchRunning() const {
    return Engine::Services::Of(*world()).Get<Quillory::Match::IMatchModeState>().MatchRunning();
}

Quillory::Abilities::IBotAbilities& BaseBotAIController::Abilities() const {
    return Engine::Services::Of(*world()).Get<Quillory::Abilities::IBotAbilities>();
}

// Asks the mobs service first and then compares damageables by address, because the registered mob
// and the dealer are different interfaces of what may be one object. A dealer without a damageable
// is no mob by the second test.
bool BaseBotAIController::IsMob(IDamageDealer* dealer) const {
    if (!dealer) return false;
    if (Engine::Services::Of(*world()).Get<Quillory::Match::IMobThreats>().IsMob(dealer)) return true;
    // Without a mobs subsystem, a registered mob's damageable.
    InGameTargets* targets = InGameTargets::Of(*world());
    if (!targets) return false;
    const CombatConstructionSystem::IDamageable* d = dealer->Damageable();
    for (Quillory::Match::IRegisteredMob* mob : targets->Mobs()) {
        if (mob && d && mob->Damageable() == d) return true;
    }
    return false;
}

void BaseBotAIController::OnDamaged(float, IDamageDealer* dealer) {
    if (!dealer || !brain_) return;
    InGameTargets* targets = InGameTargets::Of(*world());
    // The dealer is looked up again by its id, and one that is no longer registered is ignored. Of
    // the registered ones only players and mobs provoke the brain, so damage from a trap makes no
    // enemy.
    IDamageDealer* known = targets ? targets->GetDealerById(dealer->idDealer()) : nullptr;
    if (!known) return;
    if (!dynamic_cast<PlayerBaseEntity*>(known) && !IsMob(known)) return;
    if (auto* target = dynamic_cast<ITargetable*>(known)) brain_->OnAttackedBy(target);
}

void BaseBotAIController::OnAnyPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) {
    AnyPlayerKilled.Raise(victim, killer);
}

void BaseBotAIController::OnAnyPlayerRespawned(PlayerBaseEntity* player) {
    AnyPlayerRespawned.Raise(player);
}

// Reached from the match-start event, or straight from OnPlayerSpawned when the match already
// runs. Only the owner switches the agent on here; another client just marks the start and gets
// its agent in TakeOwnership.
void BaseBotAIController::OnRoundStarted() {
    world()->Statics<GameController>().matchStarted.Remove(Engine::EventKey::Of(this));
    if (IsMine()) navigationAgent_->EnableAgent();
    started_ = true;
}

// Sets started_, without which CorrectAgentVelocity does nothing, but leaves the agent as it is.
void BaseBotAIController::ActivateBot() {
    started_ = true;
    if (entity_) entity_->SetImmortal(false);
}

// Ammunition ---------------------------------------------------------------------------------------

float BaseBotAIController::ShotAmmoCost() const {
    return entity_ ? entity_->GetStats().ammoForShoot * entity_->BuffMultiplier(BuffType::AmmoForShoot)
                   : 0.0f;
}

float BaseBotAIController::MinShotAmmo() const {
    return entity_
               ? entity_->GetStats().minReloadForShoot * entity_->BuffMultiplier(BuffType::MinAmmoForShoot)
               : 0.0f;
}

int32_t BaseBotAIController::AmmoSlotCount() const {
    if (!entity_) return 1;
    const int32_t bonus = Abilities().AmmoSlotsBonus(*entity_);
    // The bonus may push the count out of range: 3 slots with a bonus of -5 give 1, not -2.
    // Without an entity the answer is also 1.
    return std::clamp(entity_->GetStats().ammoSlots + bonus, 1, 999);
}

// Reads slots, costs and reload speed afresh from the entity, so calling it after a change of
// stats or buffs brings the ammo controller up to date.
void BaseBotAIController::SetupAmmo(bool keepRatio) {
    Quillory::Match::AmmoController* ammo = botLocalPlayer_ ? botLocalPlayer_->ammo.Get() : nullptr;
    if (!ammo || !entity_) return;
    ammo->Setup(AmmoSlotCount(), ShotAmmoCost(), MinShotAmmo(), entity_->ReloadSpeed(), entity_.Get(),
                keepRatio);
}

// State switching -----------------------------------------------------------------------------------

bool BaseBotAIController::ApplyState(ControllerState state) {
    if (state == state_) return false;
    if (stateRoutine_.IsRunning()) StopCoroutine(stateRoutine_);
    stateRoutine_ = nullptr;
    state_ = state;
    // The move point's target follows the bot when it stops to shoot or stand.
    if (state == ControllerState::Shooting || state == ControllerState::StayOnSpot) {
        if (BotMoveToPoint* point = movePoint_.Get()) point->SyncTargetToBot();
    }
    return true;
}

// A call with the current state cancels a pending switch to another one; a cancelled switch
// leaves PendingState as it was, a completed one resets it to None.
bool BaseBotAIController::SetState(ControllerState state, float delay) {
    if (stateRoutine_.IsRunning()) {
        // Asking again for the state already on its way does not restart the delay, so a caller
        // may repeat its wish each frame and the switch still completes.
        if (state == pendingState_) return false;
        StopCoroutine(stateRoutine_);
    }
    stateRoutine_ = nullptr;
    if (state == state_) return false;
    // Recorded when the switch is asked for, not when it completes, and None is never recorded.
    if (state_ != ControllerState::None) previousState_ = state_;
    pendingState_ = state;
    // A delay of exactly 0 means the default one. A negative delay passes through and ends after a
    // single frame.
    float used = delay == 0.0f ? kDefaultSwitchDelay : delay;
    // Walking is the way out of an obstacle, so it skips the delay there.
    if (insideBotObstacle_ && state == ControllerState::Walking) used = 0.0f;
    stateRoutine_ = StartCoroutine(SwitchState(state, used));
    return true;
}

Engine::Routine BaseBotAIController::SwitchState(ControllerState state, float delay) {
    float progress = 0.0f;
    do {
        const float dt = Engine::Time::deltaTime();
        // Progress is a share of the delay and has to pass 1, not just reach it. With a delay of
        // 0.5 and frames of 0.125 it goes 0.25, 0.5, 0.75, 1.0, 1.25 and ends after five frames. A
        // delay of zero or less gives infinity, which avoids the division and ends after one.
        progress = delay > 0.0f ? progress + dt / delay : std::numeric_limits<float>::infinity();
        co_await Engine::NextFrame{};
    } while (progress <= 1.0f);
    // Read once, after the delay: a main ability that is active at this moment skips all the
    // waiting below.
    const bool abilityActive = entity_ && Abilities().MainAbilityActive(*entity_);
    if (!abilityActive) {
        bool done = false;
        // A state other than Shooting first lets a playing attack animation finish and then goes
        // ahead. Walking without an animation goes ahead directly. What is left, such as Shooting,
        // or StayOnSpot with no animation playing, waits until the bot is out of the obstacle, so
        // that it does not stop inside one.
        if (state != ControllerState::Shooting) {
            if (AttackAnimationPlaying) {
                while (AttackAnimationPlaying) co_await Engine::NextFrame{};
                done = true;
            } else if (state == ControllerState::Walking) {
                done = true;
            }
        }
        if (!done) {
            while (insideBotObstacle_) co_await Engine::NextFrame{};
        }
    }
    // Must be cleared before ApplyState, which stops a running stateRoutine_ and would here stop
    // the coroutine that is calling it.
    stateRoutine_ = nullptr;
    pendingState_ = ControllerState::None;
    ApplyState(state);
}

// Targets ------------------------------------------------------------------------------------------

void BaseBotAIController::SetTarget(ITargetable* target) {
    // The live target it already holds keeps its handle: a new one casts the interface to its object.
    if (!target || target != target_.Get()) target_ = HandleOf(target);
    // Clearing the target leaves targetPosition_ at the last recorded place, while the entity is
    // told of the null target below.
    if (target) {
        auto* damageable = target->Damageable();
        if (Engine::Transform* t = damageable ? damageable->mainTransform() : nullptr)
            targetPosition_ = t->position();
    }
    if (entity_) entity_->SetCurrentTarget(target);
}

BaseBotAIController::ITargetable* BaseBotAIController::Target() const {
    return target_.Get();
}

BaseBotAIController::ITargetable* BaseBotAIController::SecondaryTarget() const {
    return secondaryTarget_.Get();
}

void BaseBotAIController::SetSecondaryTarget(ITargetable* target) {
    if (!target) {
        // Only a mob may be let go of this way; a player stays the bot's enemy until it dies.
        ITargetable* current = SecondaryTarget();
        auto* dealer = dynamic_cast<IDamageDealer*>(current);
        if (current && !IsMob(dealer)) {
            Engine::Debug::LogError("WTF IT CANT BE LIKE DAT, MAN!", this);
            return;
        }
    }
    if (!target || target != secondaryTarget_.Get()) secondaryTarget_ = HandleOf(target);
}

// Lets go of a mob or a player alike, without the check in SetSecondaryTarget. The event goes out
// with null, so its listeners must accept a missing damageable.
void BaseBotAIController::ClearSecondaryTarget() {
    secondaryTarget_ = nullptr;
    SecondaryTargetKilled.Raise(nullptr);
}

void BaseBotAIController::OnTargetableKilled(CombatConstructionSystem::IDamageable* damageable) {
    if (!IsMine() || !damageable) return;
    ITargetable* secondary = SecondaryTarget();
    // The event reports every death, and the damageable's address tells whether it is the
    // secondary target's. The handle is cleared before the event is raised, so listeners already
    // find no secondary target.
    if (!secondary || secondary->Damageable() != damageable) return;
    secondaryTarget_ = nullptr;
    SecondaryTargetKilled.Raise(damageable);
}

glm::vec3 BaseBotAIController::MovePointDestination() const {
    const BotMoveToPoint* point = movePoint_.Get();
    return point ? point->Destination() : glm::vec3(0.0f);
}

glm::vec3 BaseBotAIController::SteeringPoint() const {
    const BotMoveToPoint* point = movePoint_.Get();
    return point ? point->Target() : glm::vec3(0.0f);
}

// Tells whether a walking bot counts as moving. Near the steering point the agent's own motion
// decides. Farther off, an incomplete path counts only while the point can be reached or the agent
// still moves, and with any other path the answer is yes. ActOnState lets a walking bot that does
// not move fight from where it stands.
bool BaseBotAIController::WalkingMoves() const {
    NavMeshAgentController* nav = NavigationAgent();
    if (!nav || !entity_) return false;
    const glm::vec3 v = SteeringPoint() - entity_->transform()->position();
    if (glm::dot(v, v) <= kSteeringArrivedSqr) return nav->IsMoving();
    if (nav->PathIncomplete()) return nav->CanReach(SteeringPoint()) || nav->IsMoving();
    return true;
}

void BaseBotAIController::SteerWalking(float dt) {
    NavMeshAgentController* nav = NavigationAgent();
    if (!nav || !entity_) return;
    const float targetSpeed = entity_->MoveSpeed();
    // Speed climbs by kSpeedEasing per second up to the move speed and from then on follows it
    // exactly. Standing and shooting restart the easing, so the bot does not leap off at full
    // speed after a stop. A drop in move speed applies at once through the min.
    if (speedEasing_) {
        easedSpeed_ = std::min(targetSpeed, easedSpeed_ + kSpeedEasing * dt);
        if (easedSpeed_ >= targetSpeed) speedEasing_ = false;
    } else {
        easedSpeed_ = targetSpeed;
    }
    nav->SetSpeed(easedSpeed_);
    Engine::AI::NavMeshAgent* agent = nav->Agent();
    if (agent && agent->enabled()) {
        // ActOnState stops the agent while the bot stands or shoots, so walking has to release it
        // again before it can move.
        agent->SetIsStopped(false);
        agent->SetVelocity(agent->desiredVelocity());
    }
    nav->SetDestination(SteeringPoint());
}

void BaseBotAIController::FaceVelocityOrWander(bool moving) {
    if (moving) {
        NavMeshAgentController* nav = NavigationAgent();
        Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr;
        const glm::vec3 velocity = agent ? agent->velocity() : glm::vec3(0.0f);
        // A zero velocity has no direction, so the bot keeps the facing it had.
        if (velocity != glm::vec3(0.0f)) WantedFacing = BotFacing::LookEuler(velocity);
    } else if (BotMoveToPoint* point = MovePoint()) {
        point->SetWandering(true);
    }
}

glm::vec3 BaseBotAIController::PlaceMoveDestination(bool randomise, glm::vec3 destination) {
    BotMoveToPoint* point = movePoint_.Get();
    return point ? point->SetDestination(randomise, destination) : destination;
}

std::vector<TrapButtonBotTrigger*> BaseBotAIController::TrapTriggers() const {
    std::vector<TrapButtonBotTrigger*> out;
    for (const auto& t : trapTriggers_) {
        if (TrapButtonBotTrigger* p = t.Get()) out.push_back(p);
    }
    return out;
}

bool BaseBotAIController::AnyTrapTrigger() const {
    return std::any_of(trapTriggers_.begin(), trapTriggers_.end(), [](const auto& t) { return t.Get() != nullptr; });
}

bool BaseBotAIController::HasTrapTrigger(const TrapButtonBotTrigger* trigger) const {
    if (!trigger) return false;
    return std::any_of(trapTriggers_.begin(), trapTriggers_.end(),
                       [trigger](const auto& t) { return t.Get() == trigger; });
}

// Handles of destroyed triggers are dropped first, so the list does not grow with dead entries. A
// trigger is held once however often it is added.
void BaseBotAIController::AddTrapTrigger(TrapButtonBotTrigger& trigger) {
    std::erase_if(trapTriggers_, [](const auto& t) { return !t; });
    if (!HasTrapTrigger(&trigger)) trapTriggers_.emplace_back(&trigger);
}

void BaseBotAIController::RemoveTrapTrigger(const TrapButtonBotTrigger* trigger) {
    std::erase_if(trapTriggers_, [trigger](const auto& t) { return !t || t.Get() == trigger; });
}

void BaseBotAIController::OnEnterGrass(Quillory::Match::GrassCollider* patch) {
    if (!patch) return;
    // No check for duplicates: each entry adds one element and OnExitGrass takes one away, so the
    // calls have to come in pairs.
    grassPatches_.emplace_back(patch);
    Quillory::Match::GrassGroup* group = patch->grassGroup.Get();
    // The first group with a centre point stays chosen while the bot is in any patch. Entering
    // group A, then B, and leaving A still leaves A chosen; it is cleared when no patch remains.
    if (!grassGroup_ && group && group->centerGrassPoint) grassGroup_ = group;
}

void BaseBotAIController::OnExitGrass(Quillory::Match::GrassCollider* patch) {
    auto it = std::find_if(grassPatches_.begin(), grassPatches_.end(), [patch](const auto& p) { return p.Get() == patch; });
    if (it != grassPatches_.end()) grassPatches_.erase(it);
    std::erase_if(grassPatches_, [](const auto& p) { return !p; });
    if (grassPatches_.empty()) grassGroup_ = nullptr;
}

size_t BaseBotAIController::GrassPatchCount() const {
    return static_cast<size_t>(std::count_if(grassPatches_.begin(), grassPatches_.end(), [](const auto& p) { return p.Get() != nullptr; }));
}

// Null means either that nothing was found or that the bot has no finder or the world no target
// list; callers treat these alike.
BaseBotAIController::ITargetable* BaseBotAIController::FindTarget() {
    auto* finder = botLocalPlayer_ ? botLocalPlayer_->TargetFinder() : nullptr;
    InGameTargets* targets = InGameTargets::Of(*world());
    if (!finder || !targets) return nullptr;
    return finder->FindTarget(targets->TargetRecords());
}

float BaseBotAIController::RandomRange(float min, float max) const {
    // A float holds whole numbers up to 2^24 exactly, so the division loses nothing and t moves in
    // even steps.
    const float t = static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24);
    return min + (max - min) * t;
}

// Keeps one draw until LateUpdate marks it stale; otherwise two checks in one frame could disagree
// about the same target. The draw lies between squared bounds and is compared with a squared
// length, so no root is needed.
float BaseBotAIController::RandomAttackDistanceSqr() {
    if (attackDistanceStale_) {
        attackDistanceSqr_ = RandomRange(MinAttackDistanceSqr, MaxAttackDistanceSqr);
        attackDistanceStale_ = false;
    }
    return attackDistanceSqr_;
}

bool BaseBotAIController::CanAttack(ITargetable* target) { return AttackCheck(target, true); }

void BaseBotAIController::AimAsIfAttacking(ITargetable* target) { AttackCheck(target, false); }

bool BaseBotAIController::AttackCheck(ITargetable* target, bool castRays) {
    // A null argument stands for the current target.
    if (!target) target = Target();
    auto* damageable = target ? target->Damageable() : nullptr;
    Engine::Transform* at = damageable ? damageable->mainTransform() : nullptr;
    if (!at || !entity_) return false;
    // Only close-range fighters are held to the random distance; for the others the clear shot
    // alone decides.
    if (closeRangeFighter_) {
        const glm::vec3 d = at->position() - entity_->transform()->position();
        if (glm::dot(d, d) > RandomAttackDistanceSqr()) return false;
    }
    auto* finder = botLocalPlayer_ ? botLocalPlayer_->TargetFinder() : nullptr;
    if (!finder) return false;
    if (castRays) return finder->HasClearShot(target, true);
    // Without rays this only turns the aim, so the answer is false whatever the target, and
    // AimAsIfAttacking ignores it.
    finder->AimForClearShot(target, true);
    return false;
}

// One frame of the bot: pause, brain, death check, action, in that order. The brain goes first so
// that ActOnState works with the state it has just chosen, and death is checked after it because a
// dead bot must not act. The stuck-path check runs even in a paused frame.
void BaseBotAIController::ThinkAndAct(bool resetsAttackAnimation) {
    PlayerBaseEntity* e = Entity();
    NavMeshAgentController* nav = NavigationAgent();
    Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr;
    const float dt = Engine::Time::deltaTime();
    bool thinking = true;
    if (PauseTimer > 0.0f) {
        // The frame in which the timer runs out is still paused: 0.01 left with a frame of 0.016
        // gives -0.006, and thinking resumes in the next frame.
        PauseTimer -= dt;
        thinking = false;
    }
    if (thinking) {
        if (BotBrain* brain = Brain()) brain->Tick();
        if (e && e->IsKilled()) {
            if (agent) agent->SetVelocity(glm::vec3(0.0f));
            e->SetMoving(false);
            thinking = false;
        }
    }
    if (thinking && e) ActOnState(dt, resetsAttackAnimation);
    ClearStuckPath();
}

// A path still being computed is not stuck: the agent reads "invalid" until its first path.
void BaseBotAIController::ClearStuckPath() {
    PlayerBaseEntity* e = Entity();
    NavMeshAgentController* nav = NavigationAgent();
    Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr;
    if (e && e->IsMoving() && agent && !agent->hasPath() && !agent->pathPending() &&
        agent->pathStatus() == Engine::AI::NavMeshPathStatus::PathInvalid) {
        // Switching the agent off and on makes it start afresh. The wrapper cannot be null here,
        // since the agent was read from it.
        nav->DisableAgent();
        nav->EnableAgent();
    }
}

// ActOnState asks this before it turns WantedFacing to the target, so the angle is measured
// against a facing chosen earlier. A bot whose body has not yet turned far enough holds its fire.
bool BaseBotAIController::CanShoot() {
    if (!Target() || !entity_) return false;
    Quillory::Match::AmmoController* ammo = botLocalPlayer_ ? botLocalPlayer_->ammo.Get() : nullptr;
    if (!ammo || !ammo->TryUse(ShotAmmoCost())) return false;
    if (entity_->IsStunned()) return false;
    // The shorter way round: 359 against 1 is 2 degrees apart, not 358.
    float diff = std::fmod(std::fabs(WantedFacing.y - Yaw360(entity_->transform()->rotation())), 360.0f);
    if (diff > 180.0f) diff = 360.0f - diff;
    return diff < kMaxFacingDifference;
}

float BaseBotAIController::TargetFindDistance() const {
    return entity_ && entity_->characterView ? entity_->characterView->targetFindDistance : 0.0f;
}

// The bounds are stored squared, as RandomAttackDistanceSqr needs them. With a find distance of 10
// an ordinary bot gets 64 to 81, which is 8 to 9 units, and a close-range fighter 16 to 36, which
// is 4 to 6. Without a character view both bounds are 0.
void BaseBotAIController::SetAttackBoundsFromTargetDistance() {
    const float d = TargetFindDistance();
    const float high = closeRangeFighter_ ? 0.6f : 0.9f;
    const float low = closeRangeFighter_ ? 0.4f : 0.8f;
    MaxAttackDistanceSqr = (high * d) * (high * d);
    MinAttackDistanceSqr = (low * d) * (low * d);
}

// Ownership ----------------------------------------------------------------------------------------

void BaseBotAIController::SyncMovementSequence() {
    if (!entity_ || !entity_->networkController) return;
    if (auto* stream = GetComponent<Quillory::Match::PlayerSynchStream>()) stream->SyncSequenceFromReceived();
}

void BaseBotAIController::OnRoomOwnerChanged(const Realtime::RealtimePlayer& newOwner) {
    // Every client brings its movement sequence up to date on a change of owner, and only the one
    // whose actor number is the new owner's goes on to take the bot.
    SyncMovementSequence();
    if (newOwner.actorNumber != Realtime::RealtimeClient::Of(*world()).LocalActor()) return;
    TakeOwnership();
}

// Turns this client's copy into the one that runs the bot. The entity is marked as owned first,
// because the event handlers test that, and the brain is activated last, when weapons, colliders
// and agent are ready for it.
void BaseBotAIController::TakeOwnership() {
    if (!entity_) return;
    entity_->SetIsMine(true);
    auto& client = Realtime::RealtimeClient::Of(*world());
    if (auto* view = GetComponent<Realtime::RealtimeView>()) {
        // After a first hand-over the view belongs to that client, not to the room: take it over.
        if (!view->TransferOwnership(client.LocalActor())) view->RequestOwnership();
    }
    // A death that came while nobody ran the bot (its owner gone before it reported it, this client
    // not yet the owner) is reported now, so the room and the other clients count it.
    if (entity_->IsKilled()) {
        if (Quillory::Match::PlayerNetworkController* net = entity_->networkController.Get()) net->OnKilled(std::string());
    }
    RebindWeapons();
    // From now on this client moves the bot; remote positions applied on top would pull it back.
    if (networkEntity_) networkEntity_->SetApplyRemote(false);
    SetColliders(true);
    navigationAgent_->EnableAgent();
    if (brain_) brain_->Activate(*this);
}

// The network controller binds a weapon's attacks and bullets only where the view was owned when
// the weapon registered; the new owner binds them now (once: a former binding is dropped first).
void BaseBotAIController::RebindWeapons() {
    Quillory::Match::PlayerNetworkController* net = entity_->networkController.Get();
    if (!net) return;
    // The key is the network controller's and not this component's, because the bindings to drop
    // were made for that controller.
    const auto key = Engine::EventKey::Of(net);
    for (int32_t id = 0; id < kMaxWeapons; ++id) {
        Quillory::Match::BaseWeapon* w = entity_->RegisteredWeapon(id);
        // Weapon ids are taken to run from 0 without gaps: the first empty one ends the loop.
        if (!w) break;
        w->RemoveAttacked(key);
        w->RemoveShotFired(key);
        net->BindWeapon(*w);
    }
}

// Undoes TakeOwnership. The agent and the brain are switched off before remote movement is applied
// again, so the two never move the body together.
void BaseBotAIController::ReleaseOwnership() {
    if (!entity_) return;
    entity_->SetIsMine(false);
    SyncMovementSequence();
    navigationAgent_->DisableAgent();
    if (brain_) brain_->Deactivate();
    if (networkEntity_) networkEntity_->SetApplyRemote(true);
    SetColliders(false);
}

// The owner moves the bot with its character controller; a copy is hit through its trigger body.
void BaseBotAIController::SetColliders(bool owned) {
    if (Engine::CharacterController* mover = entity_->characterController.Get()) mover->SetEnabled(owned);
    Engine::Collider* body = entity_->characterView ? entity_->characterView->characterCollider.Get() : nullptr;
    if (!body) return;
    body->SetEnabled(!owned);
    // The trigger flag and the radius matter only for a copy; on the owner the body collider is
    // off. Only capsules and spheres have a radius to set, so a collider of another shape keeps
    // its size.
    if (owned) return;
    body->SetIsTrigger(true);
    constexpr float r = Quillory::Match::PlayerConfigurator::kCharacterColliderRadius;
    if (auto* c = dynamic_cast<Engine::CapsuleCollider*>(body)) c->SetRadius(r);
    if (auto* s = dynamic_cast<Engine::SphereCollider*>(body)) s->SetRadius(r);
}

// Frame and teardown -------------------------------------------------------------------------------

void BaseBotAIController::Update() {
    // A frame can come before Init, when the agent wrapper and the parameters do not exist yet.
    if (initialised_) UpdateFrame();
}

void BaseBotAIController::LateUpdate() {
    if (initialised_) CorrectAgentVelocity();
    // One random attack distance holds for a whole frame.
    attackDistanceStale_ = true;
}

void BaseBotAIController::CorrectAgentVelocity() {
    NavMeshAgentController* nav = navigationAgent_.Get();
    if (!started_ || !entity_ || entity_->IsKilled() || !nav || !nav->IsAgentEnabled()) return;
    Engine::AI::NavMeshAgent* agent = nav->Agent();
    if (!agent || agent->isStopped()) return;
    const glm::vec3 desired = agent->desiredVelocity();
    const float length = glm::length(desired);
    // Without a desired direction there is nothing to scale, and the division below would be by
    // zero.
    if (length <= 0.0f) return;
    // Keeps the desired direction and replaces its length by the move speed: a desired (3, 0, 4)
    // has length 5, and at speed 6 it becomes (3.6, 0, 4.8).
    agent->SetVelocity(desired / length * entity_->MoveSpeed());
}

// Runs once, however often it is called. Each partner is looked up and tested, because on the way
// down it may already be gone. Every subscription made in Init or OnPlayerSpawned needs its
// removal here, since the handlers hold a bare pointer to this component.
void BaseBotAIController::Teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    if (registry_) registry_->Shutdown();
    // The move point is a scene object of its own; it goes with its bot.
    if (BotMoveToPoint* point = movePoint_.Get()) world()->Destroy(point->gameObject());
    movePoint_ = nullptr;
    const auto key = Engine::EventKey::Of(this);
    Engine::World& w = *world();
    if (auto* client = w.Find<Realtime::RealtimeClient>()) client->callbacks.roomOwnerSwitched.Remove(key);
    auto& statics = w.Statics<PlayerBaseEntity>();
    statics.AnyPlayerSpawned.Remove(key);
    statics.AnyPlayerKilled.Remove(key);
    statics.AnyPlayerRespawned.Remove(key);
    auto& abilities = w.Statics<Quillory::Abilities::PlayerAbilitiesController>();
    abilities.AnyAbilityActivated.Remove(key);
    abilities.AnyAbilityDeactivated.Remove(key);
    if (spawned_ && links.pickableEvents) links.pickableEvents(*this, false);
    mobDied_.Disconnect();
    if (auto* animation = dynamic_cast<Quillory::Match::PlayerAnimationController*>(animation_.Get())) {
        animation->ShootAnimationStart.Remove(key);
        animation->ShootEnded.Remove(key);
    }
    w.Statics<GameController>().matchStarted.Remove(key);
    if (PlayerBaseEntity* e = entity_.Get()) {
        e->Teleported.Remove(key);
        e->Notified.Remove(key);
        e->DamageTaken.Remove(key);
    }
    if (InGameTargets* targets = InGameTargets::Of(w)) {
        // Before the spawn no id was stored and nothing was registered, so there is nothing to
        // take back.
        if (spawned_) targets->UnregisterBot(botId_);
        targets->ShootAtTarget.Remove(key);
        targets->PreShootAtTarget.Remove(key);
        targets->DamageableKilled.Remove(key);
    }
}

void BaseBotAIController::OnDestroy() {
    Teardown();
}

void BaseBotAIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BaseBotAIController>("BaseBotAIController");
}

// One frame of the chosen state: moving, facing the walk or the target, and shooting.
void BaseBotAIController::ActOnState(float dt, bool resetsAttackAnimation) {
    PlayerBaseEntity* e = Entity();
    NavMeshAgentController* nav = NavigationAgent();
    Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr;
    const auto stopAgent = [agent] {
        // Only an enabled agent that stands on the mesh is told to stop.
        if (agent && agent->enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
    };
    bool moving = e->IsMoving();
    const ControllerState state = State();
    switch (state) {
        case ControllerState::StayOnSpot:
            RestartSpeedEasing();
            moving = false;
            break;
        case ControllerState::Shooting:
            RestartSpeedEasing();
            if (agent) agent->SetVelocity(glm::vec3(0.0f));
            moving = false;
            break;
        case ControllerState::Walking:
            moving = WalkingMoves();
            break;
        case ControllerState::None:
            break;
    }
    e->SetMoving(moving);
    const bool stunned = e->IsStunned();
    // Stunned bots, standing bots and bots on the move take this branch and do not fire. The other
    // one serves Shooting and also a walking bot that has arrived or cannot get on, so it can
    // fight where it stands.
    if ((state != ControllerState::Shooting && (moving || state == ControllerState::StayOnSpot)) || stunned) {
        // The search goes on while the bot walks, so a target is already at hand when it switches
        // to shooting.
        SetTarget(FindTarget());
        if (e->IsInAttack() && BotLocalPlayer()) BotLocalPlayer()->StopShooting();
        e->SetShooting(false);
        if (resetsAttackAnimation) AttackAnimationPlaying = false;
        if (state == ControllerState::StayOnSpot || stunned) {
            if (agent) agent->SetVelocity(glm::vec3(0.0f));
            moving = false;
            e->SetMoving(false);
            stopAgent();
        } else if (state == ControllerState::Walking) {
            SteerWalking(dt);
        }
        FaceVelocityOrWander(moving);
    } else {
        auto* finder = BotLocalPlayer() ? BotLocalPlayer()->TargetFinder() : nullptr;
        // A target out of sight is kept while an attack is under way, so the attack is not moved
        // to another target halfway; otherwise a new one is looked for.
        if (!Target() || (finder && !finder->IsTargetVisible(Target()) && !e->IsInAttack()))
            SetTarget(FindTarget());
        stopAgent();
        if (ITargetable* target = Target()) {
            if (CanShoot()) {
                e->SetShooting(true);
            } else {
                e->SetShooting(false);
                if (resetsAttackAnimation) AttackAnimationPlaying = false;
                if (BotLocalPlayer()) {
                    BotLocalPlayer()->StopShooting();
                    // Stopping alone is not enough when the bot cannot shoot: the attack cycle is
                    // marked as finished too.
                    BotLocalPlayer()->MarkAttackCycleFinished();
                }
            }
            auto* damageable = target->Damageable();
            Engine::Transform* at = damageable ? damageable->mainTransform() : nullptr;
            if (at) {
                glm::vec3 d = at->position() - e->transform()->position();
                // Height is left out, so the bot turns only around the vertical axis. A target
                // straight above or below gives a zero vector, and the old facing stays.
                d.y = 0.0f;
                if (d != glm::vec3(0.0f)) WantedFacing = BotFacing::LookEuler(d);
            }
        } else {
            e->SetShooting(false);
            if (resetsAttackAnimation) AttackAnimationPlaying = false;
        }
    }
    // A standing bot, or a walking one that has arrived, keeps its body's yaw even when
    // WantedFacing changes.
    if (moving || state == ControllerState::Shooting) {
        Engine::Transform* body = e->transform();
        const float bodyYaw = Core::QuilTools::WrapAngle(BotFacing::BodyYaw(body->rotation()));
        const float wanted = Core::QuilTools::WrapAngle(WantedFacing.y);
        // The multiplier times the frame time is the share of the remaining turn made in this
        // frame. With the fallback of 20 and a frame of 0.02 that is 0.4, so a gap of 50 degrees
        // shrinks to 30, and the turn slows as it nears the wanted yaw.
        const float multiplier = e->characterView ? e->characterView->PlayerRotationLerpMultiplier() : 20.0f;
        const float yaw = BotFacing::LerpAngle(bodyYaw, wanted, dt * multiplier);
        // Pitch and roll of a bot's body stay level.
        body->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    }
}

}  // namespace BotAI
