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
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/TutorialBotSubBehavior.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace BotAI {

class TrapButtonBotTrigger;
class TutorialBotAIController;

enum class TutorialBotState : int32_t {
    None = 0, Dead = 1, FirstSteps = 2, Exploring = 3, Skirmish = 4, Chasing = 5, Retreat = 6
};

// The first-steps tutorial bot's decisions: the battle-royale brain's state switching, enemy scan,
// trap-button goal, evasion, dodges and cover, without zone escape, teammate, pickable hunting or
// ability state; the sub-behaviours do all the moving. Every decided change waits a random
// reaction time of up to 0.8 s and is logged; a death applies at once.
class TutorialBotBrain : public BotBrain {
  public:
    using State = TutorialBotState;

    static constexpr float kEvadeCooldown = 1.5f;
    static constexpr float kRedecidePeriod = 3.0f;
    static constexpr float kDodgeMoveDelay = 0.2f;
    static constexpr float kRespawnExploreDelay = 1.0f;
    static constexpr float kObstacleStep = 2.0f;
    static constexpr float kSidestepAngle = 43.0f;
    static constexpr float kRandomDodgeRadius = 5.0f;
    static constexpr float kCoverPass = 3.0f;

    // What the brain asks of the match around it; unset links answer the neutral value.
    struct Links {
        // The dealer is a scene trap.
        std::function<bool(IDamageDealer*)> isSceneTrap;
        // A mob's attack type for dodges (NoAttack 0, Meele 1, SingleShoot 2, Shotgun 3, Bomber 4,
        // MultiBomber 5); unset: the threat is treated as a player.
        std::function<int32_t(ITargetable*)> mobAttackType;
        // The zone's centre point; unset: the world's zone centre.
        std::function<glm::vec3()> zoneCentre;
        // A match scene controller exists (the respawn's return to exploring); unset: the world's.
        std::function<bool()> matchControllerExists;
        // The sub-behaviour of a state, made when the brain binds to a tutorial controller; unset or
        // none: the plain sub-behaviour, which does nothing of its own.
        std::function<std::unique_ptr<TutorialBotSubBehavior>(TutorialBotState, TutorialBotBrain&)>
            makeSubBehavior;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();
    static const char* StateName(State state);

    explicit TutorialBotBrain(BaseBotAIController& controller);
    ~TutorialBotBrain() override;

    Links links;
    float EvadeCooldown = kEvadeCooldown;
    float RedecidePeriod = kRedecidePeriod;
    float DodgeMoveDelay = kDodgeMoveDelay;
    std::vector<float> WalkReactionDelays{0.2f, 0.3f};
    std::array<float, 6> StateSwitchDelays{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    bool WaitUntilSet = false;
    float WaitUntilTime = 0.0f;
    // Never raised: the tutorial has no zone escape.
    Engine::Event<> ZoneEscapeStarted;

    TutorialBotAIController* TutorialController() const;
    State CurrentState() const { return state_; }
    State PreviousState() const { return previousState_; }
    State PendingState() const { return pendingState_; }
    bool IsSwitching() const { return switchRoutine_.IsRunning(); }
    TutorialBotSubBehavior* GetSubBehavior(State state) const;
    TutorialBotSubBehavior* CurrentSubBehavior() const { return current_; }
    PlayerBaseEntity* RetreatFrom() const { return retreatFrom_.Get(); }
    void SetRetreatFrom(PlayerBaseEntity* p) { retreatFrom_ = p; }
    bool HasTrapButtonGoal() const { return hasTrapButtonGoal_; }
    // Logged.
    void SetHasTrapButtonGoal(bool on);
    TrapButtonBotTrigger* TrapTrigger() const;
    glm::vec3 ButtonGoalPoint() const { return buttonGoalPoint_; }
    bool Evading() const { return evading_; }
    float EvadeTimer() const { return evadeTimer_; }
    bool TrapHurtRun() const { return trapHurtRun_; }
    glm::vec3 ZoneCentre() const;

    // A delayed switch (the reaction time), logged; dropped while one waits or for the current state.
    void SetState(State state);
    // At once, cancelling a waiting switch.
    void ApplyState(State state);
    void ResumeExploring() { SetState(State::Exploring); }
    bool IsThreat(ITargetable* target) { return ShouldRetreat(target); }
    void Retreat(ITargetable* threat);
    void ChooseTrapButton();
    bool Sidestep(ITargetable* threat, glm::vec3& point, float& duration);
    bool Dodge(ITargetable* threat, bool allowRandom, glm::vec3& point, float& duration,
               BotDodgeDirection direction = BotDodgeDirection::None);
    bool FindNearestPropsGroup(glm::vec3& point, glm::vec3 from);
    std::shared_ptr<NavigationPoint> CurrentPropsGroup() const { return currentPropsGroup_; }
    glm::vec3 PointPastCover(glm::vec3 point) const;

    glm::vec3 MoveTowards(bool scatter, glm::vec3 target, float delay) override;
    void Bind(BaseBotAIController& controller) override;
    void OnTeleported(glm::vec3 position, glm::quat rotation) override;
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
    void OnPickableTaken(Engine::Component* item, PlayerBaseEntity* taker) override;

  private:
    Engine::Routine SwitchAfter(State state, float delay);
    void StopSwitch();
    // False: the tick ends (a retreat began).
    bool ScanEnemies();
    float Now() const;
    glm::vec3 BotPosition() const;
    std::string Nickname() const;
    bool TryDodgePoint(glm::vec3 candidate, glm::vec3& point, float& duration);
    bool RandomDodge(bool allowRandom, glm::vec3& point, float& duration);
    float DodgeDuration();

    Engine::Ref<TutorialBotAIController> tutorialController_;
    std::map<State, std::unique_ptr<TutorialBotSubBehavior>> subBehaviors_;
    TutorialBotSubBehavior* current_ = nullptr;
    State state_ = State::None;
    State previousState_ = State::None;
    State pendingState_ = State::None;
    Engine::RoutineHandle switchRoutine_;
    Engine::RoutineHandle respawnRoutine_;
    Engine::Ref<PlayerBaseEntity> retreatFrom_;
    bool evading_ = false;
    float evadeTimer_ = 0.0f;
    glm::vec3 buttonGoalPoint_{0.0f};
    bool hasTrapButtonGoal_ = false;
    Engine::Ref<TrapButtonBotTrigger> trapTrigger_;
    bool trapHurtRun_ = false;
    std::shared_ptr<NavigationPoint> currentPropsGroup_;
};

}  // namespace BotAI
