#pragma once
#include <cstdint>
#include <memory>

#include "bots/brains/BotBrainCore.h"
#include "bots/brains/TutorialBotSubBehavior.h"
#include "platform/engine/Ref.h"

namespace BotAI {

class TutorialBotAIController;

enum class TutorialBotState : int32_t {
    None = 0, Dead = 1, FirstSteps = 2, Exploring = 3, Skirmish = 4, Chasing = 5, Retreat = 6
};

// The first-steps tutorial bot's decisions: the shared core without zone escape, teammate,
// pickable hunting or ability state; the sub-behaviours do all the moving. Every decided change
// waits a random reaction time of up to 0.8 s and is logged; a death applies at once.
class TutorialBotBrain : public BotBrainCore {
  public:
    using State = TutorialBotState;

    // What it asks of the match (the scene traps, the mobs' attack types, the zone centre and the
    // match controller) comes from the world's services. Its sub-behaviours, made when it binds to
    // a tutorial controller, come from the world's IBotSubBehaviors.
    static const char* StateName(State state);
    static Definition BrainDefinition();

    explicit TutorialBotBrain(BaseBotAIController& controller);
    ~TutorialBotBrain() override;

    TutorialBotAIController* TutorialController() const;
    BaseBotAIController* ModeController() const override;
    State CurrentState() const { return State(CoreState()); }
    State PreviousState() const { return State(CorePreviousState()); }
    State PendingState() const { return State(CorePendingState()); }
    TutorialBotSubBehavior* GetSubBehavior(State state) const;
    TutorialBotSubBehavior* CurrentSubBehavior() const;
    // A delayed switch (the reaction time), logged; dropped while one waits or for the current state.
    void SetState(State state) { SwitchTo(int32_t(state)); }
    // At once, cancelling a waiting switch.
    void ApplyState(State state) { ApplyCoreState(int32_t(state)); }
    void ResumeExploring() { SetState(State::Exploring); }

  protected:
    void BindModeController(BaseBotAIController& controller) override;
    std::unique_ptr<BotCoreSubBehavior> MakeSubBehavior(int32_t state) override;
    const char* NameOfState(int32_t state) const override { return StateName(State(state)); }
    FightingBotParameters* ModeParameters() const override;

  private:
    Engine::Ref<TutorialBotAIController> tutorialController_;
};

}  // namespace BotAI
