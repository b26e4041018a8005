#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "bots/brains/BotBrainCore.h"
#include "platform/engine/Ref.h"

namespace BotAI {

class BattleRoyaleBotAIController;

enum class BattleRoyaleBotState : int32_t {
    None = 0, Exploring = 1, Skirmish = 2, Retreat = 3, Chasing = 4, Dead = 5, Ability = 6
};

// The battle-royale bot's decisions: the shared core with all of its parts on (the zone escape
// through a door when the centre cannot be reached, the duo teammate, pickable hunting and the
// ability state), reaction times of 0.3 to 0.6 s.
class BattleRoyaleBotBrain : public BotBrainCore {
  public:
    using State = BattleRoyaleBotState;

    // What it asks of the match comes from the world's services; its sub-behaviours come from the
    // world's IBotSubBehaviors, the ability's from IBotAbilityBehaviors.
    static Definition BrainDefinition();

    explicit BattleRoyaleBotBrain(BaseBotAIController& controller);
    ~BattleRoyaleBotBrain() override;

    BattleRoyaleBotAIController* BattleRoyaleController() const;
    BaseBotAIController* ModeController() const override;
    BattleRoyaleBotAIController* RoyaleController() const override { return BattleRoyaleController(); }
    State CurrentState() const { return State(CoreState()); }
    State PreviousState() const { return State(CorePreviousState()); }
    State PendingState() const { return State(CorePendingState()); }
    BattleRoyaleAIBotSubBehavior* GetSubBehavior(State state) const;
    BattleRoyaleAIBotSubBehavior* CurrentSubBehavior() const;
    // A delayed switch (the reaction time); dropped while one waits or for the current state.
    void SetState(State state) { SwitchTo(int32_t(state)); }
    // At once, cancelling a waiting switch.
    void ApplyState(State state) { ApplyCoreState(int32_t(state)); }
    void ResumeExploring() { SetState(State::Exploring); }

    void Bind(BaseBotAIController& controller) override;

  protected:
    void BindModeController(BaseBotAIController& controller) override;
    std::unique_ptr<BotCoreSubBehavior> MakeSubBehavior(int32_t state) override;
    const char* NameOfState(int32_t) const override { return ""; }
    FightingBotParameters* ModeParameters() const override;

  private:
    Engine::Ref<BattleRoyaleBotAIController> brController_;
};

}  // namespace BotAI
