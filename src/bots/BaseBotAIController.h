#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "abilities/AbbilityInfo.h"

#include "bots/BotBrain.h"
#include "bots/BotParameters.h"
#include "bots/BotsRegistry.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/GameMode.h"
#include "matchbase/IRegisteredUnits.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Realtime {
struct RealtimePlayer;
}
namespace Quillory::Match {
class GrassCollider;
class GrassGroup;
class ITargetable;
class PlayerNetworkEntity;
}  // namespace Quillory::Match
namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Abilities {
class IBotAbilities;
}

namespace BotAI {

class BotLocalPlayerEntity;
class BotMoveToPoint;
class NavMeshAgentController;
class TrapButtonBotTrigger;

// What makes a player entity a bot. Every client holds one on its copy of the bot; only the client
// that owns the bot acts for it, and ownership moves with the room owner.
class BaseBotAIController : public Engine::Behaviour, public Quillory::Match::IRegisteredBot {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;
    using PlayerNetworkEntity = Quillory::Match::PlayerNetworkEntity;
    using ITargetable = Quillory::Match::ITargetable;
    using GameMode = Quillory::Match::GameMode;
    using IDamageDealer = PlayerBaseEntity::IDamageDealer;

    enum class ControllerState : int32_t { None = 0, Walking = 1, Shooting = 2, StayOnSpot = 3 };

    static constexpr float kLowHealthShare = 0.7f;
    static constexpr float kMaxFacingDifference = 45.0f;
    static constexpr float kDefaultSwitchDelay = 0.1f;
    // Weapon ids of a player count from 0; the take-over rebinds those below this.
    static constexpr int32_t kMaxWeapons = 64;
    static constexpr const char* kMovePointTemplate = "BotMovePoint";
    static constexpr const char* kTutorMovePointTemplate = "TutorBotMovePoint";

    // What the controller asks of the subsystems around it; each unset link answers the neutral value.
    struct Links {
        std::function<GameMode()> currentMode;
        // The local player is a newbie (the bots manager's answer).
        std::function<bool()> isNewbie;
        // The mode's brain; none leaves the bot without one.
        std::function<std::unique_ptr<BotBrain>(BaseBotAIController&, GameMode)> createBrain;
        // Subscribes (true) or unsubscribes (false) the controller's pickable handlers to the
        // pickable manager's events, when there is a manager.
        std::function<void(BaseBotAIController&, bool subscribe)> pickableEvents;
    };
    struct Statics {
        // What the composition root supplies to every controller whose own link is unset.
        Links defaults;
    };
    static Statics& S();

    Links links;
    float MinAttackDistanceSqr = 0.0f;
    float MaxAttackDistanceSqr = 0.0f;
    bool AttackAnimationPlaying = false;
    float PauseTimer = 0.0f;
    // Euler angles in degrees; only the yaw is used.
    glm::vec3 WantedFacing{0.0f};

    Engine::Event<PlayerBaseEntity*, IDamageDealer*> AnyPlayerKilled;
    Engine::Event<PlayerBaseEntity*> AnyPlayerRespawned;
    Engine::Event<IDamageDealer*> ShotAt;
    Engine::Event<IDamageDealer*> AboutToBeShotAt;
    // The pickable items of the match world are read through their object (see the links).
    Engine::Event<Engine::Component*> PickableSpawned;
    Engine::Event<Engine::Component*, PlayerBaseEntity*> PickableTaken;
    Engine::Event<glm::vec3, float, float> AreaStrikeWarning;
    Engine::Event<Engine::Component*> MobSpawnPointCleared;
    Engine::Event<CombatConstructionSystem::IDamageable*> SecondaryTargetKilled;
    Engine::Event<PlayerBaseEntity*, bool> AbilityStateChanged;

    ~BaseBotAIController() override;

    void Awake() override;
    void OnDestroy() override;

    // Set by the bot's set-up before Init.
    void SetEntity(PlayerBaseEntity* entity) { entity_ = entity; }
    void SetBotLocalPlayer(BotLocalPlayerEntity* local);
    void SetNetworkEntity(PlayerNetworkEntity* follower);
    PlayerBaseEntity* Entity() override { return entity_.Get(); }
    PlayerBaseEntity* Entity() const { return entity_.Get(); }
    BotLocalPlayerEntity* BotLocalPlayer() const { return botLocalPlayer_.Get(); }
    PlayerNetworkEntity* NetworkEntity() const { return networkEntity_.Get(); }
    NavMeshAgentController* NavigationAgent() const { return navigationAgent_.Get(); }
    // The walking speed while it eases up after a stop.
    float EasedSpeed() const { return easedSpeed_; }
    bool SpeedEasing() const { return speedEasing_; }
    BotBrain* Brain() const { return brain_.get(); }
    BotParameters* Parameters() const { return parameters_.get(); }
    // Created when the entity spawns.
    BotsRegistry* Registry() const { return registry_.get(); }
    BotMoveToPoint* MovePoint() const { return movePoint_.Get(); }

