#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bots/BotBrain.h"
#include "bots/NavigationPoint.h"
#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace BotAI {

class BattleRoyaleBotAIController;
class TrapButtonBotTrigger;

enum class BattleRoyaleBotState : int32_t {
    None = 0, Exploring = 1, Skirmish = 2, Retreat = 3, Chasing = 4, Dead = 5, Ability = 6
};
enum class BotDodgeDirection : int32_t { None = 0, LeftOrRight = 1, ForwardBackward = 2, Backward = 3, Anyway = 4 };

// The battle-royale bot's decisions: one of seven states with one sub-behaviour active, the enemy
// scan, the zone escape (through a door when the centre cannot be reached), area-strike evasion,
// pickables and trap buttons, the duo teammate, and the dodge and cover answers the
// sub-behaviours call. Every decided change waits a random reaction time; a death applies at once.
class BattleRoyaleBotBrain : public BotBrain {
  public:
    using State = BattleRoyaleBotState;

    static constexpr float kEvadeCooldown = 1.5f;
    static constexpr float kRedecidePeriod = 3.0f;
    static constexpr float kDodgeMoveDelay = 0.2f;
    static constexpr float kRespawnExploreDelay = 1.0f;
    static constexpr float kDoorPass = 1.6f;
    static constexpr float kObstacleStep = 2.0f;
    static constexpr float kSidestepAngle = 43.0f;
    static constexpr float kRandomDodgeRadius = 5.0f;
    static constexpr float kCoverPass = 3.0f;
    static constexpr int32_t kPickableDraws = 3;

    // What the brain asks of the match around it; unset links answer the neutral value.
    struct Links {
        // The sub-behaviour of a state; unset, or none returned: the plain battle-royale one.
        std::function<std::unique_ptr<BattleRoyaleAIBotSubBehavior>(State, BattleRoyaleBotBrain&)> makeSubBehavior;
        // The ability behaviour dependencies: whether (character, ability) has a behaviour, and one
        // made unbound (the brain binds it); unset: none, and the bot does not use its ability.
        std::function<bool(const std::string& character, const std::string& ability)> hasPlayAgainstLogic;
        std::function<std::unique_ptr<BattleRoyaleAIBotSubBehavior>(const std::string& character,
                                                                    const std::string& ability)>
            makeAbilityBehavior;
        // The zone's current stage centre; unset: the world's zone centre.
        std::function<glm::vec3()> zoneCentre;
        // The zone has shrunk past its first stage.
        std::function<bool()> zonePastFirstStage;
        // A point far outside the zone; unset: outside the world's zone.
        std::function<bool(glm::vec3)> isFarOutside;
        // The scene's door traps: position and facing.
        std::function<std::vector<std::pair<glm::vec3, glm::vec3>>()> doors;
        // The dealer is a scene trap.
        std::function<bool(IDamageDealer*)> isSceneTrap;
        // The battle-royale mode's player ids by team.
        std::function<std::map<int32_t, std::vector<std::string>>()> playersByTeam;
        // A mob's attack type (the mobs subsystem), for dodges: NoAttack 0, Meele 1, SingleShoot 2,
        // Shotgun 3, Bomber 4, MultiBomber 5; unset: the threat is treated as a player.
        std::function<int32_t(ITargetable*)> mobAttackType;
        // The attack type of the living mob on a mob spawn point, or -1 when none stands there.
        std::function<int32_t(Engine::Component* spawnPoint)> livingMobAttackTypeAt;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    explicit BattleRoyaleBotBrain(BaseBotAIController& controller);
    ~BattleRoyaleBotBrain() override;

    Links links;
    float EvadeCooldown = kEvadeCooldown;
    float RedecidePeriod = kRedecidePeriod;
    float DodgeMoveDelay = kDodgeMoveDelay;
    std::vector<float> WalkReactionDelays{0.2f, 0.3f};
    std::array<float, 4> StateSwitchDelays{0.3f, 0.4f, 0.5f, 0.6f};
    bool FollowingRoute = false;
    bool WaitUntilSet = false;
    float WaitUntilTime = 0.0f;
    Engine::Event<> ZoneEscapeStarted;

    BattleRoyaleBotAIController* BattleRoyaleController() const;
    State CurrentState() const { return state_; }
    State PreviousState() const { return previousState_; }
    State PendingState() const { return pendingState_; }
    bool IsSwitching() const { return switchRoutine_.IsRunning(); }
    BattleRoyaleAIBotSubBehavior* GetSubBehavior(State state) const;
    BattleRoyaleAIBotSubBehavior* CurrentSubBehavior() const { return current_; }
    bool HasTeammate() const { return hasTeammate_; }
    bool IsFollower() const { return isFollower_; }
    bool TeammateDead() const { return teammateDead_; }
    PlayerBaseEntity* Teammate() const { return teammate_.Get(); }
    PlayerBaseEntity* RetreatFrom() const { return retreatFrom_.Get(); }
    void SetRetreatFrom(PlayerBaseEntity* p) { retreatFrom_ = p; }
    bool GoingForPickable() const { return goingForPickable_; }
    Engine::Component* TargetPickable() const { return targetPickable_.Get(); }
    bool HasTrapButtonGoal() const { return hasTrapButtonGoal_; }
    void SetHasTrapButtonGoal(bool on) { hasTrapButtonGoal_ = on; }
    TrapButtonBotTrigger* TrapTrigger() const;
    glm::vec3 ButtonGoalPoint() const { return buttonGoalPoint_; }
    bool Evading() const { return evading_; }
    float EvadeTimer() const { return evadeTimer_; }
    bool ZoneEscapeMode() const { return zoneEscapeMode_; }
    bool TrapHurtRun() const { return trapHurtRun_; }
    float RedecideTimer() const { return redecideTimer_; }

