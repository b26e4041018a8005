#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bots/BotBrain.h"
#include "bots/NavigationPoint.h"
#include "bots/brains/BotCoreSubBehavior.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Component;
}

namespace BotAI {

class BattleRoyaleBotAIController;
class FightingBotParameters;
class TrapButtonBotTrigger;

enum class BotDodgeDirection : int32_t { None = 0, LeftOrRight = 1, ForwardBackward = 2, Backward = 3, Anyway = 4 };

// The decisions the battle-royale and tutorial bots share: one state at a time with one
// sub-behaviour active, the enemy scan, trap buttons, area-strike evasion, dodges and cover, and
// (where the definition turns them on) the zone escape, the duo teammate, pickable hunting and the
// ability state. Every decided change waits a random reaction time; a death applies at once.
class BotBrainCore : public BotBrain {
  public:
    static constexpr int32_t kNoState = -1;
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

    // What makes a brain of the family: its states (as numbers of its own enumeration) and the
    // parts and answers that differ between the family's brains.
    struct Definition {
        int32_t exploring = kNoState, skirmish = kNoState, retreat = kNoState, dead = kNoState;
        // The ability state; kNoState: the bot never uses its ability.
        int32_t ability = kNoState;
        // The states given a sub-behaviour when the brain binds, in that order.
        std::vector<int32_t> states;
        // The reaction times a decided change waits, one drawn per change.
        std::vector<float> stateSwitchDelays;
        // Escape to the zone (through a door when the centre is out of reach) and drop the goals
        // (trap buttons, cover) that lie outside it.
        bool zoneEscape = false;
        bool teammates = false;
        bool pickableHunting = false;
        // The enemy scan may prefer bots to humans (a chance of the parameters).
        bool preferBotsToFight = false;
        // A retreat already waiting keeps the scan from deciding another one.
        bool pendingRetreatHoldsScan = false;
        // No walking reaction time while escaping, running from a trap or inside an obstacle.
        bool hurriedWalkSkipsReaction = false;
        // Stuck in an obstacle while not walking: step toward the target rather than straight on.
        bool obstacleStepTowardTarget = false;
        // The run from a scene trap starts walking at once rather than after the controller's wait.
        bool trapRunWalksAtOnce = false;
        // No trap button is chosen while a pickable or a target to finish comes first.
        bool trapButtonAfterOtherGoals = false;
        // Cover: the nearest sub-group with half its props standing, or (off) any sub-group.
        bool coverNeedsStandingProps = false;
        // Deactivating also deactivates the current sub-behaviour and forgets the state.
        bool deactivateDropsState = false;
        // The decisions are logged as the bot's nickname and what it wants.
        bool logsDecisions = false;
        // Only a brain bound to its own mode's controller gets sub-behaviours.
        bool needsModeController = false;
        // Leads the brain's error lines.
        std::string logTag;
    };

    explicit BotBrainCore(Definition definition);
    ~BotBrainCore() override;

    float EvadeCooldown = kEvadeCooldown;
    float RedecidePeriod = kRedecidePeriod;
    float DodgeMoveDelay = kDodgeMoveDelay;
    std::vector<float> WalkReactionDelays{0.2f, 0.3f};
    std::vector<float> StateSwitchDelays;
    bool FollowingRoute = false;
    bool WaitUntilSet = false;
    float WaitUntilTime = 0.0f;
    // Raised as the zone escape begins (never where the definition has none).
    Engine::Event<> ZoneEscapeStarted;