    // Each resolves the entity's handle once.
    bool IsMine() const {
        const PlayerBaseEntity* e = entity_.Get();
        return e && e->IsMine();
    }
    bool IsKilled() const {
        const PlayerBaseEntity* e = entity_.Get();
        return e && e->IsKilled();
    }
    int32_t Level() const { return level_; }
    // Also the parameters' level.
    void SetLevel(int32_t level);
    bool Started() const { return started_; }
    bool CloseRangeFighter() const { return closeRangeFighter_; }
    ControllerState State() const { return state_; }
    ControllerState PreviousState() const { return previousState_; }
    ControllerState PendingState() const { return pendingState_; }
    bool IsSwitching() const { return stateRoutine_.IsRunning(); }
    // Written only by the bot dynamic obstacles.
    bool InsideBotObstacle() const { return insideBotObstacle_; }
    void SetInsideBotObstacle(bool inside) { insideBotObstacle_ = inside; }
    // None once the target object has been destroyed.
    ITargetable* Target() const;
    glm::vec3 TargetPosition() const { return targetPosition_; }
    ITargetable* SecondaryTarget() const;
    bool SecondaryIsTarget() const { return SecondaryTarget() && SecondaryTarget() == Target(); }
    // The move point's destination, and the point its pointer leads the agent to now.
    glm::vec3 MovePointDestination() const;
    glm::vec3 SteeringPoint() const;
    const std::vector<Quillory::Abilities::AbbilityInfo>& AbilityInfos() const { return abilityInfos_; }
    // The trap-button trigger volumes the bot stands in, in the order it entered them.
    std::vector<TrapButtonBotTrigger*> TrapTriggers() const;
    // Whether TrapTriggers() would give any, without making the list.
    bool AnyTrapTrigger() const;
    bool HasTrapTrigger(const TrapButtonBotTrigger* trigger) const;
    void AddTrapTrigger(TrapButtonBotTrigger& trigger);
    void RemoveTrapTrigger(const TrapButtonBotTrigger* trigger);
    // The grass patches the bot stands in; the group it hides in is the first entered patch's
    // group that has a centre point, kept until no patch is left.
    void OnEnterGrass(Quillory::Match::GrassCollider* patch);
    void OnExitGrass(Quillory::Match::GrassCollider* patch);
    Quillory::Match::GrassGroup* GrassGroup() const { return grassGroup_.Get(); }
    size_t GrassPatchCount() const;
    GameMode Mode() const { return links.currentMode ? links.currentMode() : GameMode::None; }
    bool MatchRunning() const;

    // Ammunition of the bot's character, buffs included.
    float ShotAmmoCost() const;
    float MinShotAmmo() const;
    int32_t AmmoSlotCount() const;
    void SetupAmmo(bool keepRatio);

    // Once, from the bot's set-up: subscriptions, level and the navigation agent (kept off).
    virtual void Init();
    virtual float LowHealthThreshold() const { return lowHealthThreshold_; }
    virtual void OnPlayerSpawned(PlayerBaseEntity* entity);
    virtual bool CanUseAbility() { return false; }
    virtual void UseAbility() {}
    virtual bool CanShoot();
    virtual void OnRoundStarted();
    virtual void ActivateBot();
    virtual void Teardown();
    virtual void OnTeleported(glm::vec3 position, glm::quat rotation) { (void)position, (void)rotation; }
    // Damage the bot took, on the owner's client only.
    virtual void OnDamaged(float amount, IDamageDealer* dealer);
    virtual void CreateBrain();
    virtual std::unique_ptr<BotParameters> CreateParameters(GameMode mode);
    virtual void OnTargetableKilled(CombatConstructionSystem::IDamageable* damageable);
    virtual void OnPickableSpawned(Engine::Component* item);
    virtual void OnPickableTaken(Engine::Component* item, PlayerBaseEntity* picker);
    virtual void OnMobDied(glm::vec3 position, IDamageDealer* killer, bool isBig, Engine::Component* mob) {
        (void)position, (void)killer, (void)isBig, (void)mob;
    }
    virtual void OnAbilityActivated(PlayerBaseEntity* player, const std::string& abilityName);
    virtual void OnAbilityDeactivated(PlayerBaseEntity* player, const std::string& abilityName);
    virtual void OnAnyPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer);
    virtual void OnAnyPlayerRespawned(PlayerBaseEntity* player);
    virtual ITargetable* FindTarget();
    virtual void UpdateFrame() {}

    // A delayed switch (0.1 s for a delay of 0, none for walking out of an obstacle); false when the
    // state is current or already pending.
    bool SetState(ControllerState state, float delay);
    // At once, cancelling a pending switch; false when the state is current.
    bool ApplyState(ControllerState state);
    void SetTarget(ITargetable* target);
    // A player secondary target stays until it dies; only a mob one may be cleared here.
    void SetSecondaryTarget(ITargetable* target);
    void ClearSecondaryTarget();
    // Forwards to the move point; the destination placed.
    glm::vec3 PlaceMoveDestination(bool randomise, glm::vec3 destination);
    void OnAttackAnimationStarted() { AttackAnimationPlaying = true; }
    void OnAttackAnimationEnded() { AttackAnimationPlaying = false; }
    bool CanAttack(ITargetable* target);
    // What CanAttack leaves behind (the frame's attack distance drawn, the weapon's aim turned to
    // the target, the muzzle placed) without its rays, for a caller that does not read the answer.
    void AimAsIfAttacking(ITargetable* target);
    float RandomAttackDistanceSqr();