    // A delayed switch (the reaction time); dropped while one waits or for the current state.
    void SetState(State state);
    // The zone's current stage centre, and whether a point lies far outside the zone.
    glm::vec3 ZoneCentre() const;
    bool IsFarOutside(glm::vec3 point) const;
    // At once, cancelling a waiting switch.
    void ApplyState(State state);
    void ResumeExploring() { SetState(State::Exploring); }
    void BindTeammate(bool enable) override;
    bool NoMobSpawnPointsLeft() const;
    bool IsThreat(ITargetable* target) { return ShouldRetreat(target); }
    bool NeedsZoneEscape() const;
    void Retreat(ITargetable* threat);
    void ChoosePickable();
    void ChooseTrapButton();
    bool Sidestep(ITargetable* threat, glm::vec3& point, float& duration);
    bool Dodge(ITargetable* threat, bool allowRandom, glm::vec3& point, float& duration,
               BotDodgeDirection direction = BotDodgeDirection::None);
    bool FindNearestPropsGroup(glm::vec3& point, glm::vec3 from);
    std::shared_ptr<NavigationPoint> CurrentPropsGroup() const { return currentPropsGroup_; }
    glm::vec3 PointPastCover(glm::vec3 point) const;
    // The mob hunt's order, best first: negative when a comes before b, 0 for equal scores.
    int32_t CompareMobSpawnPoints(Engine::Component* a, Engine::Component* b) const;

    glm::vec3 MoveTowards(bool scatter, glm::vec3 target, float delay) override;
    void Bind(BaseBotAIController& controller) override;
    void OnTeleported(glm::vec3 position, glm::quat rotation) override;
    void OnAnyPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) override;
    void OnAnyPlayerRespawned(PlayerBaseEntity* player) override;
    void OnKilled(const std::string& killerId) override;
    void OnShotAt(IDamageDealer* dealer) override;
    void OnDamageTaken(float amount, IDamageDealer* dealer) override;
    void OnAboutToBeShot(IDamageDealer* dealer) override;
    void Activate(BaseBotAIController& controller) override;
    void OnAreaStrikeWarning(glm::vec3 point, float sqrRadius, float distance) override;
    void StopMoving() override;
    bool ShouldRetreat(ITargetable* target) override;
    void OnAttackedBy(ITargetable* target) override;
    void Tick() override;
    void Deactivate() override;
    void OnPickableSpawned(Engine::Component* item) override;
    void OnPickableTaken(Engine::Component* item, PlayerBaseEntity* taker) override;

  private:
    Engine::Routine SwitchAfter(State state, float delay);
    void StopSwitch();
    // False: the tick ends (a retreat began).
    bool ScanEnemies();
    bool IsAvailableInside(Engine::Component* item) const;
    bool Wants(Engine::Component* item) const;
    float Now() const;
    bool TargetCanBeFinished() const;
    bool TryDodgePoint(glm::vec3 candidate, glm::vec3& point, float& duration);
    bool RandomDodge(bool allowRandom, glm::vec3& point, float& duration);
    glm::vec3 BotPosition() const;
    void OnTeammateDamaged(float amount, IDamageDealer* dealer);

    Engine::Ref<BattleRoyaleBotAIController> brController_;
    std::map<State, std::unique_ptr<BattleRoyaleAIBotSubBehavior>> subBehaviors_;
    BattleRoyaleAIBotSubBehavior* current_ = nullptr;
    State state_ = State::None;
    State previousState_ = State::None;
    State pendingState_ = State::None;
    Engine::RoutineHandle switchRoutine_;
    Engine::RoutineHandle respawnRoutine_;
    bool hasTeammate_ = false, isFollower_ = false, teammateDead_ = false;
    Engine::Ref<PlayerBaseEntity> teammate_;
    Engine::Ref<PlayerBaseEntity> retreatFrom_;
    bool goingForPickable_ = false;
    Engine::Ref<Engine::Component> targetPickable_;
    std::string targetPickableId_;
    bool evading_ = false;
    float evadeTimer_ = 0.0f;
    glm::vec3 buttonGoalPoint_{0.0f};
    bool hasTrapButtonGoal_ = false;
    Engine::Ref<TrapButtonBotTrigger> trapTrigger_;
    float redecideTimer_ = 0.0f;
    bool zoneEscapeMode_ = false;
    bool trapHurtRun_ = false;
    std::shared_ptr<NavigationPoint> currentPropsGroup_;
};

}  // namespace BotAI