    const Definition& Def() const { return def_; }
    // A delayed switch (the reaction time); dropped while one waits or for the current state.
    void SwitchTo(int32_t state);
    bool IsSwitching() const { return switchRoutine_.IsRunning(); }
    bool HasTeammate() const { return hasTeammate_; }
    bool IsFollower() const { return isFollower_; }
    bool TeammateDead() const { return teammateDead_; }
    PlayerBaseEntity* Teammate() const { return teammate_.Get(); }
    PlayerBaseEntity* RetreatFrom() const { return retreatFrom_.Get(); }
    void SetRetreatFrom(PlayerBaseEntity* p);
    bool GoingForPickable() const { return goingForPickable_; }
    Engine::Component* TargetPickable() const { return targetPickable_.Get(); }
    bool HasTrapButtonGoal() const { return hasTrapButtonGoal_; }
    // Logged where the definition logs decisions.
    void SetHasTrapButtonGoal(bool on);
    TrapButtonBotTrigger* TrapTrigger() const;
    glm::vec3 ButtonGoalPoint() const { return buttonGoalPoint_; }
    bool Evading() const { return evading_; }
    float EvadeTimer() const { return evadeTimer_; }
    bool ZoneEscapeMode() const { return zoneEscapeMode_; }
    bool TrapHurtRun() const { return trapHurtRun_; }
    float RedecideTimer() const { return redecideTimer_; }
    BotCoreSubBehavior* CurrentCoreSubBehavior() const { return current_; }

    // The controller of the brain's own mode; null when bound to another kind.
    virtual BaseBotAIController* ModeController() const = 0;
    // The battle-royale controller of the brain, whose zone, pickables and rules it reads; null for
    // others. A brain that binds one keeps it typed: the tick asks for it often.
    virtual BattleRoyaleBotAIController* RoyaleController() const;
    // The zone's current stage centre, and whether a point lies far outside the zone.
    glm::vec3 ZoneCentre() const;
    bool IsFarOutside(glm::vec3 point) const;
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
    void BindTeammate(bool enable) override;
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

  protected:
    // Remembers the controller of the brain's own mode (called as the brain binds).
    virtual void BindModeController(BaseBotAIController& controller) = 0;
    // The sub-behaviour of a state; none: the plain one, which does nothing of its own.
    virtual std::unique_ptr<BotCoreSubBehavior> MakeSubBehavior(int32_t state) = 0;
    virtual const char* NameOfState(int32_t state) const = 0;
    // The parameters of the bot's mode; null without them.
    virtual FightingBotParameters* ModeParameters() const = 0;

    int32_t CoreState() const { return state_; }
    int32_t CorePreviousState() const { return previousState_; }
    int32_t CorePendingState() const { return pendingState_; }
    BotCoreSubBehavior* CoreSubBehavior(int32_t state) const;
    void SetCoreSubBehavior(int32_t state, std::unique_ptr<BotCoreSubBehavior> behavior);
    // For the mode brains' destructors: a sub-behaviour's teardown reads its mode's brain, which
    // must still be whole, so the states' behaviours go before the mode part of the brain.
    void DropSubBehaviors() { subBehaviors_.clear(); }
    // At once, cancelling a waiting switch.
    void ApplyCoreState(int32_t state);

  private:
    Engine::Routine SwitchAfter(int32_t state, float delay);
    void StopSwitch();
    void EscapeToZone(glm::vec3 me);
    // False: the tick ends (a retreat began).
    bool ScanEnemies();
    // False: the tick ends.
    bool HuntPickable(glm::vec3& destination, float dt);
    bool Wants(Engine::Component* item) const;
    float Now() const;
    bool TargetCanBeFinished() const;
    bool TryDodgePoint(glm::vec3 candidate, glm::vec3& point, float& duration);
    bool RandomDodge(bool allowRandom, glm::vec3& point, float& duration);
    float DodgeDuration() const;
    glm::vec3 BotPosition() const;
    std::string Nickname() const;
    void OnTeammateDamaged(float amount, IDamageDealer* dealer);

    Definition def_;
    std::map<int32_t, std::unique_ptr<BotCoreSubBehavior>> subBehaviors_;
    BotCoreSubBehavior* current_ = nullptr;
    int32_t state_ = 0;
    int32_t previousState_ = 0;
    int32_t pendingState_ = 0;
    Engine::RoutineHandle switchRoutine_;
    Engine::RoutineHandle respawnRoutine_;
    bool hasTeammate_ = false, isFollower_ = false, teammateDead_ = false;
    Engine::Ref<PlayerBaseEntity> teammate_;
    Engine::Connection teammateDamaged_;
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