    // Ownership: the new room owner takes every bot over; a client that lost the role gives its
    // bots up. Both first carry the movement stream's numbering on from the last received packet.
    void OnRoomOwnerChanged(const Realtime::RealtimePlayer& newOwner);
    void TakeOwnership();
    void ReleaseOwnership();

    void Update() override;
    void LateUpdate() override;

  protected:
    // The frame after the start checks: the brain thinks and the state acts unless the bot waits
    // or lies dead; a stuck path is cleared in any case.
    void ThinkAndAct(bool resetsAttackAnimation);
    // A stuck path is cleared by switching the agent off and on.
    void ClearStuckPath();
    void RaiseAreaStrikeWarning(glm::vec3 point, float sqrRadius, float distance) {
        AreaStrikeWarning.Raise(point, sqrRadius, distance);
    }
    void RaiseMobSpawnPointCleared(Engine::Component* point) { MobSpawnPointCleared.Raise(point); }
    // After the frame's updates: the agent keeps the entity's move speed along its desired path.
    void CorrectAgentVelocity();
    bool IsMob(IDamageDealer* dealer) const;
    // What the bot's world answers about the bot's abilities.
    Quillory::Abilities::IBotAbilities& Abilities() const;
    void SetStarted(bool on) { started_ = on; }
    void SetCloseRangeFighter(bool on) { closeRangeFighter_ = on; }
    void SetLowHealthThreshold(float value) { lowHealthThreshold_ = value; }
    // The attack bounds of the battle-royale and tutorial bots from the targeting distance.
    void SetAttackBoundsFromTargetDistance();
    float TargetFindDistance() const;
    float RandomRange(float min, float max) const;
    // The frame loops' walking test: near the steering point a bot moves only while its agent
    // still does; on an incomplete path only while the point is reachable or the agent moves.
    static constexpr float kSteeringArrivedSqr = 0.5f;
    bool WalkingMoves() const;
    // After a stop the walking speed eases up to the move speed by this much a second.
    static constexpr float kSpeedEasing = 10.0f;
    void RestartSpeedEasing() {
        speedEasing_ = true;
        easedSpeed_ = 0.0f;
    }
    // A walking bot's agent heads for the steering point at the eased speed.
    void SteerWalking(float dt);
    // A moving bot wants to face along its velocity; one standing still lets its move point wander.
    void FaceVelocityOrWander(bool moving);
    // One frame of the current state: walking and steering, standing, or facing and shooting the
    // target, then turning the body; the battle-royale loop also clears the attack animation mark.
    void ActOnState(float dt, bool resetsAttackAnimation);

  private:
    Engine::Routine SwitchState(ControllerState state, float delay);
    bool AttackCheck(ITargetable* target, bool castRays);
    void CreateMovePoint();
    void SyncMovementSequence();
    void RebindWeapons();
    void SetColliders(bool owned);
    void Subscribe();
    void Unsubscribe();

    // The entity may be destroyed first when the object goes.
    Engine::Ref<PlayerBaseEntity> entity_;
    std::string botId_;
    Engine::Ref<BotLocalPlayerEntity> botLocalPlayer_;
    Engine::Ref<PlayerNetworkEntity> networkEntity_;
    Engine::Ref<NavMeshAgentController> navigationAgent_;
    std::unique_ptr<BotBrain> brain_;
    std::unique_ptr<BotParameters> parameters_;
    std::unique_ptr<BotsRegistry> registry_;
    Engine::Ref<BotMoveToPoint> movePoint_;
    int32_t level_ = 2;
    bool started_ = false;
    bool closeRangeFighter_ = false;
    bool initialised_ = false;
    bool spawned_ = false;
    // The mobs' death relay, from the spawn until the controller goes.
    Engine::Connection mobDied_;
    bool tornDown_ = false;
    float lowHealthThreshold_ = 0.0f;
    float attackDistanceSqr_ = 0.0f;
    bool attackDistanceStale_ = true;
    ControllerState state_ = ControllerState::None;
    ControllerState previousState_ = ControllerState::None;
    ControllerState pendingState_ = ControllerState::None;
    Engine::RoutineHandle stateRoutine_;
    bool insideBotObstacle_ = false;
    Engine::RefTo<ITargetable> target_;
    glm::vec3 targetPosition_{0.0f};
    Engine::RefTo<ITargetable> secondaryTarget_;
    std::vector<Quillory::Abilities::AbbilityInfo> abilityInfos_;
    std::vector<Engine::Ref<TrapButtonBotTrigger>> trapTriggers_;
    std::vector<Engine::Ref<Quillory::Match::GrassCollider>> grassPatches_;
    Engine::Ref<Quillory::Match::GrassGroup> grassGroup_;
    Engine::Ref<Engine::Component> animation_;
    float easedSpeed_ = 0.0f;
    bool speedEasing_ = false;
};

}  // namespace BotAI
